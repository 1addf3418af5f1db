#pragma once
// The budget file as lines of text (without line ends): the 86-line tagged
// layout that the program writes and reads, and the older untagged layout that
// it still reads. Opening, reading and writing the file itself belongs to the
// line-file layer; texts are Windows-1252 bytes.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "core/budget_data.h"

namespace core {

inline constexpr std::string_view Uncert_File_Tag = "QD_3.0";
// The lines of a budget whose remarks run to 40 lines or fewer; each remark
// line past the 40th adds one.
inline constexpr int Uncert_File_Line_Count = 86;
// Remark lines a file always has, padded with single blanks.
inline constexpr int Uncert_File_Remark_Lines = 40;
// Lines 1 to 46 hold the budget; a tagged file without all of them is incomplete.
inline constexpr int Uncert_File_Budget_Lines = 46;
inline constexpr int Old_Uncert_File_Line_Count = 190;

// A file whose first line is exactly the tag is in the tagged layout; any other
// file (an empty one included) is in the older layout.
bool Is_Tagged(std::string_view first_line);

// The readers take every remark line to the end of the file, but a file
// opened by mistake (a log, a disk image renamed ".unc") may be huge: the
// remarks end, as at the end of the file, with the line that brings them to
// this many bytes. Remarks a person writes run to some thousands of
// characters, and even a remark line of a megabyte (pasted, or written by
// another program) is taken with the lines after it: 4 MiB is far above
// either, and little to hold.
inline constexpr std::size_t Uncert_File_Remarks_Bound = std::size_t{4} << 20;

// Follows a budget file as it is read, line by line, and tells when the
// readers have every line they take: the lines of the layout the first line
// gives, then remark lines up to Uncert_File_Remarks_Bound. So the rest of a
// huge file is never read.
class Uncert_File_Extent {
 public:
  // Counts the line just read; false once the readers take no further line.
  bool Take(std::string_view line);

 private:
  std::size_t lines_ = 0;
  bool tagged_ = false;
  std::size_t remarks_ = 0;  // the length of the remarks text so far
};

// The lines of the tagged layout. Remarks are cut at LF into lines 47 on; of
// the first 40, a line that the remarks do not reach is written as a single
// blank. A remark line past the 40th is written too (nothing of the budget is
// left out, and the readers take every line to the end of the file), but not
// the empty end after a closing LF: remarks read from a file, each line closed
// by an LF, are written back as the same lines. The budget passed in is never
// changed, so saving twice writes the same file. A TAB, CR or LF inside a value
// is written as a blank (a TAB inside the equation or a remark line stays, as
// those lines are never split), so no value can move another one in the layout.
std::vector<std::string> Uncert_File_Lines(const Budget_Data& budget);

enum class Tagged_Read_Status {
  Complete,         // lines 2 to 46 were read; the remarks are whatever follows
  Ended_Early,      // the file ends before line 46
  Too_Many_Fields,  // a split line holds more than ten fields
};

struct Tagged_Read_Result {
  // Filled up to the line before the one where reading stopped; the rest empty.
  Budget_Data data;
  Tagged_Read_Status status = Tagged_Read_Status::Complete;
  // 1-based: the first missing line, or the line of too many fields; 0 when complete.
  int stopped_at_line = 0;

  bool complete() const { return status == Tagged_Read_Status::Complete; }
};

// Reads a tagged file from its line 2 (line 1, the tag, is not looked at).
// Short records leave their missing fields empty. Every line from 47 on is a
// remark line; each is added to the remarks followed by an LF unless it already
// ends with one, until the remarks reach Uncert_File_Remarks_Bound.
Tagged_Read_Result Read_Tagged_Uncert_File(const std::vector<std::string>& lines);

// Reads the older layout: 190 lines of one value each (header, ten Type A and
// ten Type B lines, three remark lines, the results) and any number of further
// remark lines, up to Uncert_File_Remarks_Bound as in the tagged layout. A
// file that ends early reads each missing line as an empty text.
// UNITS stays empty, COR is "N/A" for each line whose UNCERT line is not empty,
// and an UNCERT of a lone "*" (blanks around it allowed) takes "*" followed by
// the line's STD UNCERT. There is no equation, header units or results units.
Budget_Data Read_Old_Uncert_File(const std::vector<std::string>& lines);

// The budget that the readers make of a file's lines: the tagged layout as
// far as its reader gets, else the older layout.
Budget_Data Read_Uncert_File_Lines(const std::vector<std::string>& lines);

// Whether a "?" of the lines numbered (from 1) reaches the budget that
// Read_Uncert_File_Lines makes of the lines: one in a field or line that the
// readers drop (an eighth field of the header line, the older layout's unused
// lines 7 to 9, a line after the one where the tagged reader stopped) reaches
// nothing, and saving the budget writes no "?" for it.
bool Question_Mark_Reaches_Budget(const std::vector<std::string>& lines, const std::vector<int>& line_numbers);

}  // namespace core
