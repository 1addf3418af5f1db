#pragma once
// Combo boxes and list boxes.
#include <string>
#include <vector>

#include "forms/control.h"
#include "forms/edit_text.h"

namespace forms {

/// Items of a list, kept in insertion order or sorted as the desktop's
/// sorted lists sort (letters without regard to case, "-" and "'" ignored).
class ListItems {
 public:
  bool sorted = false;
  int add(std::string item);  // returns the index it went to
  void remove(int index);
  void clear() { items_.clear(); }
  int count() const { return static_cast<int>(items_.size()); }
  const std::string& at(int index) const { return items_.at(static_cast<std::size_t>(index)); }
  const std::vector<std::string>& all() const { return items_; }
  int find(const std::string& text) const;

 private:
  std::vector<std::string> items_;
};

/// A combo box. The box of an editable one edits as a text box does: what
/// is typed takes the place of the selection, and choosing an item selects
/// the whole of its text.
class ComboBox : public Control, public EditText {
 public:
  enum class Style { DropDownCombo, DropDownList };
  /// A drop-down list's height follows its font: 315 twips.
  ComboBox(Form& form, std::string name, int index = -1) : Control(form, std::move(name), index) {
    Control::move(0, 0, 0, 315);
  }
  ControlKind kind() const override { return ControlKind::ComboBox; }
  /// A drop-down list keeps its own height.
  void move(int left, int top, int width, int height) override;

  Style style = Style::DropDownList;
  void set_sorted(bool s) { items_.sorted = s; }

  void add_item(std::string item);
  void remove_item(int index);
  void clear();
  int list_count() const { return items_.count(); }
  std::string list(int index) const;
  const std::vector<std::string>& items() const { return items_.all(); }

  int list_index() const { return list_index_; }
  /// Selecting an item from code raises Click, as the user's choice does.
  void set_list_index(int index);

  const std::string& text() const { return text_; }
  /// For an editable combo: replaces the typed text (raises Change), the caret
  /// at its end. For a drop-down list: selects the matching item, if any.
  void set_text(std::string text);
  int max_length = 0;
  /// A drop-down list jumps to the next item that starts with the letter.
  void insert_typed(char c) override;

  std::function<void()> on_change;

 protected:
  const std::string& edit_text() const override { return text_; }
  void store_text(std::string text) override;
  bool edit_locked() const override { return style == Style::DropDownList; }
  int edit_limit() const override { return max_length; }
  Desktop& edit_desktop() const override;
  void selection_moved() override { notify(Change::Selection); }

 private:
  void clear_text();

  ListItems items_;
  int list_index_ = -1;
  std::string text_;
};

class ListBox : public Control {
 public:
  using Control::Control;
  ControlKind kind() const override { return ControlKind::ListBox; }
  void set_sorted(bool s) { items_.sorted = s; }
  void add_item(std::string item);
  void remove_item(int index);
  void clear();
  int list_count() const { return items_.count(); }
  std::string list(int index) const;
  const std::vector<std::string>& items() const { return items_.all(); }
  int list_index() const { return list_index_; }
  /// Raises Click, as the user's choice does.
  void set_list_index(int index);
  std::string text() const { return list_index_ >= 0 ? list(list_index_) : std::string(); }
  bool integral_height = true;

 private:
  ListItems items_;
  int list_index_ = -1;
};

}  // namespace forms
