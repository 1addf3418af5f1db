#include "core/meas_stats_file.h"

#include "core/line_text.h"

namespace core {

std::vector<std::string> Meas_Stats_Lines(const Meas_Readings& readings) {
  std::vector<std::string> lines;
  for (const std::string& reading : readings)
    if (!reading.empty()) lines.push_back(reading);
  return lines;
}

// Only the lines that find a box are cut out, however long the file is.
Meas_Readings Read_Meas_Stats_File(std::string_view bytes) {
  Meas_Readings readings;
  std::size_t pos = 0;
  for (std::string& box : readings) {
    if (pos >= bytes.size()) break;
    Next_Line line = read_line_at(bytes, pos);
    box = std::move(line.text);
    pos = line.next;
  }
  return readings;
}

}  // namespace core
