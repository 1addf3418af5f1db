#pragma once
// The fixed-width text report "UNCERT.TXT": the budget laid out in columns for
// a word processor, with the company headings, the header information, both
// component blocks, the results, the model equation and the remarks.
#include <string>
#include <string_view>
#include <vector>

#include "core/budget_data.h"
#include "core/grid_headings.h"

namespace core {

struct Uncert_Report_Settings {
  std::string report_header_1;  // the system file's two heading lines
  std::string report_header_2;
  bool include_equation = true;    // "Include Model  Equation in Reports" ticked
  bool exclude_variances = true;   // "Exclude Type A, B Variances from Reports ..." ticked
  Grid_Headings headings_a;        // heading rows of the Type A and Type B grids
  Grid_Headings headings_b;
};

// The remarks as the report writes them: forty times the blanks at both ends
// and then one line end (LF or CR) at the end are taken off, then the blanks
// once more. Only the blank counts as blank. Not idempotent: a second call may
// take up to forty more line ends.
std::string Remarks_Trim(std::string_view remarks);

// The lines of the report, each to be written with CR LF behind it. Every
// line the results count has its row in its block, one without a description
// included (its values still stand under their headings). A TAB, CR or LF
// inside any other value is written as a blank, so no value can move the
// columns after it or break its line. The remarks are one line of the result,
// written as they stand in budget.remarks (the caller trims them first with
// Remarks_Trim), so their LF-alone separators and their TABs stay inside the
// file.
std::vector<std::string> Uncert_Report_Lines(const Budget_Data& budget, const Uncert_Report_Settings& settings);

}  // namespace core
