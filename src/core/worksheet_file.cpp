/*
 * Turns worksheet data into a flat list of file lines and back, and builds two plain-text
 * renderings of it. Worksheet_Lines writes the remarks, then the values, then the names, then five
 * stored cells per row, and Read_Worksheet_Lines reads them back in that same order, so the two
 * must change together. Column 4 is never stored; the reader puts "=" there. Worksheet_Pad_Block
 * and Worksheet_Quick_Print only read the data.
 */
#include "core/worksheet_file.h"

#include <algorithm>

#include "core/line_text.h"

namespace core {

namespace {
// The grid columns a file row holds, in file order.
constexpr std::size_t kStoredColumns[5] = {0, 1, 2, 3, 5};

// A text already at or past the width comes back unchanged; "ab" at width 5 becomes "ab   ".
std::string padded(const std::string& text, std::size_t width) {
  return text.size() >= width ? text : text + std::string(width - text.size(), ' ');
}
}  // namespace

const std::array<std::string, 6>& Ws_Headings() {
  static const std::array<std::string, 6> headings = {"Step", "1st Element", "Operation", "2nd Element", "", "Result"};
  return headings;
}

std::vector<std::string> Worksheet_Lines(const Worksheet_Data& data) {
  std::vector<std::string> lines(data.remarks.begin(), data.remarks.end());
  lines.insert(lines.end(), data.values.begin(), data.values.end());
  lines.insert(lines.end(), data.names.begin(), data.names.end());
  for (const Ws_Row& row : data.rows)
    for (std::size_t col : kStoredColumns) lines.push_back(row[col]);
  return lines;
}

std::optional<Worksheet_Data> Read_Worksheet_Lines(const std::vector<std::string>& lines) {
  // A shorter list yields nullopt instead of indexing past its end; lines beyond those the loops
  // take are ignored.
  if (lines.size() < static_cast<std::size_t>(kWorksheet_File_Lines)) return std::nullopt;
  Worksheet_Data data;
  std::size_t at = 0;
  for (std::string& remark : data.remarks) remark = lines[at++];
  for (std::string& value : data.values) value = lines[at++];
  for (std::string& name : data.names) name = lines[at++];
  for (Ws_Row& row : data.rows) {
    for (std::size_t col : kStoredColumns) row[col] = lines[at++];
    // Column 4 is not among kStoredColumns, so every read row gets "=" there.
    row[4] = "=";
  }
  return data;
}

int Ws_Last_Filled_Row(const Worksheet_Data& data) {
  // Scans from the last step down and returns the 1-based number of the last row whose step cell
  // is not empty, or 0 when there is none.
  for (int r = kWs_Steps; r >= 1; --r)
    if (!data.rows[static_cast<std::size_t>(r - 1)][0].empty()) return r;
  return 0;
}

std::string Worksheet_Pad_Block(const Worksheet_Data& data, const Ws_Copy_Options& options) {
  std::string block;
  if (options.header)
    for (const std::string& remark : data.remarks)
      if (!trim_blanks(remark).empty()) block += remark + "\n";

  if (options.variables) {
    for (std::size_t i = 0; i < data.names.size(); ++i) {
      // A pair with an empty name is left out, and its value with it.
      if (data.names[i].empty()) continue;
      block += data.names[i] + " = " + data.values[i];
      if (i + 1 < data.names.size()) block += "  ";
    }
  }
  // This ends the variables line and is written even when variables are off, which leaves an empty
  // line.
  block += "\n";

  std::array<std::size_t, 6> width{};
  // Widths are taken over all rows, including those skipped below for an empty step cell.
  for (const Ws_Row& row : data.rows)
    for (std::size_t col = 0; col < row.size(); ++col) width[col] = std::max(width[col], row[col].size());
  for (const Ws_Row& row : data.rows) {
    if (row[0].empty()) continue;
    // A label longer than its five places (only a hand-written file holds
    // one) stays whole, with a blank before the first element.
    if (options.steps) block += row[0].size() < 5 ? padded(row[0], 5) : row[0] + " ";
    // Column 4 gets three places; any other column gets its widest cell plus two blanks, so a
    // widest cell of 7 gives 9.
    for (std::size_t col = 1; col < row.size(); ++col) block += padded(row[col], col == 4 ? 3 : width[col] + 2);
    block += "\n";
  }
  return block + std::string(60, '*') + "\n";
}

std::string Worksheet_Quick_Print(const Worksheet_Data& data) {
  std::string text;
  for (std::size_t i = 0; i < data.values.size(); ++i) {
    if (data.values[i].empty()) continue;
    // An unnamed value is labelled by its 1-based position, so index 2 becomes "V3".
    const std::string label = data.names[i].empty() ? "V" + std::to_string(i + 1) : data.names[i];
    text += label + ": " + data.values[i] + "\n";
  }
  text += "\n";
  for (const std::string& heading : Ws_Headings()) text += heading + " ";
  text += "\n\n";
  for (const Ws_Row& row : data.rows) {
    if (row[0].empty()) continue;
    for (const std::string& cell : row) text += cell + " ";
    text += "\n";
  }
  return text;
}

}  // namespace core
