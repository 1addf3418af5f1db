#pragma once
// The worksheet as data: what its file holds, the block it puts in front of
// the scratch pad and the text it prints.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/worksheet_steps.h"

namespace core {

/// The six cells of a step row, by grid column: label, first element,
/// symbol, second element, "=", result.
using Ws_Row = std::array<std::string, 6>;

struct Worksheet_Data {
  std::array<std::string, 3> remarks;
  std::array<std::string, kWs_Variables> values;
  std::array<std::string, kWs_Variables> names;
  std::array<Ws_Row, kWs_Steps> rows;  // steps 1 to 9
};

inline constexpr int kWorksheet_File_Lines = 62;

/// The headings of the step grid's row 0.
const std::array<std::string, 6>& Ws_Headings();

/// The 62 lines of a worksheet file: remark lines, values, names, then per
/// row its columns 0, 1, 2, 3 and 5 (the "=" column is not stored).
std::vector<std::string> Worksheet_Lines(const Worksheet_Data& data);

/// A worksheet read back from its lines; column 4 of every row becomes "=".
/// nullopt when the file is cut short (fewer than 62 lines); lines past the
/// 62nd are not part of the worksheet and are passed over.
std::optional<Worksheet_Data> Read_Worksheet_Lines(const std::vector<std::string>& lines);

/// The highest row 1 to 9 whose step label is not empty; 0 when none is.
int Ws_Last_Filled_Row(const Worksheet_Data& data);

struct Ws_Copy_Options {
  bool header = true;     // the remark lines
  bool steps = true;      // the step labels
  bool variables = true;  // the named variables
};

/// The column-aligned block for the scratch pad, lines ended by LF, closed
/// by a line of 60 asterisks.
std::string Worksheet_Pad_Block(const Worksheet_Data& data, const Ws_Copy_Options& options);

/// The printout, lines ended by LF: the valued variables, a blank line, the
/// heading row with a blank line after it, then every labelled step row.
std::string Worksheet_Quick_Print(const Worksheet_Data& data);

}  // namespace core
