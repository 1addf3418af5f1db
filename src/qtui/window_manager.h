#pragma once
// What the program asks of the window manager, and reads of its word, on the
// X server, as the ICCCM and the EWMH say. Off X (the offscreen platform, a
// test without a window manager) Qt's own calls stand in where there are any.
#include <QWidget>
#include <cstdint>
#include <optional>

namespace qtui::window_manager {

/// The workspace number of a window that shows on every workspace.
inline constexpr std::uint32_t kEveryWorkspace = 0xFFFFFFFF;

/// The X server's number for a name (an atom), 0 off X.
std::uint32_t atom_named(const char* name);

/// The X Input extension's major opcode (its events come as generic events
/// that carry it), 0 off X or when the server has none.
std::uint8_t input_extension_opcode();

/// Whether the window manager lets the window be minimised: one that lists
/// what it allows a window (_NET_WM_ALLOWED_ACTIONS) and leaves minimising
/// out refuses a request to minimise it, or may grant it though the window
/// has no minimise action of its own.
bool may_minimise(const QWidget& window);

/// Asks the window manager to minimise the window (WM_CHANGE_STATE with
/// IconicState, sent to the root window as a task bar sends it). Qt would
/// minimise a maximised window by asking the window manager to take its
/// maximised state away, minimise it and maximise it again, which icewm takes
/// as an order to show it again: the window's state in Qt follows what the
/// window manager then does.
void ask_minimised(QWidget& window);

/// Shows a minimised window again as it was, maximised or not: a client maps
/// its window to leave the minimised state. A window that Qt has not yet
/// heard is minimised is mapped all the same when the window manager has it so.
void ask_restored(QWidget& window);

/// Asks the window manager to maximise a shown window (_NET_WM_STATE, as a
/// pager asks it), whatever state Qt has it in: Qt asks only for a change
/// from the state it last heard of. Off X, Qt's own request.
void ask_maximised(QWidget& window);

/// Whether the window manager shows the window maximised (its _NET_WM_STATE
/// holds both maximised states), as it has said by now; off X, as Qt has it.
bool maximised(const QWidget& window);

/// Gives the keyboard to a window of the program while another of its windows
/// has it, as the ICCCM lets a client move the focus among its own windows
/// (the window manager may not grant a program's request to activate one).
/// Off X, Qt's request to activate it.
void hand_keyboard(QWidget& window);

/// Whether the window manager has the window minimised (its WM_STATE is
/// IconicState), as it has said by now; off X, as Qt has it.
bool minimised(const QWidget& window);

/// Asks the window manager for a word about the window that it gives once it
/// has dealt with everything before: a request to configure the window that
/// changes nothing, which the ICCCM has it answer with a ConfigureNotify of
/// its own. The answer is the first such event for the window whose sequence
/// number is not below the one returned. Nothing off X.
std::optional<std::uint32_t> ask_answer(const QWidget& window);

/// The window the window manager has made its active window
/// (_NET_ACTIVE_WINDOW; 0: none), if it says; nothing off X.
std::optional<std::uint32_t> active_window();

/// Whether the X server shows a window, the program's or another's (it is
/// mapped, and so is every window it stands in); off X, never.
bool shown(std::uint32_t window);

/// The workspace the window manager shows the window on (_NET_WM_DESKTOP), if it says.
std::optional<std::uint32_t> workspace_of(const QWidget& window);

/// The workspace the user is looking at (_NET_CURRENT_DESKTOP), if the window manager says.
std::optional<std::uint32_t> current_workspace();

/// Asks the window manager to show the window on another workspace.
void ask_workspace(const QWidget& window, std::uint32_t workspace);

}  // namespace qtui::window_manager
