#pragma once
// The width a window needs for the window manager to show its whole title.
#include <QString>

class QMessageBox;

namespace qtui {

/// The pixels a title bar needs for `title`: the title in the bold face of
/// window titles, beside the window's icon and its three buttons, each about
/// as wide as the title bar is high, with some room to spare.
int title_room(const QString& title);

/// Widens a message box that would be narrower than its title needs (a short
/// message would leave the window manager room for a few letters of it).
void make_room_for_title(QMessageBox& box);

}  // namespace qtui
