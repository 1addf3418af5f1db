#include "qtui/scenario/scenario_desktop.h"

#include <QCoreApplication>
#include <QTimer>

namespace qtui {

forms::Answer ScenarioDesktop::show_message_box(const std::string& text, forms::MessageKind kind) {
  if (abandoned) return kind == forms::MessageKind::Ok ? forms::Answer::Ok : forms::Answer::No;
  return QtDesktop::show_message_box(text, kind);
}

void ScenarioDesktop::set_pointer(forms::Pointer p) {
  log.record_pointer(p);
  QtDesktop::set_pointer(p);
}

// A program the script makes end at once ends once the event loop has its
// turn, after the launch has returned.
forms::LaunchResult ScenarioDesktop::launch(const forms::LaunchRequest& request) {
  const forms::LaunchResult result = log.record_launch(request);
  if (!log.ended.empty())
    QTimer::singleShot(0, &context_, [this] {
      for (const auto& [ended_request, end] : log.take_ended()) program_ended(ended_request, end);
    });
  return result;
}

// Input waits as in a real pause; the time itself is not waited for.
void ScenarioDesktop::pause(double) { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); }

}  // namespace qtui
