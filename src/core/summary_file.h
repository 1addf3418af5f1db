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

// The lines of a budget file (numbered from 1) whose texts reach the table,
// by its first line: 2 and 46 of a tagged file, 2, 3, 4, 6, 188 and 189 of an
// older one.
std::vector<int> Summary_Source_Lines(std::string_view first_line);

// The table line of one budget file from its lines (at least the first ones
// Summary_Lines_Needed asks for) and its name without folder. nullopt when the
// file ends before the last line needed (an empty file included) or when line
// 2 or 46 of a tagged file splits into more than ten fields. A value that holds
// a TAB has it written as a blank, so that it cannot shift the columns.
std::optional<std::string> Summary_Line(const std::vector<std::string>& lines, std::string_view file_name);

}  // namespace core
