#pragma once
// The rows of a spreadsheet's tab-delimited text, from its lines as they are
// read once, start to end. What ends a row is judged on the text, not on
// its first line end: a text is of CR LF rows (its lone LFs breaks inside
// cells) when, among the line ends outside quoted cells, there is a CR LF and
// there are no fewer CR LFs than lone LFs. So a header cell holding a lone LF
// in a text of CR LF rows leaves every row whole, while a text of LF rows
// with a stray CR LF (a cell that ended in a CR) keeps its rows too.
// The judgement reads the text's first Spreadsheet_Judged_Bytes (at most
// Spreadsheet_Judged_Lines lines): a budget's sheet is a few kilobytes, so
// each is judged whole, and a file opened by mistake is never read to its end.
// No row comes out before the text is judged; after that, rows come out as
// core::Spreadsheet_Row_Reader makes them.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/line_text.h"
#include "core/spreadsheet_rows.h"

namespace core {

inline constexpr std::size_t Spreadsheet_Judged_Bytes = std::size_t{1} << 20;
inline constexpr std::size_t Spreadsheet_Judged_Lines = std::size_t{1} << 16;

class Spreadsheet_Text_Rows {
 public:
  /// Rows of no more than most_row_bytes bytes.
  explicit Spreadsheet_Text_Rows(std::size_t most_row_bytes) : most_row_bytes_(most_row_bytes) {}

  /// The next line of the text, how it ended, and a mark its row keeps. A
  /// line that ends with the text ends it.
  void add(std::string line, Line_End end, bool marked = false);
  /// The text has ended (or can be read no further): the lines given so far
  /// make their rows.
  void finish();
  /// The next row that is complete, if any.
  std::optional<Spreadsheet_Row> next();

 private:
  void judge();

  std::size_t most_row_bytes_;
  // The lines held until the text is judged, and their bytes.
  std::vector<Spreadsheet_Line> judged_lines_;
  std::size_t judged_bytes_ = 0;
  bool ended_ = false;
  // Made once the text is judged.
  std::optional<Spreadsheet_Row_Reader> reader_;
};

/// Every row of a whole text (its lines cut as core::read_line_at cuts them).
std::vector<Spreadsheet_Row> Spreadsheet_Rows_Of(std::string_view text, std::size_t most_row_bytes);

}  // namespace core
