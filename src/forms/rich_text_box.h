#pragma once
#include <functional>
#include <string>

#include "forms/text_box.h"

namespace forms {

/// A multi-line box for long free text, held as plain text. Enter types a
/// line break (CR LF); its right-click menu copies, pastes and deletes the
/// selection through the desktop's clipboard.
class RichTextBox : public TextBox {
 public:
  using TextBox::TextBox;
  ControlKind kind() const override { return ControlKind::RichTextBox; }

  enum class ScrollBars { None, Horizontal, Vertical, Both };
  ScrollBars scroll_bars = ScrollBars::Both;

  /// Puts text in place of the selection (the caret follows it), as typing does.
  void replace_selection(const std::string& text);
  /// Types one character at the caret; Enter types CR LF.
  void insert_typed(char c) override;
  /// Backspace at the caret; a line break typed as CR LF goes in one stroke.
  void backspace() override;

  /// Paste of the right-click menu and of Ctrl+V: the clipboard's text in
  /// place of the selection, line breaks and all.
  void paste();

 private:
  void put(const std::string& text, bool typing);
};

}  // namespace forms
