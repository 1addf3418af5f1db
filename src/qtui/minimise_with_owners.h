#pragma once
// A modal window is never minimised alone, and never hides where nothing
// brings it back. Some window managers minimise a dialog without its owner
// (icewm's task bar, metacity's window lists); the owner would stay on the
// screen refusing every click and key, and no task bar might list the dialog.
// So when a modal window becomes minimised, the program waits until the
// window manager has had its turn (icewm minimises a main window's dialogs
// along with it, one by one): a chain it minimised whole stays so until the
// user brings it back. Windows below that it left on the screen (the owners,
// down to the main or the start window) are minimised too; where the window
// manager will not minimise one of them (the start window has no minimise
// action), the modal window comes back at once. When one of them is
// restored, or shown again or activated while a modal window above it is
// minimised, or clicked, typed at or closed while that modal window is
// minimised or on another workspace, or that modal window is restored, all
// come back on the workspace of the one that came back, the modal window
// above them and holding the keyboard. One that the window manager gives the
// keyboard while the modal window above it is in sight hands it to that one.
// This holds for every modal window the program shows: its own, message
// boxes, file dialogs.
#include <QAbstractNativeEventFilter>
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <vector>

namespace qtui {

class MinimiseWithOwners : public QObject, public QAbstractNativeEventFilter {
 public:
  /// Watches every window of the application from now on.
  MinimiseWithOwners();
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
  // A modal window seen minimised whose chain waits for the window manager's answer.
  struct Settling {
    QPointer<QWidget> modal;
    std::uint32_t asked_at;  // the sequence number of the question
  };
  static constexpr int kAnswerPatienceMs = 1000;
  void after_wm_turn(QWidget& modal);
  void settle_where(const std::function<bool(const Settling&)>& answered);
  void settle(QWidget& modal);
  void bring_back(QWidget& window, Cause cause);
  void user_acted_on(WId id, Cause cause);
  bool asked(const QWidget& window) const;
  bool settling(const QWidget& window) const;

  // The windows last seen minimised.
  std::vector<QPointer<QWidget>> minimised_;
  // Windows the window manager has been asked to minimise and has neither
  // minimised nor taken the focus from yet.
  std::vector<QPointer<QWidget>> asked_;
  std::vector<Settling> settling_;
  bool acting_ = false;  // a platform without a window manager answers at once
  bool input_pending_ = false;  // a click, key or activation of a blocked window waits to be dealt with
  Cause pending_cause_ = Cause::Activated;
  std::uint32_t wm_protocols_ = 0;
  std::uint32_t wm_delete_window_ = 0;
  std::uint8_t input_opcode_ = 0;
};

}  // namespace qtui
