#pragma once
// The TAB-delimited budget text "QD.Txt" for the spreadsheet program, and the
// keystrokes that lay out its columns once the spreadsheet has opened it.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/budget_data.h"
#include "core/grid_headings.h"

namespace core {

struct Spread_Sheet_Settings {
  bool exclude_variances = true;  // "Exclude Type A, B Variances from Reports ..." ticked
  Grid_Headings headings_a;       // heading rows of the Type A and Type B grids
  Grid_Headings headings_b;
};

// The lines of the file, each to be written with CR LF behind it. Fields are
// the texts as they stand, neither quoted nor trimmed, except that a TAB, CR
// or LF inside a value is written as a blank, so it cannot add a cell or a
// line. Every line the results count has its component line.
std::vector<std::string> Spread_Sheet_Lines(const Budget_Data& budget, const Spread_Sheet_Settings& settings);

// Whether a grid line has a component line in the file: every line the
// results count, and of the others those with a description that is more
// than blanks.
bool Spread_Sheet_Line_Written(const Budget_Line& line);

// The column of a grid's line 20 that the export reads last, where the grid's
// current cell stays: the last one written (9, or 10 with the variances) when
// the line is written, else the description that its test reads last (1).
int Spread_Sheet_Last_Column_Read(const Budget_Line& line_20, const Spread_Sheet_Settings& settings);

// Select the eleven columns from the current one, fit their widths, align
// them left; in the send-keys notation, in the order they are sent.
inline constexpr std::array<std::string_view, 15> Excel_Format_Keys = {
    "^ ", "+{RIGHT 10}", "%OCA", "^ ", "+{RIGHT 10}", "%OCA", "{ENTER}", "^ ",
    "%OEA", "%H", "L", "{ENTER}", "{ENTER}", "+{LEFT 10}", "{LEFT}"};

}  // namespace core
