/*
 * Every edit of a rich text box goes through put. put refuses a locked box and hands the spliced
 * text and caret to edit_by_user. replace_selection marks the edit as not typed; insert_typed
 * marks it as typed.
 */
#include "forms/rich_text_box.h"

#include "core/text_edit.h"
#include "forms/application.h"
#include "forms/form.h"

namespace forms {

void RichTextBox::replace_selection(const std::string& text) { put(text, false); }

void RichTextBox::put(const std::string& text, bool typing) {
  if (locked) return;
  // When core::replace_selection gives no result, the text stays as it was and nothing is raised.
  if (auto edited = core::replace_selection(text_, sel_start_, sel_length_, text, max_length))
    edit_by_user(std::move(edited->text), edited->caret, typing);
}

void RichTextBox::insert_typed(char c) { put(c == '\r' ? std::string("\r\n") : std::string(1, c), true); }

void RichTextBox::backspace() {
  if (locked) return;
  if (sel_length_ > 0) {
    replace_selection("");
    return;
  }
  if (sel_start_ == 0) return;
  // A line break typed as CR LF goes in one stroke.
  const bool pair = sel_start_ >= 2 && text_.compare(static_cast<std::size_t>(sel_start_ - 2), 2, "\r\n") == 0;
  // For example, with the caret at 5 after "abc\r\n", the selection becomes 3..5 and both
  // characters go together.
  const int width = pair ? 2 : 1;
  set_selection(sel_start_ - width, width);
  replace_selection("");
}

void RichTextBox::paste() {
  const std::string clip = form().app().desktop().clipboard_text();
  if (!clip.empty()) replace_selection(clip);
}

}  // namespace forms
