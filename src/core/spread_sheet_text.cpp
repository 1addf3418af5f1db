#include "core/spread_sheet_text.h"

#include <cstddef>
#include <initializer_list>
#include <span>

#include "core/budget_line.h"
#include "core/field_buffer.h"
#include "core/line_text.h"

namespace core {

namespace {

// The fields of one line of the file. Join_Fields writes a TAB, CR or LF
// inside a value as a blank, so a value always stays in its own cell.
std::string Fields(std::initializer_list<std::string> fields) {
  return Join_Fields(std::span<const std::string>(fields.begin(), fields.size()));
}

void Add_Block(std::vector<std::string>& out, std::string_view type_text, const Grid_Headings& headings,
               const Budget_Lines& lines, bool with_variance) {
  // Without variances the first Budget_Column_Count - 1 columns are taken, both from the headings
  // and from each row.
  const std::size_t columns = with_variance ? Budget_Column_Count : Budget_Column_Count - 1;
  // The heading line always ends with a TAB (an empty last cell).
  std::vector<std::string> heading(headings.begin(), headings.begin() + static_cast<std::ptrdiff_t>(columns));
  // The type text is put in front of the first heading, e.g. "TYPE A " before the first heading of
  // the Type A grid.
  heading[0] = std::string(type_text) + heading[0];
  heading.emplace_back();
  out.push_back(Join_Fields(heading));
  // A component line never does.
  for (const auto& row : lines)
    if (Spread_Sheet_Line_Written(row)) out.push_back(Join_Fields(std::span<const std::string>(row.data(), columns)));
}

// col picks the results column (0 Type A, 1 Type B, 2 combined) from rows 0 to 2; the empty last
// field ends each line with a TAB.
void Add_Results(std::vector<std::string>& out, const std::string& type, const Budget_Results& r, std::size_t col) {
  out.push_back(Fields({type + " UNCERT", r[0][col], ""}));
  out.push_back(Fields({type + " STD UNCERT", r[1][col], ""}));
  out.push_back(Fields({type + " VARIANCE", r[2][col], ""}));
}

}  // namespace

// E.g. a line the results do not count whose description is only blanks gets no component line.
bool Spread_Sheet_Line_Written(const Budget_Line& line) { return Line_Counted(line) || !trim_blanks(line[0]).empty(); }

int Spread_Sheet_Last_Column_Read(const Budget_Line& line_20, const Spread_Sheet_Settings& settings) {
  if (!Spread_Sheet_Line_Written(line_20)) return 1;
  // A written line is read through its last written column, which drops by one when variances are
  // excluded.
  return settings.exclude_variances ? Budget_Column_Count - 1 : Budget_Column_Count;
}

std::vector<std::string> Spread_Sheet_Lines(const Budget_Data& budget, const Spread_Sheet_Settings& settings) {
  const Budget_Header& h = budget.header;
  const Budget_Results& r = budget.results;
  const bool with_variance = !settings.exclude_variances;
  std::vector<std::string> out;

  out.push_back(Fields({"NAME", h.Header_Name}));
  out.push_back(Fields({"PARAMETER", h.Header_Parameter}));
  out.push_back(Fields({"NOMINAL or RANGE", h.Header_Nominal}));
  out.push_back(Fields({"PRIMARY EQUIPMENT", h.Header_Primary_Equip}));
  out.push_back(Fields({"PERSONNEL", h.Header_Personnel}));
  out.push_back(Fields({"DATE", h.Header_Date}));
  out.emplace_back();
  // These two lines hold a fixed TAB after their label instead of joined fields.
  out.emplace_back("ANCILLARY EQUIPMENT\t");
  std::vector<std::string> ancillary(h.Header_Ancillary.begin(), h.Header_Ancillary.end());
  ancillary.emplace_back();  // each item is followed by a TAB
  out.push_back(Join_Fields(ancillary));
  out.emplace_back();

  Add_Block(out, "TYPE A ", settings.headings_a, budget.type_a, with_variance);
  out.emplace_back();
  Add_Block(out, "TYPE B ", settings.headings_b, budget.type_b, with_variance);
  out.emplace_back();

  out.emplace_back("RESULTS\t");
  Add_Results(out, "TYPE A", r, 0);
  out.emplace_back();
  Add_Results(out, "TYPE B", r, 1);
  out.emplace_back();
  Add_Results(out, "COMBINED", r, 2);
  out.emplace_back();
  // These three come from row 0 of the results: column 4, column 3, and the texts of columns 5 and
  // 6 joined into a single cell.
  out.push_back(Fields({"EFFECTIVE DEGREES OF FREEDOM", r[0][4], ""}));
  out.push_back(Fields({"COVERAGE FACTOR (k) ", r[0][3], ""}));
  out.push_back(Fields({"EXPANDED UNCERTAINTY", r[0][5] + r[0][6], ""}));
  out.emplace_back();
  return out;
}

}  // namespace core
