/*
 * Turns a script's clicks, drags, wheel turns and keys into input the way a window system delivers
 * it: mouse events go to the top-level window, at the point mapped into that window's coordinates,
 * and keys go to the window holding the keyboard. UserMouse remembers the last widget and point it
 * aimed at, so let_go can release held buttons there. It holds back a double click's second half
 * until the first half has been handled, so a modal loop opened by the first click can take it
 * through second_click_arrives or drop it through second_click_lost. Timestamps come from QTest's
 * shared counter.
 */
#include "qtui/scenario/user_events.h"

#include <algorithm>

#include <QApplication>
#include <QWheelEvent>
#include <QWindow>
#include <QtTest/QTest>

namespace qtui {

namespace {
QWindow* top_window(const QWidget& widget) {
  const QWidget* top = widget.window();
  return top ? top->windowHandle() : nullptr;
}

QPoint in_window(const QWidget& widget, QPoint at) { return widget.mapTo(widget.window(), at); }
}  // namespace

// True only when the top-level window has a native window and the point, in that window's
// coordinates, lies inside it.
bool reachable(const QWidget& widget, QPoint at) {
  const QWidget* top = widget.window();
  return top && top->windowHandle() && top->rect().contains(in_window(widget, at));
}

void UserMouse::aim(QWidget& widget, QPoint at) {
  widget_ = &widget;
  at_ = in_window(widget, at);
}

void UserMouse::click(QWidget& widget, QPoint at, Qt::MouseButton button, Qt::KeyboardModifiers modifiers) {
  aim(widget, at);
  if (QWindow* window = top_window(widget)) QTest::mouseClick(window, button, modifiers, at_);
}

// Sends the press and the release with a chosen timestamp and keeps QTest's record of held buttons
// in step, so later QTest calls see the left button up.
void UserMouse::press_and_release(QWindow& window, QPoint at, int timestamp) {
  const QPointF global = window.mapToGlobal(QPointF(at));
  QTestPrivate::qtestMouseButtons.setFlag(Qt::LeftButton, true);
  qt_handleMouseEvent(&window, QPointF(at), global, QTestPrivate::qtestMouseButtons, Qt::LeftButton,
                      QEvent::MouseButtonPress, Qt::NoModifier, timestamp);
  QTestPrivate::qtestMouseButtons.setFlag(Qt::LeftButton, false);
  qt_handleMouseEvent(&window, QPointF(at), global, QTestPrivate::qtestMouseButtons, Qt::LeftButton,
                      QEvent::MouseButtonRelease, Qt::NoModifier, timestamp);
}

// The events go in one by one, each handled before the next, as QTest sends
// them; the second click carries a time within the double-click interval.
void UserMouse::double_click(QWidget& widget, QPoint at) {
  aim(widget, at);
  QWindow* window = top_window(widget);
  if (!window) return;
  // With the counter at 100, the first click carries 101 and the second carries 102, well inside
  // the double-click interval.
  const int first_time = ++QTest::lastMouseTimestamp;
  second_due_ = true;
  second_window_ = window;
  second_at_ = at_;
  second_time_ = first_time + 1;
  QTest::lastMouseTimestamp = second_time_;
  press_and_release(*window, at_, first_time);
  // If the first click opened a modal window, its hook has already delivered the second click from
  // inside that loop, and this call does nothing.
  second_click_arrives();
}

bool UserMouse::take_due_second_click() {
  if (!second_due_) return false;
  second_due_ = false;
  // Later clicks are clicks of their own.
  QTest::lastMouseTimestamp = std::max(QTest::lastMouseTimestamp, second_time_ + QTest::mouseDoubleClickInterval);
  return true;
}

void UserMouse::second_click_arrives() {
  if (!take_due_second_click()) return;
  // A window that the first click closed takes no click.
  if (second_window_ && second_window_->isVisible()) press_and_release(*second_window_, second_at_, second_time_);
}

void UserMouse::second_click_lost() { take_due_second_click(); }

void UserMouse::press(QWidget& widget, QPoint at, Qt::MouseButton button) {
  aim(widget, at);
  if (QWindow* window = top_window(widget)) QTest::mousePress(window, button, Qt::NoModifier, at_);
}

void UserMouse::drag_to(QWidget& widget, QPoint at) {
  aim(widget, at);
  QWindow* window = top_window(widget);
  // Only a button held since an earlier press is dragged and released; otherwise the move is
  // dropped.
  if (!window || !(QGuiApplication::mouseButtons() & Qt::LeftButton)) return;
  QTest::mouseMove(window, at_);
  QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, at_);
}

void UserMouse::let_go() {
  const Qt::MouseButtons held = QGuiApplication::mouseButtons();
  QWindow* window = widget_ ? top_window(*widget_) : nullptr;
  if (!window) return;
  for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton})
    if (held & button) QTest::mouseRelease(window, button, Qt::NoModifier, at_);
}

void wheel(QWidget& widget, QPoint at, int angle_delta) {
  QWheelEvent event(QPointF(at), QPointF(widget.mapToGlobal(at)), QPoint(), QPoint(0, angle_delta), Qt::NoButton,
                    Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(&widget, &event);
  // Lets the scroll the event caused run before returning.
  QApplication::processEvents();
}

void key_click(Qt::Key key, const QString& text, Qt::KeyboardModifiers modifiers, QWindow* fallback) {
  QWindow* window = QGuiApplication::focusWindow();
  if (!window) window = fallback;
  if (!window) return;
  QTest::sendKeyEvent(QTest::Click, window, key, text, modifiers);
}

Qt::Key key_of_character(QChar c) {
  switch (c.unicode()) {
    case '\r': return Qt::Key_Return;
    case '\t': return Qt::Key_Tab;
    case '\b': return Qt::Key_Backspace;
    case 27: return Qt::Key_Escape;
    default: break;
  }
  if (c.unicode() < 32) return Qt::Key_unknown;
  // Qt's key codes for letters and digits equal their upper-case characters, so 'a' gives
  // Qt::Key_A.
  return static_cast<Qt::Key>(c.toUpper().unicode());
}

}  // namespace qtui
