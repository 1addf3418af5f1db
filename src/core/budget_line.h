#pragma once
// How the results read one budget line: which lines they count, and the
// number behind a value entered directly as a standard uncertainty ("*0.035").
// The reports and the chart read the lines by the same rules, so what they
// show is what the results hold.
#include <string_view>

#include "core/budget_data.h"

namespace core {

/// A line the results count: one with an uncertainty value (column 2),
/// whether or not it has a description.
inline bool Line_Counted(const Budget_Line& line) { return !line[1].empty(); }

/// A line the text report and the printed listing give a row: every line the
/// results count, and any other with a description (one of blanks too).
inline bool Line_Listed(const Budget_Line& line) { return !line[0].empty() || Line_Counted(line); }

/// An uncertainty value without the "*" that marks a direct standard
/// uncertainty: when the text, blanks aside, begins with "*", its first
/// character goes. "*2" -> "2", "2" -> "2".
std::string_view Without_Direct_Mark(std::string_view uncert);

}  // namespace core
