#pragma once
#include <string>

#include "forms/control.h"
#include "forms/edit_text.h"

namespace forms {

class TextBox : public Control, public EditText {
 public:
  using Control::Control;
  ~TextBox() override = default;
  ControlKind kind() const override { return ControlKind::TextBox; }

  const std::string& text() const { return text_; }
  /// Replaces the text from code and raises Change when it differs; the caret
  /// goes to the end and nothing is left to undo.
  void set_text(std::string text);
  /// Counts the changes of the text, so a front end tells at once whether it shows the latest.
  unsigned text_revision() const { return text_revision_; }

  /// Limits typing and pasting only; a text set from code may be longer.
  int max_length = 0;
  bool multi_line = false;
  bool locked = false;
  Alignment alignment = Alignment::Left;

  std::function<void()> on_change;

 protected:
  const std::string& edit_text() const override { return text_; }
  void store_text(std::string text) override;
  bool edit_locked() const override { return locked; }
  int edit_limit() const override { return max_length; }
  Desktop& edit_desktop() const override;
  void selection_moved() override { notify(Change::Selection); }

  std::string text_;
  unsigned text_revision_ = 0;
};

}  // namespace forms
