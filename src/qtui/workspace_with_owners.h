#pragma once
// A modal window and the windows below it stay on one workspace. Some window
// managers move a dialog to another workspace without its owner (icewm): the
// owner would stay behind refusing every click and key, its dialog out of
// sight. So when one window of such a chain is moved to another workspace,
// the others follow it there. A chain moved onto the workspace the user is
// looking at comes back as from the task bar: its top window takes the
// keyboard, as the user would otherwise find the chain there refusing keys.
#include <QAbstractNativeEventFilter>
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace qtui {

class WmAnswers;

class WorkspaceWithOwners : public QAbstractNativeEventFilter {
 public:
  /// Watches every window of the application from now on; `answers` waits for the window manager's turn.
  explicit WorkspaceWithOwners(WmAnswers& answers);
  ~WorkspaceWithOwners() override;
  WorkspaceWithOwners(const WorkspaceWithOwners&) = delete;
  WorkspaceWithOwners& operator=(const WorkspaceWithOwners&) = delete;

  /// The window manager tells a window's workspace by a property of the window.
  bool nativeEventFilter(const QByteArray& type, void* message, qintptr* result) override;

 private:
  using Move = std::pair<QPointer<QWidget>, std::uint32_t>;
  void moved(QWidget& window);
  /// The workspace the window was last heard to be on, and from now on `workspace`.
  std::optional<std::uint32_t> heard(QWidget& window, std::uint32_t workspace);

  // The moves the program asked for and the window manager has not yet made:
  // a window that arrives where it was asked to go is not followed.
  std::vector<Move> asked_;
  std::vector<Move> heard_;  // each window's workspace as last heard
  WmAnswers& answers_;
  std::uint32_t workspace_atom_ = 0;
  QObject context_;  // owner of deferred calls, so none outlives the watcher
};

}  // namespace qtui
