#include "core/meas_stats_file.h"

namespace core {

std::vector<std::string> Meas_Stats_Lines(const Meas_Readings& readings) {
  std::vector<std::string> lines;
  for (const std::string& reading : readings)
    if (!reading.empty()) lines.push_back(reading);
  return lines;
}

Meas_Readings Read_Meas_Stats_Lines(const std::vector<std::string>& lines) {
  Meas_Readings readings;
  for (std::size_t i = 0; i < readings.size() && i < lines.size(); ++i) readings[i] = lines[i];
  return readings;
}

}  // namespace core
