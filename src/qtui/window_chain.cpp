#include "qtui/window_chain.h"

#include <QApplication>
#include <QWindow>
#include <algorithm>

namespace qtui {

namespace {

QWidget* widget_of(const QWindow* handle) {
  if (!handle) return nullptr;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->windowHandle() == handle) return w;
  return nullptr;
}

}  // namespace

bool is_modal(const QWidget& window) { return window.windowModality() != Qt::NonModal; }

std::vector<QWidget*> owners_of(const QWidget& window) {
  std::vector<QWidget*> owners;
  const QWindow* handle = window.windowHandle();
  const QWindow* owner = handle ? handle->transientParent() : nullptr;
  for (qsizetype steps = QApplication::topLevelWidgets().size(); owner && steps > 0; --steps) {
    QWidget* w = widget_of(owner);
    if (w && w->isVisible()) owners.push_back(w);
    owner = owner->transientParent();
  }
  return owners;
}

// Of the shown modal windows that `window` is or stands below, the one with the most owners.
QWidget* modal_on_top_of(QWidget& window, std::vector<QWidget*>& owners) {
  QWidget* top = nullptr;
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (!w->isVisible() || !is_modal(*w)) continue;
    std::vector<QWidget*> below = owners_of(*w);
    if (w != &window && std::find(below.begin(), below.end(), &window) == below.end()) continue;
    if (!top || below.size() > owners.size()) {
      top = w;
      owners = std::move(below);
    }
  }
  return top;
}

// Only windows that Qt has made on the server have an id; asking any other
// for its id would make it there.
QWidget* top_level_with_id(WId id) {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->testAttribute(Qt::WA_WState_Created) && w->internalWinId() == id) return w;
  return nullptr;
}

}  // namespace qtui
