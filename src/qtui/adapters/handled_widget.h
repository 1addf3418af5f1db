#pragma once
// A widget that tells its adapter while Qt is inside its own handling of an
// event (a key it edits with, a click that moves its current row, a wheel turn
// that scrolls it). Qt emits the signals the adapters answer from deep inside
// that handling; a model that changed the widget's text or rows there would
// pull the ground from under Qt. While the widget is handling an event the
// adapter keeps the model's changes, and shows them the moment Qt returns.
#include <QAbstractScrollArea>
#include <QEvent>
#include <QPointer>
#include <concepts>
#include <utility>

#include "qtui/adapters/control_adapter.h"

namespace qtui {

template <class Base>
class HandledEvents : public Base {
 public:
  template <class... Args>
  explicit HandledEvents(ControlAdapter& adapter, Args&&... args)
      : Base(std::forward<Args>(args)...), adapter_(&adapter) {}

 protected:
  bool event(QEvent* event) override {
    const ControlAdapter::Handling handling(adapter_);
    return Base::event(event);
  }

  QPointer<ControlAdapter> adapter_;
};

template <class Base>
class Handled : public HandledEvents<Base> {
 public:
  using HandledEvents<Base>::HandledEvents;
};

/// A scroll area handles the events of its viewport (clicks, drops, wheel turns) too.
template <class Base>
  requires std::derived_from<Base, QAbstractScrollArea>
class Handled<Base> : public HandledEvents<Base> {
 public:
  using HandledEvents<Base>::HandledEvents;

 protected:
  bool viewportEvent(QEvent* event) override {
    const ControlAdapter::Handling handling(this->adapter_);
    return Base::viewportEvent(event);
  }
};

}  // namespace qtui
