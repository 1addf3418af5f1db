#include "qtui/close_requests.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <algorithm>
#include <utility>

namespace qtui {

CloseRequests::CloseRequests() {
  if (QCoreApplication* application = QCoreApplication::instance()) application->installEventFilter(this);
}

CloseRequests::~CloseRequests() {
  if (QCoreApplication* application = QCoreApplication::instance()) application->removeEventFilter(this);
}

// The window system's request comes to the platform window as a spontaneous
// close event. It is passed on from here, so that the program knows when its
// window has decided it; one that comes meanwhile is refused.
bool CloseRequests::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::Close || !event->spontaneous() || event == passing_ || !watched->isWindowType())
    return false;
  auto* window = static_cast<QWindow*>(watched);
  if (std::find(deciding_.begin(), deciding_.end(), window) != deciding_.end()) {
    event->ignore();
    return true;
  }
  deciding_.push_back(window);
  const QEvent* const outer = std::exchange(passing_, event);
  QCoreApplication::sendEvent(watched, event);
  passing_ = outer;
  deciding_.pop_back();  // requests nest: the one decided now is the latest
  return true;
}

}  // namespace qtui
