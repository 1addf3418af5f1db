#pragma once
// The menu bar of a window from its top-level menu items and each item's
// children in their order ("-" is a separator).
class QMenuBar;

namespace forms {
class Form;
}

namespace qtui {

class FormWindow;

/// A new menu bar for the window (null when the form has no menu), with every
/// menu item's adapter bound to its action.
QMenuBar* build_menu_bar(forms::Form& form, FormWindow& window);

}  // namespace qtui
