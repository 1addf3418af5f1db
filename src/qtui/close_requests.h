#pragma once
// A close request from the window system (the close box, Alt+F4, a task
// list's Close, a logout) is decided whole before the next one for the same
// window. Deciding may take a while: the main window asks "Exit Quandor ?"
// and waits for the answer in a nested event loop, and a task list closing
// several windows sends the question's Close and the main window's at once.
// Qt takes a second request for a window still deciding its first as already
// granted and takes the window off the screen, while the program keeps it
// (the first request is being refused): the program would run on without a
// window. Such a request is refused: the first one's answer stands.
#include <QObject>
#include <QPointer>
#include <QWindow>
#include <vector>

class QEvent;

namespace qtui {

class CloseRequests : public QObject {
 public:
  /// Watches every window of the application from now on.
  CloseRequests();
  ~CloseRequests() override;
  CloseRequests(const CloseRequests&) = delete;
  CloseRequests& operator=(const CloseRequests&) = delete;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::vector<QPointer<QWindow>> deciding_;  // windows whose close request is being decided, the latest last
  const QEvent* passing_ = nullptr;       // the request passed on to its window now
};

}  // namespace qtui
