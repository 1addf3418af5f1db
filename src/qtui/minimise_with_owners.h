#pragma once
// A modal window is never minimised alone. Some window managers minimise a
// dialog without its owner (icewm's task bar, metacity); the owner would stay
// on the screen refusing every click and key, and nothing might bring the
// dialog back. So when a modal window becomes minimised, the windows below
// it (its owners, down to the main or the start window) are minimised with
// it; when one of them is restored or activated while a modal window above
// it is minimised, or that modal window is restored, all come back, the
// modal window above them and holding the keyboard. This holds for every
// modal window the program shows: its own, message boxes, file dialogs.
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <vector>

namespace qtui {

class MinimiseWithOwners : public QObject {
 public:
  /// Watches every window of the application from now on.
  MinimiseWithOwners();
  ~MinimiseWithOwners() override;
  MinimiseWithOwners(const MinimiseWithOwners&) = delete;
  MinimiseWithOwners& operator=(const MinimiseWithOwners&) = delete;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void minimise_owners(QWidget& modal);
  void bring_back(QWidget& window, bool restored);
  bool asked(const QWidget& window) const;

  // Windows the window manager has been asked to minimise and has not yet minimised.
  std::vector<QPointer<QWidget>> asked_;
  bool acting_ = false;  // a platform without a window manager answers at once
};

}  // namespace qtui
