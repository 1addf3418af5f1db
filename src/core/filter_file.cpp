/*
 * Writes the filter file as one list index per line and reads it back. Non-negative indexes get a
 * leading blank and every index a trailing one: 3 becomes " 3 " and -1 becomes "-1 ". Reading
 * accepts a whole number within the bound, rounds it to an int, and gives nullopt for any other
 * line.
 */
#include "core/filter_file.h"

#include <cmath>

#include "core/number_text.h"

namespace core {

namespace {
// No list has more than a few dozen items; anything this far out names none.
constexpr double kIndex_Bound = 1e6;
}  // namespace

std::vector<std::string> Filter_File_Lines(const Filter_Indexes& indexes) {
  std::vector<std::string> lines;
  lines.reserve(indexes.size());
  for (int index : indexes) lines.push_back((index < 0 ? "" : " ") + std::to_string(index) + " ");
  return lines;
}

std::optional<int> Filter_Line_Index(std::string_view line) {
  const std::optional<double> number = Whole_Number(line);
  // The bound keeps the int conversion from overflowing; within it, 2.5 gives 2 and 3.5 gives 4
  // under the default rounding mode.
  if (!number || std::fabs(*number) > kIndex_Bound) return std::nullopt;
  // Halves go to the even neighbour, as the desktop rounds.
  return static_cast<int>(std::nearbyint(*number));
}

std::optional<std::array<std::optional<int>, Filter_List_Count>> Read_Filter_Lines(
    const std::vector<std::string>& lines) {
  // A file shorter than the list count is refused whole; lines beyond it are not read.
  if (lines.size() < static_cast<std::size_t>(Filter_List_Count)) return std::nullopt;
  std::array<std::optional<int>, Filter_List_Count> indexes;
  for (std::size_t i = 0; i < indexes.size(); ++i) indexes[i] = Filter_Line_Index(lines[i]);
  return indexes;
}

Question_Mark_Reach Filter_Question_Marks(const std::vector<std::string>& lines, const std::vector<int>& marked) {
  return Question_Marks_Reach(lines, marked, [](const std::vector<std::string>& read) {
    std::vector<std::string> indexes;
    if (const auto taken = Read_Filter_Lines(read))
      for (const std::optional<int>& index : *taken) indexes.push_back(index ? std::to_string(*index) : "none");
    return indexes;
  });
}

}  // namespace core
