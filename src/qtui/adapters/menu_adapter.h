#pragma once
#include "forms/menu.h"
#include "qtui/adapters/control_adapter.h"

class QAction;

namespace qtui {

/// A menu item: a QAction (of a menu bar, a menu, or a submenu's own action).
/// Choosing it, or pressing its function key, is UserInput::click.
class MenuAdapter : public ControlAdapter {
 public:
  MenuAdapter(forms::Menu& menu, FormWindow& window);
  forms::Menu& menu() const { return menu_; }
  /// Ties the adapter to the action the menu builder made for the item.
  void bind(QAction* action);
  QAction* action() const { return action_; }

 protected:
  void sync(forms::Change what) override;

 private:
  forms::Menu& menu_;
  QAction* action_ = nullptr;
};

}  // namespace qtui
