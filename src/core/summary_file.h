#pragma once
// The summary table: one line per budget file of a folder, with the parameter,
// nominal value, primary equipment, date, coverage factor and expanded
// uncertainty of each, as TAB-separated fields. The program writes such tables
// and never reads them back.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/question_marks.h"

namespace core {

inline constexpr std::array<std::string_view, 7> Summary_Headings = {
    "PARAMETER", "NOMINAL", "PRIMARY EQUIP.", "DATE", "K FACTOR", "EXPANDED UNCERT", "FILENAME"};

// Sent to the spreadsheet program once a table is open in it: select eleven
// columns, fit their widths and align them left, twice over.
inline constexpr std::array<std::string_view, 24> Summary_Format_Keys = {
    "^ ", "+{RIGHT 10}", "%OCA", "{ENTER}", "^ ", "%OEA", "%H", "L", "{ENTER}", "{ENTER}", "+{LEFT 10}", "{LEFT}",
    "^ ", "+{RIGHT 10}", "%OCA", "{ENTER}", "^ ", "%OEA", "%H", "L", "{ENTER}", "{ENTER}", "+{LEFT 10}", "{LEFT}"};

// The first line of every table: the headings joined by TAB.
std::string Summary_Heading_Line();

// How many lines of a budget file the table needs, by its first line: 46 of a
// tagged file, 190 of an older one. Nothing after them is read.
int Summary_Lines_Needed(std::string_view first_line);

// How far the "?" of a budget file's lines numbered (from 1) in `marked` go
// (Question_Marks_Reach): Shown where they reach its table line, the only
// place they go on; Nowhere where they stand only in what the table does not
// take (the name, personnel and units on line 2 of a tagged file, the
// effective degrees of freedom on its line 46, the lines between).
Question_Mark_Reach Summary_Question_Marks(const std::vector<std::string>& lines, const std::vector<int>& marked);

// The table line of one budget file from its lines (at least the first ones
// Summary_Lines_Needed asks for) and its name without folder. nullopt when the
// file ends before the last line needed (an empty file included) or when line
// 2 or 46 of a tagged file splits into more than ten fields. A value that holds
// a TAB has it written as a blank, so that it cannot shift the columns.
std::optional<std::string> Summary_Line(const std::vector<std::string>& lines, std::string_view file_name);

}  // namespace core
