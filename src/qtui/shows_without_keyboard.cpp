#include "qtui/shows_without_keyboard.h"

#include <xcb/xcb.h>

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWindow>
#include <algorithm>


#include "qtui/user_time.h"
#include "qtui/window_chain.h"
#include "qtui/window_manager.h"
#include "qtui/wm_answers.h"

namespace qtui {

namespace {

bool takes_no_keyboard(const QWidget& window) {
  const QWindow* handle = window.windowHandle();
  return handle && handle->flags().testFlag(Qt::WindowDoesNotAcceptFocus);
}

}  // namespace

ShowsWithoutKeyboard::ShowsWithoutKeyboard(WmAnswers& answers, const UserTime& user_time)
    : answers_(answers), user_time_(user_time) {
  QCoreApplication* application = QCoreApplication::instance();
  if (!application || window_manager::atom_named("_NET_ACTIVE_WINDOW") == 0) return;
  application->installEventFilter(this);
  application->installNativeEventFilter(this);
}

ShowsWithoutKeyboard::~ShowsWithoutKeyboard() {
  if (QCoreApplication* application = QCoreApplication::instance()) {
    application->removeNativeEventFilter(this);
    application->removeEventFilter(this);
  }
}

bool ShowsWithoutKeyboard::held(const QWidget& window) const {
  return std::any_of(held_.begin(), held_.end(), [&](const QPointer<QWidget>& w) { return w == &window; });
}

// A window is shown by the program before the window manager maps it; its
// platform window exists by then. Its WM_HINTS go with the flag.
bool ShowsWithoutKeyboard::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::Show || event->spontaneous() || !watched->isWidgetType()) return false;
  auto* window = static_cast<QWidget*>(watched);
  QWindow* handle = window->windowHandle();
  const Qt::WindowType kind = window->windowType();
  if (!window->isWindow() || (kind != Qt::Window && kind != Qt::Dialog) || !handle || held(*window) ||
      takes_no_keyboard(*window) || !user_time_.used() || !another_program_active())
    return false;
  std::erase_if(held_, [](const QPointer<QWidget>& w) { return !w; });
  held_.emplace_back(window);
  handle->setFlag(Qt::WindowDoesNotAcceptFocus, true);
  return false;
}

// Qt asks for the activation of a modal window when it hears of its mapping;
// the window manager deals with that before it answers a later question.
bool ShowsWithoutKeyboard::nativeEventFilter(const QByteArray& type, void* message, qintptr*) {
  if (type != "xcb_generic_event_t" || held_.empty()) return false;
  const auto* event = static_cast<const xcb_generic_event_t*>(message);
  if ((event->response_type & 0x7f) != XCB_MAP_NOTIFY) return false;
  const xcb_window_t id = static_cast<const xcb_map_notify_event_t*>(message)->window;
  for (const QPointer<QWidget>& w : held_) {
    if (!w || w->internalWinId() != id) continue;
    QTimer::singleShot(0, this, [this, target = w] {
      if (target) answers_.after_answer(*target, [this, target] {
        if (target) release(*target);
      });
    });
  }
  return false;
}

void ShowsWithoutKeyboard::release(QWidget& window) {

  std::erase_if(held_, [&](const QPointer<QWidget>& w) { return !w || w == &window; });
  if (QWindow* handle = window.windowHandle()) handle->setFlag(Qt::WindowDoesNotAcceptFocus, false);
}

// The window manager's active window is another program's: not one of the
// program's own, and not none (then nobody's keyboard is taken). A window
// manager may go on naming a window that has gone.
bool another_program_active() {
  const std::optional<std::uint32_t> active = window_manager::active_window();
  return active && *active != XCB_WINDOW_NONE && !top_level_with_id(*active) && window_manager::shown(*active);
}

void ask_keyboard(QWidget& window) {
  if (!takes_no_keyboard(window)) window.activateWindow();
}

}  // namespace qtui
