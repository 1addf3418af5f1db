#pragma once
// A window that the program shows while the user works in another program
// comes up without the keyboard: it waits on the screen until the user comes
// back to it. The user may turn to another program during the busy pause
// after F4, and the message comes after it. The window carries the time of
// the user's action (UserTime), by which a window manager keeps the keyboard
// where the user is; but Qt asks the window manager to activate every modal
// window it maps, and a window manager may take any such request for the
// user's (openbox does): the keys the user types in the other program would
// go into the message, and Return would answer it. So a window shown while
// the window manager's active window is another program's takes no keyboard
// (WM_HINTS) until the window manager has dealt with its mapping and with
// Qt's request; then it takes it again, and a click on it gives it the
// keyboard, as on any window. Before the user's first input the program's
// windows are left to the window manager, as any program's first window: the
// user has just started it, from wherever.
#include <QAbstractNativeEventFilter>
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <vector>

namespace qtui {

class UserTime;
class WmAnswers;

class ShowsWithoutKeyboard : public QObject, public QAbstractNativeEventFilter {
 public:
  /// Watches every window of the application from now on; `answers` waits
  /// for the window manager's turn, `user_time` tells whether the user has
  /// used the program yet.
  ShowsWithoutKeyboard(WmAnswers& answers, const UserTime& user_time);
  ~ShowsWithoutKeyboard() override;
  ShowsWithoutKeyboard(const ShowsWithoutKeyboard&) = delete;
  ShowsWithoutKeyboard& operator=(const ShowsWithoutKeyboard&) = delete;

  /// Whether the window is showing without the keyboard now.
  bool held(const QWidget& window) const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  /// The window manager's mapping of a window that shows without the keyboard.
  bool nativeEventFilter(const QByteArray& type, void* message, qintptr* result) override;

 private:
  void release(QWidget& window);

  std::vector<QPointer<QWidget>> held_;
  WmAnswers& answers_;
  const UserTime& user_time_;
};

/// Asks the window manager to give a window of the program the keyboard,
/// unless it shows without the keyboard now.
void ask_keyboard(QWidget& window);

/// Whether the window manager's active window is another program's, in sight.
bool another_program_active();

}  // namespace qtui
