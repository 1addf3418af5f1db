#include "qtui/workspace_with_owners.h"

#include <xcb/xcb.h>

#include <QCoreApplication>
#include <QTimer>
#include <algorithm>
#include <optional>

#include "qtui/shows_without_keyboard.h"
#include "qtui/window_chain.h"
#include "qtui/window_manager.h"
#include "qtui/wm_answers.h"

namespace qtui {

namespace wm = window_manager;

WorkspaceWithOwners::WorkspaceWithOwners(WmAnswers& answers) : answers_(answers) {
  workspace_atom_ = wm::atom_named("_NET_WM_DESKTOP");
  if (QCoreApplication* application = QCoreApplication::instance(); application && workspace_atom_ != 0)
    application->installNativeEventFilter(this);
}

WorkspaceWithOwners::~WorkspaceWithOwners() {
  if (QCoreApplication* application = QCoreApplication::instance()) application->removeNativeEventFilter(this);
}

// Dealt with once Qt has done with the event: the window's workspace is read
// from the server then, as it stands.
bool WorkspaceWithOwners::nativeEventFilter(const QByteArray& type, void* message, qintptr*) {
  if (type != "xcb_generic_event_t") return false;
  const auto* event = static_cast<const xcb_generic_event_t*>(message);
  if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY) return false;
  const auto* e = static_cast<const xcb_property_notify_event_t*>(message);
  if (e->atom != workspace_atom_ || e->state != XCB_PROPERTY_NEW_VALUE) return false;
  if (QWidget* window = top_level_with_id(e->window))
    QTimer::singleShot(0, &context_, [this, target = QPointer<QWidget>(window)] {
      if (target && target->isVisible()) moved(*target);
    });
  return false;
}

std::optional<std::uint32_t> WorkspaceWithOwners::heard(QWidget& window, std::uint32_t workspace) {
  std::erase_if(heard_, [](const Move& w) { return !w.first; });
  const auto it = std::find_if(heard_.begin(), heard_.end(), [&](const Move& w) { return w.first == &window; });
  if (it == heard_.end()) {
    heard_.emplace_back(&window, workspace);
    return std::nullopt;
  }
  return std::exchange(it->second, workspace);
}

void WorkspaceWithOwners::moved(QWidget& window) {
  const std::optional<std::uint32_t> workspace = wm::workspace_of(window);
  if (!workspace) return;
  // The window manager names the workspace of a window it takes in: no move.
  const std::optional<std::uint32_t> before = heard(window, *workspace);
  std::erase_if(asked_, [](const Move& move) { return !move.first || !move.first->isVisible(); });
  const auto mine = std::find_if(asked_.begin(), asked_.end(), [&](const Move& move) {
    return move.first == &window && move.second == *workspace;
  });
  if (mine != asked_.end()) {
    asked_.erase(mine);
    return;
  }
  // A window on every workspace is seen wherever the rest are.
  if (*workspace == wm::kEveryWorkspace) return;
  std::vector<QWidget*> chain;
  QWidget* top = modal_on_top_of(window, chain);
  if (!top) return;
  chain.push_back(top);
  for (QWidget* w : chain) {
    if (w == &window) continue;
    const std::optional<std::uint32_t> its = wm::workspace_of(*w);
    if (!its || *its == *workspace || *its == wm::kEveryWorkspace) continue;
    wm::ask_workspace(*w, *workspace);
    asked_.emplace_back(w, *workspace);
  }
  if (!before || *before == *workspace || wm::current_workspace() != workspace) return;
  // Once the window manager has moved the rest, the top window takes the keyboard.
  answers_.after_answer(*top, [target = QPointer<QWidget>(top)] {
    if (target && target->isVisible() && !target->isMinimized()) ask_keyboard(*target);
  });
}

}  // namespace qtui
