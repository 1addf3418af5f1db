/*
 * Asks the window manager about the program's windows, and asks it to change them, over Qt's own
 * connection to the X server. The state it covers is minimised, maximised, shown, focused, active
 * and workspace. Each function first fetches the connection; without one, it falls back to Qt's
 * own window-state calls or gives an empty answer. Requests go to the root window as client
 * messages, the way a task bar sends them. Reads fetch properties through blocking reply calls,
 * and every reply is freed here.
 */
#include "qtui/window_manager.h"

#include <xcb/xcb.h>

#include <QApplication>
#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace qtui::window_manager {

namespace {

xcb_connection_t* x_connection() {
  // This is null before the application exists, or when Qt runs on a platform other than X; every
  // caller checks for that.
  auto* x11 = qApp ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  return x11 ? x11->connection() : nullptr;
}

xcb_atom_t atom(xcb_connection_t* c, const char* name) {
  xcb_atom_t found = XCB_ATOM_NONE;
  // Each call is a round trip to the server. With only_if_exists 0 the server creates a missing
  // atom, so XCB_ATOM_NONE comes back only when the reply fails.
  if (auto* reply = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<std::uint16_t>(std::strlen(name)), name),
                                          nullptr)) {
    found = reply->atom;
    std::free(reply);
  }
  return found;
}

// The ICCCM's state of a minimised window.
constexpr std::uint32_t kIconicState = 3;

// winId makes the native window when it has none yet.
xcb_window_t id_of(const QWidget& window) { return static_cast<xcb_window_t>(window.winId()); }

// A request of the kind a task bar or a pager sends the window manager about a window.
void send_to_wm(xcb_connection_t* c, xcb_window_t window, const char* type,
                std::initializer_list<std::uint32_t> data) {
  xcb_client_message_event_t request{};
  request.response_type = XCB_CLIENT_MESSAGE;
  request.format = 32;
  request.window = window;
  request.type = atom(c, type);
  std::copy(data.begin(), data.end(), request.data.data32);
  // The message goes to the first screen's root, with the substructure masks that EWMH prescribes
  // for messages to the window manager.
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
  xcb_send_event(c, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                 reinterpret_cast<const char*>(&request));
  xcb_flush(c);
}

// One 32-bit word the window manager keeps on a window, if it is there.
std::optional<std::uint32_t> word_of(xcb_connection_t* c, xcb_window_t window, const char* name, xcb_atom_t type) {
  // Asks for one 32-bit word at offset 0. A property that is missing, or of another type, comes
  // back without that word and gives an empty answer.
  auto* reply = xcb_get_property_reply(c, xcb_get_property(c, 0, window, atom(c, name), type, 0, 1), nullptr);
  if (!reply) return std::nullopt;
  std::optional<std::uint32_t> word;
  // The value length is in bytes, so 4 means exactly one word.
  if (reply->format == 32 && xcb_get_property_value_length(reply) == 4)
    word = *static_cast<const std::uint32_t*>(xcb_get_property_value(reply));
  std::free(reply);
  return word;
}

std::optional<std::uint32_t> root_word(const char* name, xcb_atom_t type) {
  xcb_connection_t* c = x_connection();
  if (!c) return std::nullopt;
  return word_of(c, xcb_setup_roots_iterator(xcb_get_setup(c)).data->root, name, type);
}

}  // namespace

std::uint32_t atom_named(const char* name) {
  xcb_connection_t* c = x_connection();
  return c ? atom(c, name) : 0;
}

std::uint8_t input_extension_opcode() {
  xcb_connection_t* c = x_connection();
  if (!c) return 0;
  constexpr char kName[] = "XInputExtension";
  std::uint8_t opcode = 0;
  // The size excludes the terminating zero. An opcode of 0 means absent, and callers test for
  // that.
  if (auto* reply = xcb_query_extension_reply(c, xcb_query_extension(c, sizeof kName - 1, kName), nullptr)) {
    if (reply->present) opcode = reply->major_opcode;
    std::free(reply);
  }
  return opcode;
}

bool may_minimise(const QWidget& window) {
  xcb_connection_t* c = x_connection();
  // Without X, or without a reply, minimising counts as allowed; the reply holds at most 64 atoms.
  if (!c) return true;
  auto* reply = xcb_get_property_reply(
      c, xcb_get_property(c, 0, id_of(window), atom(c, "_NET_WM_ALLOWED_ACTIONS"), XCB_ATOM_ATOM, 0, 64), nullptr);
  if (!reply) return true;
  bool allowed = true;
  if (reply->format == 32 && reply->type == XCB_ATOM_ATOM) {
    const auto* actions = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply));
    // A byte length over 4 gives the number of atoms: 12 bytes are 3 actions. Without the property
    // the format is 0, and allowed stays true.
    const xcb_atom_t* end = actions + xcb_get_property_value_length(reply) / 4;
    allowed = std::find(actions, end, atom(c, "_NET_WM_ACTION_MINIMIZE")) != end;
  }
  std::free(reply);
  return allowed;
}

void ask_minimised(QWidget& window) {
  if (xcb_connection_t* c = x_connection()) {
    // WM_CHANGE_STATE carrying the iconic state is ICCCM's request to minimise a window.
    send_to_wm(c, id_of(window), "WM_CHANGE_STATE", {kIconicState});
  } else {
    window.showMinimized();
  }
}

void ask_restored(QWidget& window) {
  xcb_connection_t* c = x_connection();
  if (!c) {
    // Only the minimised bit is cleared; a maximised state stays.
    if (window.isMinimized()) window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
    return;
  }
  // The request goes on if either Qt or WM_STATE says the window is minimised. Mapping an iconic
  // window again is ICCCM's way of asking for its normal state.
  if (!window.isMinimized() && !minimised(window)) return;
  xcb_map_window(c, id_of(window));
  xcb_flush(c);
}

void ask_maximised(QWidget& window) {
  xcb_connection_t* c = x_connection();
  if (!c) {
    window.setWindowState((window.windowState() & ~Qt::WindowMinimized) | Qt::WindowMaximized);
    return;
  }
  // EWMH's values for adding a state and for a request that comes from an application.
  constexpr std::uint32_t kAdd = 1, kFromApplication = 1;
  send_to_wm(c, id_of(window), "_NET_WM_STATE",
             {kAdd, atom(c, "_NET_WM_STATE_MAXIMIZED_HORZ"), atom(c, "_NET_WM_STATE_MAXIMIZED_VERT"), kFromApplication});
}

bool maximised(const QWidget& window) {
  xcb_connection_t* c = x_connection();
  if (!c) return window.isMaximized();
  auto* reply = xcb_get_property_reply(
      c, xcb_get_property(c, 0, id_of(window), atom(c, "_NET_WM_STATE"), XCB_ATOM_ATOM, 0, 64), nullptr);
  if (!reply) return false;
  bool horizontal = false, vertical = false;
  if (reply->format == 32 && reply->type == XCB_ATOM_ATOM) {
    const auto* states = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply));
    const xcb_atom_t* end = states + xcb_get_property_value_length(reply) / 4;
    horizontal = std::find(states, end, atom(c, "_NET_WM_STATE_MAXIMIZED_HORZ")) != end;
    vertical = std::find(states, end, atom(c, "_NET_WM_STATE_MAXIMIZED_VERT")) != end;
  }
  std::free(reply);
  // A window maximised only across or only down does not count as maximised.
  return horizontal && vertical;
}

void hand_keyboard(QWidget& window) {
  xcb_connection_t* c = x_connection();
  if (!c) {
    window.activateWindow();
    return;
  }
  // Only a window the server shows may take the focus.
  if (!shown(id_of(window))) {
    window.activateWindow();
    return;
  }
  // If the window goes away, the focus reverts to its parent. Without a server-side map the
  // request could not succeed, which is why unshown windows go through Qt's activateWindow
  // instead.
  xcb_set_input_focus(c, XCB_INPUT_FOCUS_PARENT, id_of(window), XCB_CURRENT_TIME);
  xcb_flush(c);
}

bool minimised(const QWidget& window) {
  xcb_connection_t* c = x_connection();
  if (!c) return window.isMinimized();
  const xcb_atom_t wm_state = atom(c, "WM_STATE");
  auto* reply = xcb_get_property_reply(c, xcb_get_property(c, 0, id_of(window), wm_state, wm_state, 0, 1), nullptr);
  // With no reply the window is taken as not minimised.
  if (!reply) return false;
  const bool iconic = reply->format == 32 && xcb_get_property_value_length(reply) == 4 &&
                      *static_cast<const std::uint32_t*>(xcb_get_property_value(reply)) == kIconicState;
  std::free(reply);
  return iconic;
}

std::optional<std::uint32_t> ask_answer(const QWidget& window) {
  xcb_connection_t* c = x_connection();
  if (!c) return std::nullopt;
  const std::uint32_t no_border = 0;  // as Qt makes every window
  const xcb_void_cookie_t request =
      xcb_configure_window(c, id_of(window), XCB_CONFIG_WINDOW_BORDER_WIDTH, &no_border);
  xcb_flush(c);
  // The sequence number identifies this request, so a caller can tell which of the server's later
  // events and errors come after it.
  return request.sequence;
}

bool shown(std::uint32_t window) {
  xcb_connection_t* c = x_connection();
  if (!c) return false;
  // A window that has gone is no error of the program's: the error comes back here, not to Qt.
  xcb_generic_error_t* error = nullptr;
  // A window id that no longer exists yields a null reply and an error, and both are freed below.
  auto* attributes = xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, window), &error);
  // Only VIEWABLE counts: the window and all its ancestors are mapped. A minimised (unmapped)
  // window gives false.
  const bool viewable = attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
  std::free(attributes);
  std::free(error);
  return viewable;
}

// Empty without X, without a reply, or when the property is not a single word.
std::optional<std::uint32_t> active_window() { return root_word("_NET_ACTIVE_WINDOW", XCB_ATOM_WINDOW); }

std::optional<std::uint32_t> current_workspace() { return root_word("_NET_CURRENT_DESKTOP", XCB_ATOM_CARDINAL); }

std::optional<std::uint32_t> workspace_of(const QWidget& window) {
  xcb_connection_t* c = x_connection();
  if (!c) return std::nullopt;
  return word_of(c, id_of(window), "_NET_WM_DESKTOP", XCB_ATOM_CARDINAL);
}

void ask_workspace(const QWidget& window, std::uint32_t workspace) {
  constexpr std::uint32_t kFromApplication = 1;
  // Without X nothing is asked.
  if (xcb_connection_t* c = x_connection())
    send_to_wm(c, id_of(window), "_NET_WM_DESKTOP", {workspace, kFromApplication});
}

}  // namespace qtui::window_manager
