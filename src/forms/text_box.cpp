#include "forms/text_box.h"

#include <algorithm>

namespace forms {

void TextBox::set_text(std::string text) {
  const bool changed = text != text_;
  text_ = std::move(text);
  sel_start_ = static_cast<int>(text_.size());
  sel_length_ = 0;
  if (!changed) return;
  notify(Change::Text);
  if (on_change) on_change();
}

void TextBox::set_selection(int start, int length) {
  const int size = static_cast<int>(text_.size());
  sel_start_ = std::clamp(start, 0, size);
  sel_length_ = std::clamp(length, 0, size - sel_start_);
  notify(Change::Selection);
}

std::string TextBox::selected_text() const {
  return text_.substr(static_cast<std::size_t>(sel_start_), static_cast<std::size_t>(sel_length_));
}

void TextBox::insert_typed(char c) {
  if (locked) return;
  std::string next = text_;
  next.erase(static_cast<std::size_t>(sel_start_), static_cast<std::size_t>(sel_length_));
  if (max_length > 0 && static_cast<int>(next.size()) >= max_length) return;
  next.insert(next.begin() + sel_start_, c);
  const int caret = sel_start_ + 1;
  set_text(std::move(next));
  sel_start_ = caret;
}

void TextBox::backspace() {
  if (locked) return;
  std::string next = text_;
  int caret = sel_start_;
  if (sel_length_ > 0) {
    next.erase(static_cast<std::size_t>(sel_start_), static_cast<std::size_t>(sel_length_));
  } else if (sel_start_ > 0) {
    next.erase(static_cast<std::size_t>(sel_start_ - 1), 1);
    --caret;
  } else {
    return;
  }
  set_text(std::move(next));
  sel_start_ = caret;
}

}  // namespace forms
