#include "qtui/minimise_with_owners.h"

#include <xcb/xcb.h>

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <algorithm>
#include <cstring>

#include "qtui/shows_without_keyboard.h"
#include "qtui/window_chain.h"
#include "qtui/window_manager.h"
#include "qtui/wm_answers.h"

namespace qtui {

namespace {

namespace wm = window_manager;

// Whether the user cannot see `above` from where they see a window on
// `workspace`: it is minimised, or shows on another workspace only (none
// given: that does not count).
bool out_of_sight(const QWidget& above, std::optional<std::uint32_t> workspace) {
  if (above.isMinimized()) return true;
  if (!workspace || *workspace == wm::kEveryWorkspace) return false;
  const std::optional<std::uint32_t> its = wm::workspace_of(above);
  return its && *its != wm::kEveryWorkspace && *its != *workspace;
}

// The X Input extension's events of a press: a button or a first touch.
constexpr std::uint16_t kXIButtonPress = 4, kXITouchBegin = 18;
// Where such an event names the window it is for (the same on the wire and
// in the library's generic event, which moves only what lies past 32 bytes).
constexpr std::size_t kXIEventWindowAt = 24;

}  // namespace

MinimiseWithOwners::MinimiseWithOwners(WmAnswers& answers) : answers_(answers) {
  QCoreApplication* application = QCoreApplication::instance();
  if (!application) return;
  application->installEventFilter(this);
  wm_protocols_ = wm::atom_named("WM_PROTOCOLS");
  wm_delete_window_ = wm::atom_named("WM_DELETE_WINDOW");
  input_opcode_ = wm::input_extension_opcode();
  if (wm_protocols_ != 0) application->installNativeEventFilter(this);
}

MinimiseWithOwners::~MinimiseWithOwners() {
  if (QCoreApplication* application = QCoreApplication::instance()) {
    application->removeNativeEventFilter(this);
    application->removeEventFilter(this);
  }
}

// The window manager tells a window's minimising and restoring by its state.
// Whether the window was minimised before is what it was last seen as: the
// old state that Qt tells is the one its platform window had when the window
// manager's word came, and two words that come together (minimised, then
// restored at once) tell the same old state. A hidden window, one that has
// closed, takes no part. A modal window is seen as the program shows it,
// before the window manager maps it (Qt tells of a window restored by the
// window manager as shown too, by the window system).
bool MinimiseWithOwners::eventFilter(QObject* watched, QEvent* event) {
  if (!watched->isWidgetType()) return false;
  auto* window = static_cast<QWidget*>(watched);
  if (event->type() == QEvent::Show) {
    if (window->isWindow() && is_modal(*window) && !event->spontaneous() && !acting_) opening(*window);
    return false;
  }
  if (event->type() != QEvent::WindowStateChange || !window->isWindow()) return false;
  std::erase_if(minimised_, [](const QPointer<QWidget>& w) { return !w; });
  const bool was_minimised = std::erase(minimised_, window) > 0;
  if (window->isMinimized()) minimised_.emplace_back(window);
  if (acting_ || !window->isVisible()) return false;
  // A window that goes as the program asked it to is the program's own doing.
  const bool asked_to_go = asked(*window);
  std::erase_if(asked_, [](const QPointer<QWidget>& w) { return !w || w->isMinimized(); });
  std::vector<QWidget*> owners;
  if (window->isMinimized() && !was_minimised && !asked_to_go && modal_on_top_of(*window, owners))
    after_wm_turn(*window);
  else if (!window->isMinimized() && was_minimised) bring_back(*window, Cause::Restored);
  return false;
}

bool MinimiseWithOwners::nativeEventFilter(const QByteArray& type, void* message, qintptr*) {
  if (type != "xcb_generic_event_t") return false;
  const auto* event = static_cast<const xcb_generic_event_t*>(message);
  switch (event->response_type & 0x7f) {
    case XCB_BUTTON_PRESS:
      user_acted_on(static_cast<const xcb_button_press_event_t*>(message)->event, Cause::UserInput);
      break;
    case XCB_KEY_PRESS:
      user_acted_on(static_cast<const xcb_key_press_event_t*>(message)->event, Cause::UserInput);
      break;
    case XCB_MAP_NOTIFY:
      // Shown again: Qt may never tell of a minimising that the window
      // manager undid before Qt read the window's state.
      user_acted_on(static_cast<const xcb_map_notify_event_t*>(message)->window, Cause::Shown);
      break;
    case XCB_FOCUS_IN: {
      // The window manager's activation. Qt tells none of a window that a
      // modal window blocks: it keeps the modal window active.
      const auto* e = static_cast<const xcb_focus_in_event_t*>(message);
      if (e->detail != XCB_NOTIFY_DETAIL_POINTER && e->detail != XCB_NOTIFY_DETAIL_INFERIOR)
        user_acted_on(e->event, Cause::Activated);
      break;
    }
    case XCB_FOCUS_OUT: {
      // A window that loses the focus has done with the focus its dialog left it.
      const auto* e = static_cast<const xcb_focus_out_event_t*>(message);
      if (e->detail != XCB_NOTIFY_DETAIL_POINTER && e->detail != XCB_NOTIFY_DETAIL_INFERIOR)
        std::erase_if(asked_, [&](const QPointer<QWidget>& w) { return !w || w->internalWinId() == e->event; });
      break;
    }
    case XCB_CLIENT_MESSAGE: {
      // The window manager's close box, Alt+F4 or a window list's Close.
      const auto* e = static_cast<const xcb_client_message_event_t*>(message);
      if (e->type == wm_protocols_ && e->format == 32 && e->data.data32[0] == wm_delete_window_)
        user_acted_on(e->window, Cause::UserInput);
      break;
    }
    case XCB_GE_GENERIC: {
      const auto* e = static_cast<const xcb_ge_generic_event_t*>(message);
      if (input_opcode_ == 0 || e->extension != input_opcode_ ||
          (e->event_type != kXIButtonPress && e->event_type != kXITouchBegin))
        break;
      xcb_window_t window = 0;
      std::memcpy(&window, static_cast<const char*>(message) + kXIEventWindowAt, sizeof window);
      user_acted_on(window, Cause::UserInput);
      break;
    }
    default:
      break;
  }
  return false;
}

// Qt drops the input of a window that a modal window blocks. A press on such
// a window, or its showing or activation, brings back a modal window above it
// that the user cannot see, once Qt has dealt with what it is doing now (a
// click comes from two devices, and the window manager's word on the modal
// window may still be on its way to it).
void MinimiseWithOwners::user_acted_on(WId id, Cause cause) {
  QWidget* window = top_level_with_id(id);
  if (!window || !window->isVisible() || window->isMinimized()) return;
  std::vector<QWidget*> owners;
  const QWidget* top = modal_on_top_of(*window, owners);
  if (!top || top == window) return;
  if (input_pending_) {
    pending_cause_ = std::max(pending_cause_, cause);
    return;
  }
  input_pending_ = true;
  pending_cause_ = cause;
  QTimer::singleShot(0, this, [this, target = QPointer<QWidget>(window)] {
    input_pending_ = false;
    if (target && target->isVisible()) bring_back(*target, pending_cause_);
  });
}

// The window manager may be minimising the other windows of the chain as
// well, as icewm does with a main window's dialogs when the main window is
// minimised, in an order of its own. What it leaves on the screen is known
// once it has answered a question asked after its word on the window, unless
// the chain has come back meanwhile.
void MinimiseWithOwners::after_wm_turn(QWidget& window) {
  std::erase_if(settling_, [&](const Settling& s) { return !s.window || s.window == &window; });
  const int ticket = ++next_ticket_;
  settling_.push_back({&window, ticket});
  answers_.after_answer(window, [this, target = QPointer<QWidget>(&window), ticket] {
    const auto it = std::find_if(settling_.begin(), settling_.end(),
                                 [&](const Settling& s) { return s.window == target && s.ticket == ticket; });
    if (it == settling_.end()) return;
    settling_.erase(it);
    if (target) settle(*target);
  });
}

// A chain that the window manager minimised whole stays so until the user
// brings it back. Windows of the chain that it left on the screen are asked
// to go too, the lowest first. One that the window manager will not minimise
// goes along with the lowest window, which takes its dialogs along; when the
// lowest will not go either, or has gone already without it, the chain comes
// back at once, rather than leave a window blocked on the screen, or a modal
// window alone, that nothing may bring back.
void MinimiseWithOwners::settle(QWidget& window) {
  if (!window.isVisible() || !wm::minimised(window)) return;
  std::vector<QWidget*> owners;
  QWidget* top = modal_on_top_of(window, owners);
  if (!top) return;
  std::vector<QWidget*> chain(owners.rbegin(), owners.rend());
  chain.push_back(top);
  std::vector<QWidget*> staying;
  for (QWidget* w : chain)
    if (!wm::minimised(*w) && !asked(*w)) staying.push_back(w);
  if (staying.empty()) return;
  const bool lowest_goes = staying.front() == chain.front() && wm::may_minimise(*chain.front());
  if (!lowest_goes && std::any_of(staying.begin(), staying.end(), [](QWidget* w) { return !wm::may_minimise(*w); })) {
    bring_back(window, Cause::Restored);
    return;
  }
  acting_ = true;
  for (QWidget* w : staying) {
    if (wm::may_minimise(*w)) wm::ask_minimised(*w);
    asked_.emplace_back(w);
  }
  acting_ = false;
}

// A modal window that opens above minimised windows brings them back, the
// lowest first; once the window manager has shown them again, the modal
// window comes above them with the keyboard (bring_back). What the program
// had asked or waited for about them is over.
void MinimiseWithOwners::opening(QWidget& modal) {
  const std::vector<QWidget*> owners = owners_of(modal);
  const auto of_chain = [&](const QWidget* w) { return std::find(owners.begin(), owners.end(), w) != owners.end(); };
  std::erase_if(asked_, [&](const QPointer<QWidget>& w) { return !w || of_chain(w); });
  std::erase_if(settling_, [&](const Settling& s) { return !s.window || of_chain(s.window); });
  acting_ = true;
  for (auto it = owners.rbegin(); it != owners.rend(); ++it) wm::ask_restored(**it);
  acting_ = false;
}

bool MinimiseWithOwners::settling(const QWidget& window) const {
  return std::any_of(settling_.begin(), settling_.end(), [&](const Settling& s) { return s.window == &window; });
}

bool MinimiseWithOwners::asked(const QWidget& window) const {
  return std::any_of(asked_.begin(), asked_.end(), [&](const QPointer<QWidget>& w) { return w == &window; });
}

// A window restored brings back the modal window on top of it and every
// window below that one. A window shown again or activated does so only when
// a modal window above it is minimised (the one it would wait for); a window
// acted on by the user also when that one is on another workspace. The
// window manager itself activates the window left behind when a modal window
// goes to another workspace, which the windows below then follow there. A
// window that the window manager has been asked to minimise and has not
// minimised yet still has the focus its dialog left it: its activation brings
// nothing back. Nor does anything that comes while the window manager's turn
// on a minimised window of the chain is not over: it is its own. A
// window activated while the modal window above it is in sight hands that one
// the keyboard itself: Qt asks the window manager to activate the modal
// window, which metacity refuses, and icewm may give the focus back to the
// main window when a window above closes, after the program has given it to
// the window below; the user's keys would go to a window that drops them. All
// come to the workspace of the window that came back; the lowest comes back
// first, so each stands above the one below it, and the modal window on top
// takes the keyboard.
void MinimiseWithOwners::bring_back(QWidget& window, Cause cause) {
  std::vector<QWidget*> owners;
  QWidget* top = modal_on_top_of(window, owners);
  if (!top) return;
  const std::optional<std::uint32_t> workspace = wm::workspace_of(window);
  bool hand_over = false;  // all in sight: the keyboard goes from a window of the program to the one on top
  if (cause != Cause::Restored) {
    const auto below = std::find(owners.begin(), owners.end(), &window);
    if (below == owners.end() || (cause == Cause::Activated && asked(window))) return;
    if (settling(*top) || std::any_of(owners.begin(), owners.end(), [&](const QWidget* w) { return settling(*w); }))
      return;
    const auto hidden = [&](const QWidget* w) {
      return out_of_sight(*w, cause == Cause::UserInput ? workspace : std::nullopt);
    };
    if (!hidden(top) && std::none_of(owners.begin(), below, hidden)) {
      if (cause != Cause::Activated || out_of_sight(*top, workspace)) return;
      hand_over = true;
    }
  }
  std::vector<QPointer<QWidget>> group(owners.rbegin(), owners.rend());
  group.emplace_back(top);
  const auto in_group = [&](const QPointer<QWidget>& w) {
    return std::find(group.begin(), group.end(), w) != group.end();
  };
  std::erase_if(asked_, in_group);
  std::erase_if(settling_, [&](const Settling& s) { return in_group(s.window); });
  acting_ = true;
  for (const QPointer<QWidget>& w : group) {
    if (!w || !w->isVisible()) continue;
    if (workspace && *workspace != wm::kEveryWorkspace) {
      const std::optional<std::uint32_t> its = wm::workspace_of(*w);
      if (its && *its != wm::kEveryWorkspace && *its != *workspace) wm::ask_workspace(*w, *workspace);
    }
    wm::ask_restored(*w);
    w->raise();
  }
  acting_ = false;
  if (!group.back() || !group.back()->isVisible()) return;
  if (hand_over) wm::hand_keyboard(*group.back());
  else ask_keyboard(*group.back());
}

}  // namespace qtui
