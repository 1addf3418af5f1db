#include "qtui/scenario/user_events.h"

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

void UserMouse::double_click(QWidget& widget, QPoint at) {
  aim(widget, at);
  if (QWindow* window = top_window(widget)) QTest::mouseDClick(window, Qt::LeftButton, Qt::NoModifier, at_);
}

void UserMouse::press(QWidget& widget, QPoint at, Qt::MouseButton button) {
  aim(widget, at);
  if (QWindow* window = top_window(widget)) QTest::mousePress(window, button, Qt::NoModifier, at_);
}

void UserMouse::drag_to(QWidget& widget, QPoint at) {
  aim(widget, at);
  QWindow* window = top_window(widget);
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
  return static_cast<Qt::Key>(c.toUpper().unicode());
}

}  // namespace qtui
