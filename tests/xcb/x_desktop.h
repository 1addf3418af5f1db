#pragma once
// Helpers of the tests that run on a real X server under a window manager:
// waiting for the window manager, and acting from outside the program as the
// X server's own input does (xdotool).
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QStringList>
#include <QThread>
#include <QWidget>
#include <functional>

namespace x_desktop {

/// Lets the program and the window manager run for a while.
inline void settle(int ms = 100) {
  QElapsedTimer timer;
  timer.start();
  do {
    QApplication::processEvents();
    QThread::msleep(5);
  } while (timer.elapsed() < ms);
}

/// Runs the program's events until `done` holds (true) or the time is up (false).
inline bool wait_until(const std::function<bool()>& done, int ms = 3000) {
  QElapsedTimer timer;
  timer.start();
  while (!done()) {
    if (timer.elapsed() > ms) return false;
    QApplication::processEvents();
    QThread::msleep(5);
  }
  return true;
}

/// Runs xdotool with the arguments; false when it failed.
inline bool xdotool(const QStringList& args) { return QProcess::execute(QStringLiteral("xdotool"), args) == 0; }

/// Rests the pointer over the middle of a widget, as the user's mouse does.
inline void point_at(const QWidget& widget) {
  const QPoint at = widget.mapToGlobal(widget.rect().center());
  EXPECT_TRUE(xdotool({QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(at.x()),
                       QString::number(at.y())}));
  settle(50);
}

/// One notch of the wheel, down (toward the user) or up, wherever the pointer is.
inline void turn_wheel(bool down = true) {
  EXPECT_TRUE(xdotool({QStringLiteral("click"), down ? QStringLiteral("5") : QStringLiteral("4")}));
  settle(150);
}

}  // namespace x_desktop
