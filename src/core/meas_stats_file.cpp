/*
 * Saves the reading boxes as the texts of their non-empty boxes, and fills the boxes back one line
 * per box. Lines that find no box are counted for the left-out message.
 */
#include "core/meas_stats_file.h"

namespace core {

std::vector<std::string> Meas_Stats_Lines(const Meas_Readings& readings) {
  std::vector<std::string> lines;
  for (const std::string& reading : readings)
    if (!reading.empty()) lines.push_back(reading);
  return lines;
}

bool Meas_Stats_List::Take(std::string line) {
  if (lines_ < readings_.size()) {
    readings_[lines_++] = std::move(line);
    return true;
  }
  // Blank lines past the last box are not counted, so empty lines at the end of a file raise no
  // message.
  if (!line.empty()) ++left_out_;
  return false;
}

std::string Meas_Stats_Left_Out_Message(const std::string& name, std::size_t left_out) {
  const std::string count = std::to_string(left_out);
  return "Only the first " + std::to_string(kMeas_Boxes) + " lines of " + name + " fit in the reading boxes: " +
         count + (left_out == 1 ? " reading after them was left out." : " readings after them were left out.");
}

}  // namespace core
