#pragma once
// The program's windows that a modal window blocks: those below it, each the
// owner (WM_TRANSIENT_FOR) of the one above, down to the main or the start
// window. A modal window and the windows below it go and come back together.
#include <QWidget>
#include <vector>

namespace qtui {

bool is_modal(const QWidget& window);

/// The windows below a window, nearest first. A hidden owner is passed over;
/// a minimised one still counts (it shows in the task bar).
std::vector<QWidget*> owners_of(const QWidget& window);

/// The modal window on top of `window` (perhaps `window` itself), with the
/// windows below that one in `owners`; null when no shown modal window is or
/// stands above `window`.
QWidget* modal_on_top_of(QWidget& window, std::vector<QWidget*>& owners);

/// The program's top-level window with this native id, or null.
QWidget* top_level_with_id(WId id);

}  // namespace qtui
