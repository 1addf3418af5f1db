#pragma once
#include <string>

#include "forms/control.h"

namespace forms {

class TextBox : public Control {
 public:
  using Control::Control;
  ~TextBox() override = default;
  ControlKind kind() const override { return ControlKind::TextBox; }

  const std::string& text() const { return text_; }
  /// Replaces the text and raises Change when it differs; the caret goes to the end.
  void set_text(std::string text);

  /// Limits typing only; a text set from code may be longer.
  int max_length = 0;
  bool multi_line = false;
  bool locked = false;
  Alignment alignment = Alignment::Left;

  int sel_start() const { return sel_start_; }
  int sel_length() const { return sel_length_; }
  void set_selection(int start, int length);
  std::string selected_text() const;

  /// Types one character at the caret, replacing the selection, as the
  /// keyboard does after the key-press event let it through (max length applies).
  virtual void insert_typed(char c);
  /// Backspace at the caret.
  virtual void backspace();

  std::function<void()> on_change;

 protected:
  std::string text_;
  int sel_start_ = 0;
  int sel_length_ = 0;
};

}  // namespace forms
