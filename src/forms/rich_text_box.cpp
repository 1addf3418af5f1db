#include "forms/rich_text_box.h"

#include <algorithm>

#include "forms/application.h"
#include "forms/form.h"

namespace forms {

void RichTextBox::replace_selection(const std::string& text) {
  if (locked) return;
  std::string next = text_;
  next.replace(static_cast<std::size_t>(sel_start_), static_cast<std::size_t>(sel_length_), text);
  const int caret = sel_start_ + static_cast<int>(text.size());
  set_text(std::move(next));
  // The change handler may have replaced the text again; keep the caret inside it.
  set_selection(caret, 0);
}

void RichTextBox::insert_typed(char c) { replace_selection(c == '\r' ? std::string("\r\n") : std::string(1, c)); }

void RichTextBox::backspace() {
  if (locked) return;
  if (sel_length_ > 0) {
    replace_selection("");
    return;
  }
  if (sel_start_ == 0) return;
  // A line break typed as CR LF goes in one stroke.
  const bool pair = sel_start_ >= 2 && text_.compare(static_cast<std::size_t>(sel_start_ - 2), 2, "\r\n") == 0;
  const int width = pair ? 2 : 1;
  set_selection(sel_start_ - width, width);
  replace_selection("");
}

void RichTextBox::copy() {
  if (sel_length_ == 0) return;
  Desktop& desktop = form().app().desktop();
  desktop.clipboard_clear();
  desktop.clipboard_set_text(selected_text());
}

void RichTextBox::paste() {
  const std::string clip = form().app().desktop().clipboard_text();
  if (!clip.empty()) replace_selection(clip);
}

void RichTextBox::delete_selection() {
  if (sel_length_ > 0) replace_selection("");
}

}  // namespace forms
