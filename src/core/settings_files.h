#pragma once
// The two settings files in the application directory: the options file
// (twelve check-box values) and the system file (22 values, one a line).
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/question_marks.h"

namespace core {

inline constexpr int Options_Count = 12;
inline constexpr int System_Value_Count = 22;
inline constexpr int System_Folder_Count = 18;  // lines 1 to 18: drives and folders

/// What the options file says, as far as it goes: a line ticks its box when
/// its leading number is not 0. Lines after the twelfth are never read.
struct Options_Read {
  std::array<bool, Options_Count> values{};
  int lines_read = 0;  // how many of the twelve the file had
  bool ended_early() const { return lines_read < Options_Count; }
};
Options_Read Read_Options_Lines(const std::vector<std::string>& lines);

/// How far the "?" of the lines numbered (from 1) in `marked` go
/// (Question_Marks_Reach): a box takes only a line's leading number, which no
/// "?" is part of, and a save writes the boxes, never a text read.
Question_Mark_Reach Options_Question_Marks(const std::vector<std::string>& lines, const std::vector<int>& marked);

/// The twelve lines as the program writes them: " 1 " for a ticked box, " 0 " else.
std::vector<std::string> Options_File_Lines(const std::array<bool, Options_Count>& values);

/// The system file's values as far as the file goes (at most 22); complete
/// when all 22 were there.
struct System_Read {
  std::vector<std::string> values;
  bool complete() const { return values.size() == static_cast<std::size_t>(System_Value_Count); }
};
System_Read Read_System_Lines(const std::vector<std::string>& lines);

/// Line n of the system file as the program takes it, from the line's bytes
/// as the file holds them. A drive or folder line (1 to 18) names its folder
/// as the file system does: bytes that are valid UTF-8 are that name on disk
/// (`disk`), shown in the code page; other bytes (an older file, written in
/// the code page) are the shown text alone, a folder looked up as a typed
/// name is. Lines 19 to 22 are texts: UTF-8 converted, other bytes as they
/// are. Each line is judged alone, so headings in the code page beside
/// folders in UTF-8 keep both.
struct System_Line {
  std::string shown;
  std::string disk;  // empty for a text, and for a folder known by its shown text alone
  bool lost = false;  // a text's character the code page lacks became "?" in `shown`
};
System_Line Read_System_Line(int n, std::string_view bytes);

/// The bytes a value is written as: a folder by its name on disk when that is
/// known, anything else as shown. A value read and written back unchanged
/// keeps its bytes.
std::string System_Line_Bytes(const System_Line& line);

/// The report headings used when there is no system file.
std::string Default_Report_Header_1();  // 44 blanks, "Your Company"
std::string Default_Report_Header_2();  // 42 blanks, "Your Department"

}  // namespace core
