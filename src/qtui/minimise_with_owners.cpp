#include "qtui/minimise_with_owners.h"

#include <xcb/xcb.h>

#include <QApplication>
#include <QEvent>
#include <QWindow>
#include <QWindowStateChangeEvent>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace qtui {

namespace {

bool is_modal(const QWidget& window) { return window.windowModality() != Qt::NonModal; }

QWidget* widget_of(const QWindow* handle) {
  if (!handle) return nullptr;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->windowHandle() == handle) return w;
  return nullptr;
}

// The windows below a window, nearest first: the owner it names to the window
// manager (WM_TRANSIENT_FOR), that one's owner, and so on. A hidden owner is
// passed over; a minimised one still shows, in the task bar.
std::vector<QWidget*> owners_of(const QWidget& window) {
  std::vector<QWidget*> owners;
  const QWindow* handle = window.windowHandle();
  const QWindow* owner = handle ? handle->transientParent() : nullptr;
  for (qsizetype steps = QApplication::topLevelWidgets().size(); owner && steps > 0; --steps) {
    QWidget* w = widget_of(owner);
    if (w && w->isVisible()) owners.push_back(w);
    owner = owner->transientParent();
  }
  return owners;
}

// The modal window on top of `window` (perhaps `window` itself), with its
// owners: of the shown modal windows that `window` is or stands below, the
// one with the most owners.
QWidget* modal_on_top_of(QWidget& window, std::vector<QWidget*>& owners) {
  QWidget* top = nullptr;
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (!w->isVisible() || !is_modal(*w)) continue;
    std::vector<QWidget*> below = owners_of(*w);
    if (w != &window && std::find(below.begin(), below.end(), &window) == below.end()) continue;
    if (!top || below.size() > owners.size()) {
      top = w;
      owners = std::move(below);
    }
  }
  return top;
}

// ---- the window manager, asked as the ICCCM and the EWMH say ----
// Qt would minimise a maximised window by asking the window manager to take
// its maximised state away, minimise it and maximise it again; icewm takes
// the last as an order to show the window again. So the window manager is
// asked for the minimising alone, and the window's state in Qt follows what
// the window manager then does.

xcb_connection_t* x_connection() {
  auto* x11 = qApp ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  return x11 ? x11->connection() : nullptr;
}

xcb_atom_t atom(xcb_connection_t* c, const char* name) {
  xcb_atom_t found = XCB_ATOM_NONE;
  if (auto* reply =
          xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr)) {
    found = reply->atom;
    std::free(reply);
  }
  return found;
}

// Whether the window manager lets the window be minimised: a window manager
// that lists what it allows (_NET_WM_ALLOWED_ACTIONS) and leaves minimising out
// would refuse the request, and the window stays as it is.
bool wm_may_minimise(xcb_connection_t* c, xcb_window_t window) {
  auto* reply = xcb_get_property_reply(
      c, xcb_get_property(c, 0, window, atom(c, "_NET_WM_ALLOWED_ACTIONS"), XCB_ATOM_ATOM, 0, 64), nullptr);
  if (!reply) return true;
  bool allowed = true;
  if (reply->format == 32 && reply->type == XCB_ATOM_ATOM) {
    const auto* actions = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply));
    const xcb_atom_t* end = actions + xcb_get_property_value_length(reply) / 4;
    allowed = std::find(actions, end, atom(c, "_NET_WM_ACTION_MINIMIZE")) != end;
  }
  std::free(reply);
  return allowed;
}

// Asks the window manager to minimise the window (WM_CHANGE_STATE, IconicState,
// sent to the root window as a task bar sends it). False when it would refuse.
bool ask_minimised(QWidget& window) {
  xcb_connection_t* c = x_connection();
  if (!c) {
    window.showMinimized();
    return window.isMinimized();
  }
  const auto id = static_cast<xcb_window_t>(window.winId());
  if (!wm_may_minimise(c, id)) return false;
  xcb_client_message_event_t request{};
  request.response_type = XCB_CLIENT_MESSAGE;
  request.format = 32;
  request.window = id;
  request.type = atom(c, "WM_CHANGE_STATE");
  request.data.data32[0] = 3;  // IconicState
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
  xcb_send_event(c, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                 reinterpret_cast<const char*>(&request));
  xcb_flush(c);
  return true;
}

// Shows a minimised window again as it was, maximised or not: a client maps
// its window to leave the minimised state.
void ask_restored(QWidget& window) {
  if (!window.isMinimized()) return;
  xcb_connection_t* c = x_connection();
  if (!c) {
    window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
    return;
  }
  xcb_map_window(c, static_cast<xcb_window_t>(window.winId()));
  xcb_flush(c);
}

}  // namespace

MinimiseWithOwners::MinimiseWithOwners() {
  if (QCoreApplication* application = QCoreApplication::instance()) application->installEventFilter(this);
}

MinimiseWithOwners::~MinimiseWithOwners() {
  if (QCoreApplication* application = QCoreApplication::instance()) application->removeEventFilter(this);
}

// The window manager tells a window's minimising and restoring by its state,
// and its activation by the focus. A hidden window, one that has closed,
// takes no part.
bool MinimiseWithOwners::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (acting_ || (type != QEvent::WindowStateChange && type != QEvent::WindowActivate) || !watched->isWidgetType())
    return false;
  auto* window = static_cast<QWidget*>(watched);
  if (!window->isWindow() || !window->isVisible()) return false;
  std::erase_if(asked_, [](const QPointer<QWidget>& w) { return !w || w->isMinimized(); });
  if (type == QEvent::WindowActivate) {
    if (!window->isMinimized()) bring_back(*window, false);
    return false;
  }
  const bool was_minimised = static_cast<QWindowStateChangeEvent*>(event)->oldState().testFlag(Qt::WindowMinimized);
  if (window->isMinimized() && !was_minimised && is_modal(*window)) minimise_owners(*window);
  else if (!window->isMinimized() && was_minimised) bring_back(*window, true);
  return false;
}

void MinimiseWithOwners::minimise_owners(QWidget& modal) {
  acting_ = true;
  for (QWidget* owner : owners_of(modal))
    if (!owner->isMinimized() && !asked(*owner) && ask_minimised(*owner)) asked_.emplace_back(owner);
  acting_ = false;
}

bool MinimiseWithOwners::asked(const QWidget& window) const {
  return std::any_of(asked_.begin(), asked_.end(), [&](const QPointer<QWidget>& w) { return w == &window; });
}

// A window restored brings back the modal window on top of it and every
// window below that one; a window activated only when a modal window above
// it is minimised (the one it would wait for). A window that the window
// manager has been asked to minimise and has not minimised yet is still
// activated meanwhile (it had the focus when its dialog went): that brings
// nothing back. The lowest comes back first, so each stands above the one
// below it, and the modal window on top takes the keyboard.
void MinimiseWithOwners::bring_back(QWidget& window, bool restored) {
  std::vector<QWidget*> owners;
  QWidget* top = modal_on_top_of(window, owners);
  if (!top) return;
  if (!restored) {
    const auto below = std::find(owners.begin(), owners.end(), &window);
    if (below == owners.end() || asked(window)) return;
    if (!top->isMinimized() && std::none_of(owners.begin(), below, [](QWidget* w) { return w->isMinimized(); }))
      return;
  }
  std::vector<QPointer<QWidget>> group(owners.rbegin(), owners.rend());
  group.emplace_back(top);
  std::erase_if(asked_, [&](const QPointer<QWidget>& w) { return std::find(group.begin(), group.end(), w) != group.end(); });
  acting_ = true;
  for (const QPointer<QWidget>& w : group) {
    if (!w || !w->isVisible()) continue;
    ask_restored(*w);
    w->raise();
  }
  acting_ = false;
  if (group.back() && group.back()->isVisible()) group.back()->activateWindow();
}

}  // namespace qtui
