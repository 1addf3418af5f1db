#include "qtui/scenario/scenario_desktop.h"

#include <QCoreApplication>

namespace qtui {

forms::Answer ScenarioDesktop::show_message_box(const std::string& text, forms::MessageKind kind) {
  if (abandoned) return kind == forms::MessageKind::Ok ? forms::Answer::Ok : forms::Answer::No;
  return QtDesktop::show_message_box(text, kind);
}

void ScenarioDesktop::set_pointer(forms::Pointer p) {
  log.record_pointer(p);
  QtDesktop::set_pointer(p);
}

// Input waits as in a real pause; the time itself is not waited for.
void ScenarioDesktop::pause(double) { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); }

}  // namespace qtui
