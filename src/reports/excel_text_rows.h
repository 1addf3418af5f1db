#pragma once
// The rows of a spreadsheet's tab-delimited text read from a file the import
// holds, through the line-file layer (any encoding it reads), each row as
// core::Spreadsheet_Text_Rows makes it of the file's lines.
#include <optional>
#include <vector>

#include "core/excel_import.h"
#include "core/spreadsheet_rows.h"
#include "disk/line_files.h"

namespace quandor {

/// The rows of each range wanted (rows counted from the file's first), from
/// one reading of the file open for input as `file_number`, from where it
/// stands; nullopt when it cannot be read before the last row wanted (a line
/// too long included). The file is read no further than those rows and the
/// judging of its line ends need (core/spreadsheet_text_rows.h), and a
/// damaged line after them ends the text there. The file stays open, and
/// nothing is read by its name: every row comes from the one file opened,
/// whatever is saved under its name meanwhile. A row holding a character
/// that became "?" is marked.
std::optional<std::vector<std::vector<core::Spreadsheet_Row>>> Read_Excel_Text_Rows(
    disk::LineFiles& files, int file_number, const std::vector<core::Import_Row_Range>& wanted);

}  // namespace quandor
