#include "forms/headless/headless_desktop.h"

#include <stdexcept>
#include <utility>

#include "forms/program_start.h"

namespace forms {

HeadlessDesktop::HeadlessDesktop() = default;

Answer HeadlessDesktop::show_message_box(const std::string& text, MessageKind kind) {
  if (!driver_) throw std::logic_error("message box without a driver: " + text);
  Answer a = driver_->on_message_box(text, kind);
  messages.push_back({text, kind, a});
  return a;
}

FileDialogResult HeadlessDesktop::show_file_dialog(const FileDialogRequest& request) {
  dialogs.push_back(request);
  if (!driver_) throw std::logic_error("file dialog without a driver");
  return driver_->on_file_dialog(request);
}

void HeadlessDesktop::run_modal(Form& form) {
  if (!driver_) throw std::logic_error("modal window without a driver");
  driver_->on_run_modal(form);
}

// What another program does meanwhile comes first; one start told of may
// lead to another start, which waits for the next turn.
void HeadlessDesktop::do_events() {
  if (at_do_events) {
    const std::function<void()> run = std::move(at_do_events);
    at_do_events = nullptr;
    run();
  }
  for (const auto& [request, end] : take_ended()) tell_program_end(request, end);
}

}  // namespace forms
