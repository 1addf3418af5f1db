#pragma once
// A chain of windows (a modal window and the windows below it, each the
// owner of the one above, down to the main or the start window) goes off the
// screen and comes back whole, and never hides where nothing brings it back.
// Some window managers minimise a dialog without its owner (icewm's task bar,
// metacity's window lists), or a window without the dialogs above it: a
// window would stay on the screen refusing every click and key, or a dialog
// would stand alone above its minimised owner, and no task bar might list
// it. So when any window of a chain becomes minimised, the program waits
// until the window manager has had its turn (icewm minimises a main window's
// dialogs along with it, one by one): a chain it minimised whole stays so
// until the user brings it back. The windows of the chain that it left on
// the screen are minimised too; one that the window manager will not
// minimise (a dialog without a minimise action) goes along with the lowest
// window, which every window manager minimises with its dialogs. Where the
// lowest one will not go either (the start window has no minimise action),
// the chain comes back at once. When one of them is restored, or shown
// again or activated while a modal window above it is minimised, or clicked,
// typed at or closed while that modal window is minimised or on another
// workspace, all come back on the workspace of the one that came back, the
// modal window on top and holding the keyboard. One that the window manager
// gives the keyboard while the modal window above it is in sight hands it to
// that one. A modal window that opens while windows below it are minimised
// brings them back with it: no window opens alone above a minimised owner,
// out of the user's reach. This holds for every modal window the program
// shows: its own, message boxes, file dialogs.
#include <QAbstractNativeEventFilter>
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <cstdint>
#include <vector>

namespace qtui {

class WmAnswers;

class MinimiseWithOwners : public QObject, public QAbstractNativeEventFilter {
 public:
  /// Watches every window of the application from now on; `answers` waits for the window manager's turn.
  explicit MinimiseWithOwners(WmAnswers& answers);
  ~MinimiseWithOwners() override;
  MinimiseWithOwners(const MinimiseWithOwners&) = delete;
  MinimiseWithOwners& operator=(const MinimiseWithOwners&) = delete;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  /// The user's clicks, keys and close requests, and the window manager's
  /// showings and activations, on the X server: Qt drops them unseen when the
  /// window is blocked by a modal window.
  bool nativeEventFilter(const QByteArray& type, void* message, qintptr* result) override;

 private:
  // What happened to a window below a modal window, or to the modal window.
  // Of two that wait together, the later in this order counts.
  enum class Cause { Restored, Activated, Shown, UserInput };
  // A window of a chain seen minimised, waiting for the window manager's answer.
  struct Settling {
    QPointer<QWidget> window;
    int ticket;
  };
  void after_wm_turn(QWidget& window);
  void settle(QWidget& window);
  void opening(QWidget& modal);
  void bring_back(QWidget& window, Cause cause);
  void user_acted_on(WId id, Cause cause);
  bool asked(const QWidget& window) const;
  bool settling(const QWidget& window) const;

  // The windows last seen minimised.
  std::vector<QPointer<QWidget>> minimised_;
  // Windows the window manager has been asked to minimise (or to take along
  // with the lowest window) and has neither minimised nor taken the focus
  // from yet.
  std::vector<QPointer<QWidget>> asked_;
  std::vector<Settling> settling_;
  int next_ticket_ = 0;
  WmAnswers& answers_;
  bool acting_ = false;  // a platform without a window manager answers at once
  bool input_pending_ = false;  // a click, key or activation of a blocked window waits to be dealt with
  Cause pending_cause_ = Cause::Activated;
  std::uint32_t wm_protocols_ = 0;
  std::uint32_t wm_delete_window_ = 0;
  std::uint8_t input_opcode_ = 0;
};

}  // namespace qtui
