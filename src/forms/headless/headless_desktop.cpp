#include "forms/headless/headless_desktop.h"

#include <filesystem>
#include <stdexcept>

namespace forms {

HeadlessDesktop::HeadlessDesktop() = default;

Answer HeadlessDesktop::message_box(const std::string& text, MessageKind kind) {
  if (!driver_) throw std::logic_error("message box without a driver: " + text);
  Answer a = driver_->on_message_box(text, kind);
  messages.push_back({text, kind, a});
  return a;
}

FileDialogResult HeadlessDesktop::file_dialog(const FileDialogRequest& request) {
  dialogs.push_back(request);
  if (!driver_) throw std::logic_error("file dialog without a driver");
  return driver_->on_file_dialog(request);
}

LaunchStatus HeadlessDesktop::launch(const LaunchRequest& request) {
  std::error_code ec;
  if (!request.working_dir.empty() && !std::filesystem::is_directory(request.working_dir, ec))
    return LaunchStatus::FolderNotFound;
  if (!std::filesystem::is_regular_file(request.program, ec)) return LaunchStatus::ProgramNotFound;
  launches.push_back(request);
  return LaunchStatus::Started;
}

bool HeadlessDesktop::activate_window(const std::string& title) {
  if (!open_windows.count(title)) return false;
  activated.push_back(title);
  return true;
}

void HeadlessDesktop::run_modal(Form& form) {
  if (!driver_) throw std::logic_error("modal window without a driver");
  driver_->on_run_modal(form);
}

}  // namespace forms
