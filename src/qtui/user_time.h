#pragma once
// A window that the user's key press or click opens carries the time of that
// press. Qt tells the window manager, when it shows or activates a window,
// the latest time it has read from the X server, and it reads times from
// events that are nobody's action: the change of a property (the window
// manager's word that the program has lost the keyboard, the program's own
// window properties), the pointer found inside a window that appears under
// it, the pointer passing over a window on its way to another program. The
// window manager compares the time it is told with the user's last action
// elsewhere: a window opened by F4 after the busy pause would take the
// keyboard from the program the user has turned to meanwhile, and the keys
// typed there would go into it. So Qt's clock follows the user: it moves
// with the user's keys and buttons in the program, and with the window
// manager's acts on the program's windows at the user's word (giving one the
// keyboard, showing one again from a task bar, moving one to another
// workspace, asking one to close); the other events do not move it past the
// user's last act. A window opened by F4 then carries the time of F4, and the
// window manager keeps the keyboard where the user is now; a window brought
// back from a task bar is activated at the time of that act. Where the window
// manager tells no time for an act (a task bar's showing again, a task list's
// Close without one), Qt's clock runs as its own until the user's next key or
// button in the program.
#include <QAbstractNativeEventFilter>
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <cstdint>
#include <optional>
#include <vector>

namespace qtui {

class UserTime : public QObject, public QAbstractNativeEventFilter {
 public:
  /// Watches the program's events on the X server from now on; nothing off X.
  UserTime();
  ~UserTime() override;
  UserTime(const UserTime&) = delete;
  UserTime& operator=(const UserTime&) = delete;

  /// Whether the user has pressed a key or a button in the program yet.
  bool used() const { return used_; }

  bool nativeEventFilter(const QByteArray& type, void* message, qintptr* result) override;

 protected:
  /// The program's showing and hiding of its windows, which are no acts of the window manager.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void saw(std::uint32_t time);
  void hold(std::uint32_t& time);
  bool opening(std::uint32_t window) const;
  void mapped(std::uint32_t window);

  // The time of the user's last act, by which Qt's clock is held; none before
  // the first, and none after an act of the window manager without a time.
  std::optional<std::uint32_t> last_;
  bool used_ = false;
  std::vector<QPointer<QWidget>> opening_;  // shown by the program, and not yet heard of as mapped
  std::uint32_t wm_protocols_ = 0;
  std::uint32_t wm_take_focus_ = 0;
  std::uint32_t wm_delete_window_ = 0;
  std::uint32_t workspace_ = 0;
  std::uint8_t input_opcode_ = 0;
};

}  // namespace qtui
