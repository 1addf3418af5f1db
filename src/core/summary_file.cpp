#include "core/summary_file.h"

#include "core/field_buffer.h"
#include "core/uncert_file.h"

namespace core {

namespace {
// Line 46 of the tagged layout: k, effective degrees of freedom, expanded
// uncertainty, its units.
constexpr std::size_t kResultsLine = 46;
constexpr std::size_t kOldKLine = 188;
constexpr std::size_t kOldExpandedLine = 189;

std::string Joined(const std::array<std::string, 7>& fields) { return Join_Fields(fields); }
}  // namespace

std::string Summary_Heading_Line() {
  std::array<std::string, 7> headings;
  for (std::size_t i = 0; i < headings.size(); ++i) headings[i] = std::string(Summary_Headings[i]);
  return Joined(headings);
}

int Summary_Lines_Needed(std::string_view first_line) {
  return Is_Tagged(first_line) ? Uncert_File_Budget_Lines : Old_Uncert_File_Line_Count;
}

Question_Mark_Reach Summary_Question_Marks(const std::vector<std::string>& lines, const std::vector<int>& marked) {
  return Question_Marks_Reach(lines, marked, [](const std::vector<std::string>& read) {
    return std::vector<std::string>{Summary_Line(read, "").value_or("")};
  });
}

std::optional<std::string> Summary_Line(const std::vector<std::string>& lines, std::string_view file_name) {
  if (lines.empty() || static_cast<int>(lines.size()) < Summary_Lines_Needed(lines.front())) return std::nullopt;
  const std::string name(file_name);
  if (Is_Tagged(lines.front())) {
    // Only lines 2 and 46 are split; the lines between are read past unused,
    // so whatever they hold cannot stop the table.
    const auto header = Split_Fields(lines[1]);
    const auto results = Split_Fields(lines[kResultsLine - 1]);
    if (!header || !results) return std::nullopt;
    const Field_Buffer& h = *header;
    const Field_Buffer& r = *results;
    return Joined({h[1], h[2], h[3], h[5], r[0], r[2] + r[3], name});
  }
  const Budget_Data old = Read_Old_Uncert_File(lines);
  const Budget_Header& h = old.header;
  // The older layout holds no units: line 189 alone is the expanded uncertainty.
  return Joined({h.Header_Parameter, h.Header_Nominal, h.Header_Primary_Equip, h.Header_Date,
                 lines[kOldKLine - 1], lines[kOldExpandedLine - 1], name});
}

}  // namespace core
