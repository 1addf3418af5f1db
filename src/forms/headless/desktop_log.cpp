/*
 * Decides the outcome of a pretended program start and keeps the queue of ended starts, which
 * take_ended hands out and empties.
 */
#include "forms/headless/desktop_log.h"

#include <filesystem>

namespace forms {

LaunchResult DesktopLog::record_launch(const LaunchRequest& request) {
  std::error_code ec;
  if (!request.working_dir.empty() && !std::filesystem::is_directory(request.working_dir, ec))
    return LaunchStatus::FolderNotFound;
  if (!std::filesystem::is_regular_file(request.program, ec)) return LaunchStatus::ProgramNotFound;
  // Checked before the start is logged, so a failed start never shows in launches; a path that
  // cannot be compared counts as no match.
  for (const auto& [program, reason] : unstartable)
    if (std::filesystem::equivalent(program, request.program, ec)) return {LaunchStatus::Failed, reason};
  launches.push_back(request);
  for (const auto& [program, end] : ending)
    if (std::filesystem::equivalent(program, request.program, ec)) ended.emplace_back(request, end);
  return LaunchStatus::Started;
}

std::vector<std::pair<LaunchRequest, ProgramEnd>> DesktopLog::take_ended() {
  std::vector<std::pair<LaunchRequest, ProgramEnd>> taken;
  // Swapping leaves ended empty, so each end is handed out only once.
  taken.swap(ended);
  return taken;
}

bool DesktopLog::record_activation(const std::string& title) {
  if (!open_windows.count(title)) return false;
  activated.push_back(title);
  return true;
}

}  // namespace forms
