/*
 * Builds a window's menu bar from its form's menu items: items without a parent become bar
 * entries, those with children become menus filled recursively, and every item's MenuAdapter is
 * bound to the action made for it. No top-level item gives null; the bar belongs to the window.
 */
#include "qtui/menu_builder.h"

#include <QMenu>
#include <QMenuBar>

#include "forms/form.h"
#include "forms/menu.h"
#include "qtui/adapters/menu_adapter.h"
#include "qtui/form_window.h"
#include "qtui/text_convert.h"

namespace qtui {

namespace {

MenuAdapter* adapter(FormWindow& window, forms::Menu& item) {
  // Null when the item has no adapter or it is not a MenuAdapter; such an item still gets an
  // action.
  return dynamic_cast<MenuAdapter*>(window.adapter_of(item));
}

void add_items(QMenu& menu, forms::Menu& parent, FormWindow& window, int depth) {
  for (forms::Menu* item : parent.children()) {
    QAction* action = nullptr;
    if (item->is_separator()) {
      action = menu.addSeparator();
    } else if (!item->children().empty() && depth < 8) {
      QMenu* sub = menu.addMenu(to_qt(item->caption()));
      add_items(*sub, *item, window, depth + 1);
      action = sub->menuAction();
    } else {
      action = menu.addAction(to_qt(item->caption()));
    }
    if (MenuAdapter* a = adapter(window, *item)) a->bind(action);
  }
}

}  // namespace

QMenuBar* build_menu_bar(forms::Form& form, FormWindow& window) {
  std::vector<forms::Menu*> top;
  for (forms::Menu* m : form.menus())
    if (!m->parent()) top.push_back(m);
  if (top.empty()) return nullptr;
  auto* bar = new QMenuBar(&window);
  for (forms::Menu* m : top) {
    QAction* action = nullptr;
    if (m->children().empty()) {
      action = bar->addAction(to_qt(m->caption()));
    } else {
      QMenu* menu = bar->addMenu(to_qt(m->caption()));
      add_items(*menu, *m, window, 1);
      action = menu->menuAction();
    }
    if (MenuAdapter* a = adapter(window, *m)) a->bind(action);
  }
  return bar;
}

}  // namespace qtui
