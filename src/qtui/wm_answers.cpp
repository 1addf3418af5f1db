/*
 * Runs a callback once the window manager has answered a question about a window: after_answer
 * asks it and files a Waiting entry under a fresh ticket, and both the native event filter, on
 * seeing the answer, and a timer schedule answered for that ticket. The first of them to run takes
 * the entry; any later one finds none.
 */
#include "qtui/wm_answers.h"

#include <xcb/xcb.h>

#include <QCoreApplication>
#include <QTimer>
#include <algorithm>

#include "qtui/window_manager.h"

namespace qtui {

WmAnswers::WmAnswers() {
  if (QCoreApplication* application = QCoreApplication::instance()) application->installNativeEventFilter(this);
}

WmAnswers::~WmAnswers() {
  if (QCoreApplication* application = QCoreApplication::instance()) application->removeNativeEventFilter(this);
}

void WmAnswers::after_answer(QWidget& window, std::function<void()> then) {
  const int ticket = ++next_ticket_;
  const std::optional<std::uint32_t> asked_at = window_manager::ask_answer(window);
  waiting_.push_back({ticket, &window, window.internalWinId(), asked_at.value_or(0), std::move(then)});
  QTimer::singleShot(asked_at ? kPatienceMs : 0, this, [this, ticket] { answered(ticket); });
}

// The answer is the window manager's own ConfigureNotify for the window, the
// first whose sequence number is not below the question's. It is dealt with
// once Qt has taken in what came before it.
bool WmAnswers::nativeEventFilter(const QByteArray& type, void* message, qintptr*) {
  if (type != "xcb_generic_event_t") return false;
  const auto* event = static_cast<const xcb_generic_event_t*>(message);
  // Bit 0x80 marks an event sent by a client, as the window manager's answer is; the server's own
  // ConfigureNotify for the window lacks it.
  if ((event->response_type & 0x7f) != XCB_CONFIGURE_NOTIFY || !(event->response_type & 0x80)) return false;
  const auto* e = static_cast<const xcb_configure_notify_event_t*>(message);
  const std::uint32_t sequence = event->full_sequence;
  // The signed difference holds across wraparound: asked at 0xFFFFFFF0, an event numbered 5 gives
  // 21 and counts.
  for (const Waiting& w : waiting_)
    if (w.id == e->window && static_cast<std::int32_t>(sequence - w.asked_at) >= 0)
      QTimer::singleShot(0, this, [this, ticket = w.ticket] { answered(ticket); });
  return false;
}

void WmAnswers::answered(int ticket) {
  const auto it = std::find_if(waiting_.begin(), waiting_.end(), [&](const Waiting& w) { return w.ticket == ticket; });
  if (it == waiting_.end()) return;
  const QPointer<QWidget> window = it->window;
  const std::function<void()> then = std::move(it->then);
  // The entry is erased before the callback runs, so a callback may call after_answer again.
  waiting_.erase(it);
  if (window) then();
}

}  // namespace qtui
