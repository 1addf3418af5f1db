/*
 * Mirrors a model menu item on the QAction built for it: bind wires the action once, and sync
 * copies the caption, check mark, visibility and enabled state onto it with the action's signals
 * blocked.
 */
#include "qtui/adapters/menu_adapter.h"

#include <QAction>

#include "qtui/text_convert.h"

namespace qtui {

MenuAdapter::MenuAdapter(forms::Menu& menu, FormWindow& window) : ControlAdapter(menu, window), menu_(menu) {}

void MenuAdapter::bind(QAction* action) {
  action_ = action;
  // Only codes kF1 to kF1+11 map to a key; for example, kF1+3 becomes Qt::Key_F4, and any other
  // code sets no shortcut.
  if (menu_.shortcut >= forms::keys::kF1 && menu_.shortcut <= forms::keys::kF1 + 11) {
    action_->setShortcut(QKeySequence(Qt::Key_F1 + (menu_.shortcut - forms::keys::kF1)));
    action_->setShortcutContext(Qt::WindowShortcut);
  }
  if (!menu_.is_separator() && menu_.children().empty()) {
    QObject::connect(action_, &QAction::triggered, this, [this] {
      if (!detached()) input().click(menu_);
    });
  }
  sync_all();
}

void MenuAdapter::sync(forms::Change) {
  if (!action_) return;
  const QSignalBlocker block(action_);
  if (!menu_.is_separator()) action_->setText(to_qt(menu_.caption()));
  action_->setCheckable(menu_.checked());
  action_->setChecked(menu_.checked());
  action_->setVisible(menu_.visible());
  action_->setEnabled(menu_.enabled());
}

}  // namespace qtui
