#include "reports/excel_text_rows.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "core/spreadsheet_text_rows.h"

namespace quandor {

std::optional<std::vector<std::vector<core::Spreadsheet_Row>>> Read_Excel_Text_Rows(
    disk::LineFiles& files, int file_number, const std::vector<core::Import_Row_Range>& wanted) {
  std::size_t rows_needed = 0;
  for (const core::Import_Row_Range& range : wanted)
    if (range.count > 0) rows_needed = std::max(rows_needed, range.skip + range.count);
  std::vector<std::vector<core::Spreadsheet_Row>> taken(wanted.size());
  core::Spreadsheet_Text_Rows text(disk::Max_Line_Length);
  std::size_t row_number = 0;  // of the rows made, from 0
  // Hands the rows made so far to the ranges that take them; false once
  // every row wanted is here.
  auto take = [&] {
    while (row_number < rows_needed) {
      std::optional<core::Spreadsheet_Row> row = text.next();
      if (!row) return true;
      for (std::size_t k = 0; k < wanted.size(); ++k)
        if (row_number >= wanted[k].skip && row_number - wanted[k].skip < wanted[k].count) taken[k].push_back(*row);
      ++row_number;
    }
    return false;
  };
  bool failed = false;
  while (take()) {
    disk::ReadResult line = files.read_line(file_number);
    if (!line.ok()) {
      // A damaged line ends the text for the rows before it: a row is looked
      // ahead for, and rows wanted before the damage are read all the same.
      failed = line.error != disk::FileError::InputPastEnd;
      text.finish();
      take();
      break;
    }
    text.add(std::move(line.line), line.end, line.substituted);
  }
  if (failed && row_number < rows_needed) return std::nullopt;
  return taken;
}

}  // namespace quandor
