#include "core/spread_sheet_text.h"

#include <cstddef>

#include "core/budget_line.h"
#include "core/line_text.h"

namespace core {

namespace {

void Add_Block(std::vector<std::string>& out, std::string_view type_text, const Grid_Headings& headings,
               const Budget_Lines& lines, bool with_variance) {
  const std::size_t columns = with_variance ? Budget_Column_Count : Budget_Column_Count - 1;
  // The heading line always ends with a TAB (an empty last cell).
  std::string heading(type_text);
  for (std::size_t c = 0; c < columns; ++c) heading += headings[c] + "\t";
  out.push_back(heading);
  // A component line never does. Every line the results count is written; of
  // the others, those with a description that is more than blanks.
  for (const auto& row : lines) {
    if (trim_blanks(row[0]).empty() && !Line_Counted(row)) continue;
    std::string line;
    for (std::size_t c = 0; c < columns; ++c) line += (c ? "\t" : "") + row[c];
    out.push_back(line);
  }
}

void Add_Results(std::vector<std::string>& out, std::string_view type_text, const Budget_Results& r, std::size_t col) {
  const std::string type(type_text);
  out.push_back(type + " UNCERT\t" + r[0][col] + "\t");
  out.push_back(type + " STD UNCERT\t" + r[1][col] + "\t");
  out.push_back(type + " VARIANCE\t" + r[2][col] + "\t");
}

}  // namespace

std::vector<std::string> Spread_Sheet_Lines(const Budget_Data& budget, const Spread_Sheet_Settings& settings) {
  const Budget_Header& h = budget.header;
  const Budget_Results& r = budget.results;
  const bool with_variance = !settings.exclude_variances;
  std::vector<std::string> out;

  out.push_back("NAME\t" + h.Header_Name);
  out.push_back("PARAMETER\t" + h.Header_Parameter);
  out.push_back("NOMINAL or RANGE\t" + h.Header_Nominal);
  out.push_back("PRIMARY EQUIPMENT\t" + h.Header_Primary_Equip);
  out.push_back("PERSONNEL\t" + h.Header_Personnel);
  out.push_back("DATE\t" + h.Header_Date);
  out.emplace_back();
  out.emplace_back("ANCILLARY EQUIPMENT\t");
  std::string ancillary;
  for (const std::string& item : h.Header_Ancillary) ancillary += item + "\t";
  out.push_back(ancillary);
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
  out.push_back("EFFECTIVE DEGREES OF FREEDOM\t" + r[0][4] + "\t");
  out.push_back("COVERAGE FACTOR (k) \t" + r[0][3] + "\t");
  out.push_back("EXPANDED UNCERTAINTY\t" + r[0][5] + r[0][6] + "\t");
  out.emplace_back();
  return out;
}

}  // namespace core
