/*
 * Menu items take no tab stops, and a caption or check-mark change notifies the view with Text or
 * Value.
 */
#include "forms/menu.h"

namespace forms {

Menu::Menu(Form& form, std::string name, std::string caption, Menu* parent, int index)
    : Control(form, std::move(name), index), caption_(std::move(caption)), parent_(parent) {
  tab_stop = false;
}

void Menu::set_caption(std::string caption) {
  caption_ = std::move(caption);
  notify(Change::Text);
}

void Menu::set_checked(bool c) {
  checked_ = c;
  notify(Change::Value);
}

}  // namespace forms
