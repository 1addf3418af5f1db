#pragma once
// The user's mouse and keyboard as the window system delivers them: mouse
// events go to the top-level window at a point, which hands them to whatever
// widget is there; keys go to the window that has the keyboard, and from it
// to its focused widget; the wheel turns over a widget.
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <Qt>

class QWindow;

namespace qtui {

/// Whether the point of the widget lies inside its top-level window, where a
/// user can reach it.
bool reachable(const QWidget& widget, QPoint at);

/// The mouse. A press may open a window with a loop of its own before the
/// button comes up again (a menu, a message box); whoever acts inside that
/// loop lets go of the button first, where it went down, as a person does.
///
/// A double click is two clicks in quick succession, and the window system
/// has both in hand before the program has handled the first. When the first
/// click opens a window with a loop of its own, the second arrives inside that
/// loop, on the window that was clicked, which the new window now blocks.
class UserMouse {
 public:
  void click(QWidget& widget, QPoint at, Qt::MouseButton button = Qt::LeftButton,
             Qt::KeyboardModifiers modifiers = Qt::NoModifier);
  void double_click(QWidget& widget, QPoint at);
  /// Delivers the second click of a double click whose first click is still
  /// being handled: whoever acts inside a loop that first click opened calls
  /// this first. Nothing when no second click is due.
  void second_click_arrives();
  /// The second click of a double click is lost: it went to a window that
  /// stands for one of the desktop's own, which this run does not show.
  void second_click_lost();
  void press(QWidget& widget, QPoint at, Qt::MouseButton button);
  /// Moves the mouse, with whatever buttons are down, and lets go of the left one there.
  void drag_to(QWidget& widget, QPoint at);
  /// Releases every button still held down.
  void let_go();

 private:
  void aim(QWidget& widget, QPoint at);
  /// One press and release of the left button on the window at a time (in ms).
  void press_and_release(QWindow& window, QPoint at, int timestamp);
  /// Whether a second click was due; it is no longer.
  bool take_due_second_click();
  QPointer<QWidget> widget_;
  QPoint at_;
  bool second_due_ = false;
  QPointer<QWindow> second_window_;
  QPoint second_at_;
  int second_time_ = 0;
};

/// Turns the wheel over a widget by a number of eighths of a degree (120 is
/// one notch; positive turns away from the user, scrolling up).
void wheel(QWidget& widget, QPoint at, int angle_delta);

/// One key pressed and released, with the text the platform gives it, to the
/// window that has the keyboard (else `fallback`).
void key_click(Qt::Key key, const QString& text, Qt::KeyboardModifiers modifiers, QWindow* fallback);

/// The Qt key of a character typed on the keyboard.
Qt::Key key_of_character(QChar c);

}  // namespace qtui
