#pragma once
// The rows of a spreadsheet's tab-delimited text read from its file through
// the line-file layer (any encoding it reads), each row as
// core::Spreadsheet_Row_Reader makes it of the file's lines.
#include <cstddef>
#include <optional>
#include <vector>

#include "core/spreadsheet_rows.h"
#include "disk/line_files.h"

namespace quandor {

/// Up to `count` rows after the first `skip` rows (read past, not kept), or
/// nullopt when the file cannot be opened or read before the last of them (a
/// line too long included). The file is read no further than those rows need
/// (a row may look ahead: core::Spreadsheet_Row_Reader), and a damaged line
/// after them ends the text there; only the file is closed afterwards. A row
/// holding a character that became "?" is marked.
std::optional<std::vector<core::Spreadsheet_Row>> Read_Excel_Text_Rows(disk::LineFiles& files,
                                                                      const disk::FilePath& name, std::size_t skip,
                                                                      std::size_t count);

}  // namespace quandor
