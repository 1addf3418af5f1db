#pragma once
#include <string>
#include <vector>

#include "forms/control.h"

namespace forms {

/// A menu item; top-level items have no parent. A caption of "-" is a separator.
/// Items are controls of the window, so layouts and enumerations see them too.
class Menu : public Control {
 public:
  Menu(Form& form, std::string name, std::string caption, Menu* parent = nullptr, int index = -1);
  ControlKind kind() const override { return ControlKind::Menu; }
  bool can_focus() const override { return false; }
  /// Menu items have no position or size.
  void move(int, int, int, int) override {}

  const std::string& caption() const { return caption_; }
  void set_caption(std::string caption);
  Menu* parent() const { return parent_; }
  bool is_separator() const { return caption_ == "-"; }
  /// Shortcut key code (keys::kF1 + n) or 0.
  int shortcut = 0;
  bool checked() const { return checked_; }
  void set_checked(bool c);
  /// The items of this menu in the order they show, separators included.
  const std::vector<Menu*>& children() const { return children_; }
  void set_children(std::vector<Menu*> items) { children_ = std::move(items); }

 private:
  std::string caption_;
  Menu* parent_;
  bool checked_ = false;
  std::vector<Menu*> children_;
};

}  // namespace forms
