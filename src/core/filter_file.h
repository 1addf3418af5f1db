#pragma once
// The import filter file: fourteen lines, each the list index of one list of
// the import window (the four row lists, then the ten column lists), written
// as a number with a blank for its sign and one blank behind.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/question_marks.h"

namespace core {

inline constexpr int Filter_List_Count = 14;

/// The lists' indexes in file order; -1 stands for a typed text.
using Filter_Indexes = std::array<int, Filter_List_Count>;

/// The file's lines, without their line ends.
std::vector<std::string> Filter_File_Lines(const Filter_Indexes& indexes);

/// What one line asks for: a whole number (a fraction rounded), or nullopt
/// when the line is no number or one beyond any list's range.
std::optional<int> Filter_Line_Index(std::string_view line);

/// The fourteen indexes of a file's lines, each nullopt where its line is no
/// number; nullopt as a whole when the file has fewer than fourteen lines, so
/// that a cut file never half-changes the filter. Lines after the fourteenth
/// are not read.
std::optional<std::array<std::optional<int>, Filter_List_Count>> Read_Filter_Lines(
    const std::vector<std::string>& lines);

/// How far the "?" of the lines numbered (from 1) in `marked` go
/// (Question_Marks_Reach): a list takes only the index a line names, which no
/// "?" is part of, and a save writes the lists, never a text read.
Question_Mark_Reach Filter_Question_Marks(const std::vector<std::string>& lines, const std::vector<int>& marked);

}  // namespace core
