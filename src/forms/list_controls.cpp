/*
 * Keeps the items of combo and list boxes and the chosen index in step with them: each add,
 * removal or clear shifts or drops the index, then notifies the view. A combo box's text follows
 * the chosen item; an editable one can hold text matching no item.
 */
#include "forms/list_controls.h"

#include <algorithm>

#include "core/list_sort.h"
#include "forms/application.h"

namespace forms {

int ListItems::add(std::string item) {
  if (!sorted) {
    items_.push_back(std::move(item));
    return count() - 1;
  }
  // upper_bound puts an item after any equal ones, so equals keep their insertion order; for
  // sorted ["a", "c"], adding "b" goes to index 1.
  auto at = std::upper_bound(items_.begin(), items_.end(), item,
                             [](const std::string& a, const std::string& b) { return core::sorted_list_less(a, b); });
  at = items_.insert(at, std::move(item));
  return static_cast<int>(at - items_.begin());
}

void ListItems::remove(int index) {
  if (index < 0 || index >= count()) return;
  items_.erase(items_.begin() + index);
}

int ListItems::find(const std::string& text) const {
  for (int i = 0; i < count(); ++i)
    if (items_[static_cast<std::size_t>(i)] == text) return i;
  return -1;
}

// ---- ComboBox ----

void ComboBox::move(int left, int top, int width, int height) {
  // A drop-down list passes its current height, so moving it with height 500 keeps the 315 it has.
  Control::move(left, top, width, style == Style::DropDownList ? this->height() : height);
}

void ComboBox::add_item(std::string item) {
  const int at = items_.add(std::move(item));
  // Only a sorted add can land at or before the chosen item; with "c" chosen at 1, adding "b" at 1
  // moves the index to 2, so "c" stays chosen.
  if (list_index_ >= at && items_.sorted) ++list_index_;
  notify(Change::Items);
}

void ComboBox::remove_item(int index) {
  if (index < 0 || index >= items_.count()) return;
  items_.remove(index);
  // Removing the chosen item leaves none chosen; a drop-down list's text then empties, while an
  // editable combo keeps its text.
  if (list_index_ == index) {
    list_index_ = -1;
    if (style == Style::DropDownList) clear_text();
  } else if (list_index_ > index) {
    --list_index_;
  }
  notify(Change::Items);
}

void ComboBox::clear() {
  items_.clear();
  list_index_ = -1;
  if (style == Style::DropDownList) clear_text();
  notify(Change::Items);
}

std::string ComboBox::list(int index) const {
  return index >= 0 && index < items_.count() ? items_.at(index) : std::string();
}

void ComboBox::set_list_index(int index) {
  if (index < -1 || index >= items_.count()) return;
  list_index_ = index;
  // Index -1 clears the choice: a drop-down list's text empties, an editable combo keeps its typed
  // text.
  std::string next = index >= 0 ? items_.at(index) : (style == Style::DropDownList ? std::string() : text_);
  const bool text_changed = next != text_;
  text_ = std::move(next);
  // The chosen item's text stands selected, so what is typed next replaces it.
  forget_edits();
  sel_start_ = 0;
  sel_length_ = static_cast<int>(text_.size());
  notify(Change::ListIndex);
  // Change comes only from an editable combo whose text really changed; Click comes even when the
  // same item is chosen again.
  if (text_changed && style == Style::DropDownCombo && on_change) on_change();
  raise_click();
}

void ComboBox::set_text(std::string text) {
  if (style == Style::DropDownList) {
    const int at = items_.find(text);
    if (at >= 0) set_list_index(at);
    return;
  }
  forget_edits();
  store_text(std::move(text));
}

void ComboBox::store_text(std::string text) {
  // Equal text raises no Change; otherwise the index follows the text, -1 when no item matches
  // exactly.
  if (text == text_) return;
  text_ = std::move(text);
  list_index_ = items_.find(text_);
  sel_start_ = static_cast<int>(text_.size());
  sel_length_ = 0;
  notify(Change::Text);
  if (on_change) on_change();
}

void ComboBox::clear_text() {
  text_.clear();
  sel_start_ = sel_length_ = 0;
}

Desktop& ComboBox::edit_desktop() const { return form().app().desktop(); }

void ComboBox::insert_typed(char c) {
  if (style == Style::DropDownCombo) {
    EditText::insert_typed(c);
    return;
  }
  const auto lower = [](char ch) { return static_cast<char>(ch >= 'A' && ch <= 'Z' ? ch + 32 : ch); };
  // The search starts after the chosen item and wraps, so repeating a letter cycles its items; an
  // empty list never enters the loop, so the modulo never divides by zero.
  for (int step = 1; step <= items_.count(); ++step) {
    const int i = (list_index_ + step) % items_.count();
    const std::string& item = items_.at(i);
    if (!item.empty() && lower(item[0]) == lower(c)) {
      set_list_index(i);
      return;
    }
  }
}

// ---- ListBox ----

void ListBox::add_item(std::string item) {
  const int at = items_.add(std::move(item));
  if (list_index_ >= at && items_.sorted) ++list_index_;
  notify(Change::Items);
}

void ListBox::remove_item(int index) {
  if (index < 0 || index >= items_.count()) return;
  items_.remove(index);
  if (list_index_ == index) list_index_ = -1;
  else if (list_index_ > index) --list_index_;
  notify(Change::Items);
}

void ListBox::clear() {
  items_.clear();
  list_index_ = -1;
  notify(Change::Items);
}

std::string ListBox::list(int index) const {
  return index >= 0 && index < items_.count() ? items_.at(index) : std::string();
}

void ListBox::set_list_index(int index) {
  if (index < -1 || index >= items_.count()) return;
  list_index_ = index;
  notify(Change::ListIndex);
  raise_click();
}

}  // namespace forms
