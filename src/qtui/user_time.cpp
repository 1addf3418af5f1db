#include "qtui/user_time.h"

#include <xcb/xcb.h>

#include <QCoreApplication>
#include <QEvent>
#include <algorithm>
#include <cstring>

#include "qtui/window_chain.h"
#include "qtui/window_manager.h"

namespace qtui {

namespace {

// The X server's clock runs round in 32 bits: a time is later than another
// when it lies less than half the round ahead of it.
bool later(std::uint32_t a, std::uint32_t b) { return static_cast<std::int32_t>(a - b) > 0; }

// The X Input extension's events: the user's keys, buttons and touches, and
// what only follows the user (moves, the pointer's or the keyboard's coming and going).
enum XIEvent : std::uint16_t {
  kXIKeyPress = 2, kXIKeyRelease, kXIButtonPress, kXIButtonRelease, kXIMotion, kXIEnter, kXILeave, kXIFocusIn,
  kXIFocusOut, kXITouchBegin = 18, kXITouchUpdate, kXITouchEnd
};
// Where they carry their time (the same on the wire and in the library's generic event).
constexpr std::size_t kXITimeAt = 12;

}  // namespace

UserTime::UserTime() {
  QCoreApplication* application = QCoreApplication::instance();
  wm_protocols_ = window_manager::atom_named("WM_PROTOCOLS");
  if (!application || wm_protocols_ == 0) return;
  wm_take_focus_ = window_manager::atom_named("WM_TAKE_FOCUS");
  wm_delete_window_ = window_manager::atom_named("WM_DELETE_WINDOW");
  workspace_ = window_manager::atom_named("_NET_WM_DESKTOP");
  input_opcode_ = window_manager::input_extension_opcode();
  application->installEventFilter(this);
  application->installNativeEventFilter(this);
}

UserTime::~UserTime() {
  if (QCoreApplication* application = QCoreApplication::instance()) {
    application->removeNativeEventFilter(this);
    application->removeEventFilter(this);
  }
}

void UserTime::saw(std::uint32_t time) {
  if (time == XCB_CURRENT_TIME) return;
  used_ = true;
  if (!last_ || later(time, *last_)) last_ = time;
}

void UserTime::hold(std::uint32_t& time) {
  if (last_ && later(time, *last_)) time = *last_;
}

// A window the program shows is mapped by its own doing; one the window
// manager maps again (from a task bar) at the user's word.
bool UserTime::eventFilter(QObject* watched, QEvent* event) {
  if ((event->type() != QEvent::Show && event->type() != QEvent::Hide) || event->spontaneous() ||
      !watched->isWidgetType())
    return false;
  auto* window = static_cast<QWidget*>(watched);
  if (!window->isWindow()) return false;
  std::erase_if(opening_, [&](const QPointer<QWidget>& w) { return !w || w == window; });
  if (event->type() == QEvent::Show) opening_.emplace_back(window);
  return false;
}

bool UserTime::opening(std::uint32_t window) const {
  return std::any_of(opening_.begin(), opening_.end(),
                     [&](const QPointer<QWidget>& w) { return w && w->internalWinId() == window; });
}

void UserTime::mapped(std::uint32_t window) {
  if (opening(window)) {
    std::erase_if(opening_, [&](const QPointer<QWidget>& w) { return !w || w->internalWinId() == window; });
  } else if (top_level_with_id(window)) {
    last_.reset();
  }
}

// Qt reads the event after this filter, and sets its clock by the time it then finds there.
bool UserTime::nativeEventFilter(const QByteArray& type, void* message, qintptr*) {
  if (type != "xcb_generic_event_t") return false;
  auto* event = static_cast<xcb_generic_event_t*>(message);
  switch (event->response_type & 0x7f) {
    case XCB_KEY_PRESS:
    case XCB_KEY_RELEASE:
    case XCB_BUTTON_PRESS:
    case XCB_BUTTON_RELEASE:
      // The same layout for all four.
      saw(static_cast<xcb_key_press_event_t*>(message)->time);
      break;
    case XCB_MOTION_NOTIFY:
      hold(static_cast<xcb_motion_notify_event_t*>(message)->time);
      break;
    case XCB_CLIENT_MESSAGE: {
      const auto* e = static_cast<xcb_client_message_event_t*>(message);
      if (e->type != wm_protocols_ || e->format != 32) break;
      const std::uint32_t time = e->data.data32[1];
      if (e->data.data32[0] == wm_take_focus_) {
        saw(time);
      } else if (e->data.data32[0] == wm_delete_window_) {
        if (time == XCB_CURRENT_TIME) last_.reset();
        else saw(time);
      }
      break;
    }
    case XCB_PROPERTY_NOTIFY: {
      auto* e = static_cast<xcb_property_notify_event_t*>(message);
      // The window manager gives a window it takes in a workspace of its own accord.
      if (e->atom == workspace_ && top_level_with_id(e->window) && !opening(e->window)) saw(e->time);
      else hold(e->time);
      break;
    }
    case XCB_ENTER_NOTIFY:
    case XCB_LEAVE_NOTIFY:
      hold(static_cast<xcb_enter_notify_event_t*>(message)->time);
      break;
    case XCB_MAP_NOTIFY:
      mapped(static_cast<xcb_map_notify_event_t*>(message)->window);
      break;
    case XCB_GE_GENERIC: {
      const auto* e = static_cast<xcb_ge_generic_event_t*>(message);
      if (input_opcode_ == 0 || e->extension != input_opcode_) break;
      std::uint32_t time = 0;
      auto* at = static_cast<char*>(message) + kXITimeAt;
      std::memcpy(&time, at, sizeof time);
      switch (e->event_type) {
        case kXIKeyPress:
        case kXIKeyRelease:
        case kXIButtonPress:
        case kXIButtonRelease:
        case kXITouchBegin:
        case kXITouchEnd:
          saw(time);
          break;
        case kXIMotion:
        case kXIEnter:
        case kXILeave:
        case kXIFocusIn:
        case kXIFocusOut:
        case kXITouchUpdate:
          hold(time);
          std::memcpy(at, &time, sizeof time);
          break;
        default:
          break;
      }
      break;
    }
    default:
      break;
  }
  return false;
}

}  // namespace qtui
