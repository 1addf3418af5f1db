/*
 * Builds a modal edit menu for one text box, enables each item from the model's edit state, the
 * box's lock and the clipboard, and runs it at a screen point. The chosen item goes to the model
 * as one UserInput::edit call. Select All alone stays in the widget, through the box's own
 * callback.
 */
#include "qtui/adapters/edit_menu.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>

#include "forms/edit_text.h"

namespace qtui {

bool show_edit_menu(QWidget& parent, QPoint global, const Edit_Menu_Box& box, forms::UserInput input) {
  using Edit = forms::UserInput::Edit;
  const bool selected = box.edit.sel_length() > 0;
  QMenu menu(&parent);
  QAction* undo = menu.addAction(QStringLiteral("Undo"));
  undo->setEnabled(box.edit.can_undo() && !box.locked);
  menu.addSeparator();
  QAction* cut = menu.addAction(QStringLiteral("Cut"));
  cut->setEnabled(selected && !box.locked);
  QAction* copy = menu.addAction(QStringLiteral("Copy"));
  copy->setEnabled(selected);
  QAction* paste = menu.addAction(QStringLiteral("Paste"));
  paste->setEnabled(!box.locked && !QGuiApplication::clipboard()->text().isEmpty());
  QAction* erase = menu.addAction(QStringLiteral("Delete"));
  erase->setEnabled(selected && !box.locked);
  menu.addSeparator();
  QAction* all = menu.addAction(QStringLiteral("Select All"));
  all->setEnabled(box.has_text);
  // exec blocks until the menu closes and returns null when it is dismissed; nothing then acts.
  QAction* chosen = menu.exec(global);
  if (!chosen) return false;
  // Select All touches only the widget, so it reports no model action.
  if (chosen == all) {
    if (box.select_all) box.select_all();
    return false;
  }
  // Any chosen item other than Undo, Cut, Copy or Paste falls to Delete, the one item left.
  input.edit(box.control, chosen == undo ? Edit::Undo
                          : chosen == cut ? Edit::Cut
                          : chosen == copy ? Edit::Copy
                          : chosen == paste ? Edit::Paste
                                            : Edit::Delete);
  return true;
}

}  // namespace qtui
