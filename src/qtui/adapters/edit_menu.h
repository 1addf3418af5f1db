#pragma once
// The right-click menu of a box whose text the user edits (a text box, the
// box of an editable combo), with the desktop's items: Undo, Cut, Copy,
// Paste, Delete, Select All. Every item but Select All acts through the
// model, so a paste keeps the box's length limit and goes the road of every
// paste, as Ctrl+V does.
#include <QPoint>
#include <functional>

#include "forms/user_input.h"

class QWidget;

namespace forms {
class Control;
class EditText;
}  // namespace forms

namespace qtui {

struct Edit_Menu_Box {
  forms::Control& control;
  forms::EditText& edit;
  bool locked = false;
  bool has_text = false;
  /// Selects the whole text in the widget (the model takes the selection at the next key or menu).
  std::function<void()> select_all;
};

/// Shows the menu at a point of `parent` and runs the chosen item; returns
/// whether an item acted on the model.
bool show_edit_menu(QWidget& parent, QPoint global, const Edit_Menu_Box& box, forms::UserInput input);

}  // namespace qtui
