#pragma once
#include <functional>
#include <string>

#include "forms/control.h"

namespace forms {

/// A multi-line box for long free text, held as plain text. Enter types a
/// line break (CR LF); its right-click menu copies, pastes and deletes the
/// selection through the desktop's clipboard.
class RichTextBox : public Control {
 public:
  using Control::Control;
  ControlKind kind() const override { return ControlKind::RichTextBox; }

  const std::string& text() const { return text_; }
  /// Replaces the text and raises Change when it differs; the caret goes to the end.
  void set_text(std::string text);

  bool locked = false;
  enum class ScrollBars { None, Horizontal, Vertical, Both };
  ScrollBars scroll_bars = ScrollBars::Both;

  int sel_start() const { return sel_start_; }
  int sel_length() const { return sel_length_; }
  void set_selection(int start, int length);
  std::string selected_text() const;

  /// Puts text in place of the selection (the caret follows it), as typing does.
  void replace_selection(const std::string& text);
  /// Types one character at the caret; Enter types CR LF.
  void insert_typed(char c);
  /// Backspace at the caret.
  void backspace();

  /// The right-click menu. Copy puts the selection on the clipboard (nothing
  /// when none is selected); Paste puts the clipboard's text in place of the
  /// selection; Delete removes the selection.
  void copy();
  void paste();
  void delete_selection();

  std::function<void()> on_change;

 private:
  std::string text_;
  int sel_start_ = 0;
  int sel_length_ = 0;
};

}  // namespace forms
