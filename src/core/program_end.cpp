#include "core/program_end.h"

#include <vector>

#include "core/codepage.h"
#include "core/shown_lines.h"

namespace core {

namespace {
constexpr std::size_t kLinesKept = 5;
constexpr std::size_t kLineLength = 240;

// A character a message box can show: no control character of the code page,
// none of the five bytes it leaves undefined.
bool printable(unsigned char c) {
  if (c < 0x20 || c == 0x7F) return false;
  return c != 0x81 && c != 0x8D && c != 0x8F && c != 0x90 && c != 0x9D;
}

// One line as a message shows it, without the blanks at its ends.
std::string shown_line(std::string_view line) {
  std::string shown;
  for (const char c : name_from_disk(line)) {
    if (c == '\t') shown += ' ';
    else if (printable(static_cast<unsigned char>(c))) shown += c;
  }
  const std::size_t first = shown.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  shown = shown.substr(first, shown.find_last_not_of(' ') - first + 1);
  if (shown.size() > kLineLength) shown = shown.substr(0, kLineLength - 3) + "...";
  return shown;
}
}  // namespace

std::optional<std::string> Could_Not_Run_Reason(int exit_status, std::string_view written) {
  if (exit_status != Cannot_Run_Status && exit_status != Not_Found_Status) return std::nullopt;
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t i = 0; i <= written.size();) {
    const std::size_t brk = i < written.size() ? break_length(written, i) : 1;
    if (brk == 0) {
      ++i;
      continue;
    }
    std::string line = shown_line(written.substr(start, i - start));
    if (!line.empty()) lines.push_back(std::move(line));
    i += brk;
    start = i;
  }
  if (lines.empty()) return "exit status " + std::to_string(exit_status);
  std::string reason;
  for (std::size_t i = lines.size() > kLinesKept ? lines.size() - kLinesKept : 0; i < lines.size(); ++i) {
    if (!reason.empty()) reason += "\r\n";
    reason += lines[i];
  }
  return reason;
}

}  // namespace core
