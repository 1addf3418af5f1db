#include "forms/edit_text.h"

#include <algorithm>

#include "core/text_edit.h"
#include "forms/desktop.h"

namespace forms {

void EditText::set_selection(int start, int length) {
  const int size = static_cast<int>(edit_text().size());
  const int s = std::clamp(start, 0, size);
  const int l = std::clamp(length, 0, size - s);
  // Moving the caret ends a run of typing: the next key starts a new edit.
  if (s != sel_start_ || l != sel_length_) typing_ = false;
  sel_start_ = s;
  sel_length_ = l;
  selection_moved();
}

std::string EditText::selected_text() const {
  return edit_text().substr(static_cast<std::size_t>(sel_start_), static_cast<std::size_t>(sel_length_));
}

void EditText::insert_typed(char c) {
  if (edit_locked()) return;
  if (auto edited = core::replace_selection(edit_text(), sel_start_, sel_length_, std::string(1, c), edit_limit()))
    edit_by_user(std::move(edited->text), edited->caret, true);
}

void EditText::backspace() {
  if (edit_locked()) return;
  if (auto edited = core::backspace_at(edit_text(), sel_start_, sel_length_))
    edit_by_user(std::move(edited->text), edited->caret);
}

void EditText::copy() {
  if (sel_length_ == 0) return;
  Desktop& desktop = edit_desktop();
  desktop.clipboard_clear();
  desktop.clipboard_set_text(selected_text());
}

void EditText::cut() {
  copy();
  delete_selection();
}

void EditText::delete_selection() {
  if (edit_locked() || sel_length_ == 0) return;
  if (auto edited = core::replace_selection(edit_text(), sel_start_, sel_length_, "", 0))
    edit_by_user(std::move(edited->text), edited->caret);
}

void EditText::undo() {
  if (!can_undo_ || edit_locked()) return;
  std::string back = undo_text_;
  const int caret = static_cast<int>(back.size());
  edit_by_user(std::move(back), caret);
}

void EditText::edit_by_user(std::string text, int caret, bool typing) {
  const bool continues_typing = typing && typing_ && can_undo_;
  // A long text is not copied for every key of a run of typing.
  std::string before = continues_typing ? std::move(undo_text_) : edit_text();
  const int sets = program_sets_;
  store_text(std::move(text));
  // The Change handler may have set the text itself; the caret stays inside it.
  set_selection(caret, 0);
  if (program_sets_ != sets) return;
  undo_text_ = std::move(before);
  can_undo_ = true;
  typing_ = typing;
}

void EditText::forget_edits() {
  ++program_sets_;
  can_undo_ = false;
  typing_ = false;
  undo_text_.clear();
}

}  // namespace forms
