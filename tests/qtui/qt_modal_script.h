#pragma once
// Drives modal windows as a person does: each window that opens modally gets
// the next step of the script, run from inside the window's own event loop
// once that loop is running. A window that a step leaves open, and one that
// opens with no step left, fails the test and is closed, so no test can hang
// in a nested loop.
#include <gtest/gtest.h>

#include <QTimer>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "forms/application.h"
#include "forms/form.h"
#include "qtui/qt_desktop.h"

namespace qtui_test {

class ModalScript {
 public:
  using Step = std::function<void(forms::Form&)>;

  ModalScript(qtui::QtDesktop& desktop, forms::Application& app) : desktop_(desktop), app_(app) {
    desktop_.test_hooks.modal_shown = [this](forms::Form& form) { shown(form); };
  }
  ~ModalScript() { desktop_.test_hooks.modal_shown = nullptr; }
  ModalScript(const ModalScript&) = delete;
  ModalScript& operator=(const ModalScript&) = delete;

  void then(Step step) { steps_.push_back(std::move(step)); }
  /// The names of the windows that opened modally, in order.
  const std::vector<std::string>& opened() const { return opened_; }
  bool finished() const { return steps_.empty(); }

 private:
  void shown(forms::Form& form) {
    opened_.push_back(form.name());
    forms::Form* target = &form;
    QTimer::singleShot(0, &context_, [this, target] {
      if (!app_.is_loaded(*target)) return;
      if (steps_.empty()) {
        ADD_FAILURE() << "unexpected modal window " << target->name();
      } else {
        Step step = std::move(steps_.front());
        steps_.pop_front();
        step(*target);
      }
      if (app_.is_loaded(*target) && target->visible() && target->modal()) {
        ADD_FAILURE() << "modal window " << target->name() << " left open";
        app_.unload(*target);
      }
    });
  }

  qtui::QtDesktop& desktop_;
  forms::Application& app_;
  std::deque<Step> steps_;
  std::vector<std::string> opened_;
  QObject context_;
};

}  // namespace qtui_test
