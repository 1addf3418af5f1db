#include "reports/excel_text_rows.h"

#include <utility>

namespace quandor {

std::optional<std::vector<core::Spreadsheet_Row>> Read_Excel_Text_Rows(disk::LineFiles& files,
                                                                      const disk::FilePath& name, std::size_t skip,
                                                                      std::size_t count) {
  const disk::OpenResult opened = files.open(name, disk::FileMode::Input);
  if (!opened.ok()) return std::nullopt;
  core::Spreadsheet_Row_Reader reader(disk::Max_Line_Length);
  std::vector<core::Spreadsheet_Row> rows;
  bool failed = false;
  // Takes the rows made so far; false once every row wanted is here.
  auto take = [&] {
    while (rows.size() < count) {
      std::optional<core::Spreadsheet_Row> row = reader.next();
      if (!row) return true;
      if (skip > 0) {
        --skip;
      } else {
        rows.push_back(std::move(*row));
      }
    }
    return false;
  };
  while (take()) {
    disk::ReadResult line = files.read_line(opened.file_number);
    if (!line.ok()) {
      // A damaged line ends the text for the rows before it: a row is looked
      // ahead for, and rows wanted before the damage are read all the same.
      failed = line.error != disk::FileError::InputPastEnd;
      reader.finish();
      take();
      break;
    }
    reader.add(std::move(line.line), line.end, line.substituted);
  }
  files.close(opened.file_number);
  if (failed && rows.size() < count) return std::nullopt;
  return rows;
}

}  // namespace quandor
