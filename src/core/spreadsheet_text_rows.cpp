#include "core/spreadsheet_text_rows.h"

#include <utility>

namespace core {

void Spreadsheet_Text_Rows::add(std::string line, Line_End end, bool marked) {
  if (ended_) return;
  ended_ = end == Line_End::End_Of_Text;
  if (reader_) {
    reader_->add(std::move(line), end, marked);
    return;
  }
  judged_bytes_ += line.size() + 1;
  judged_lines_.push_back({std::move(line), end, marked});
  if (ended_ || judged_bytes_ >= Spreadsheet_Judged_Bytes || judged_lines_.size() >= Spreadsheet_Judged_Lines) judge();
}

void Spreadsheet_Text_Rows::finish() {
  ended_ = true;
  if (!reader_) judge();
  reader_->finish();
}

std::optional<Spreadsheet_Row> Spreadsheet_Text_Rows::next() {
  if (!reader_) return std::nullopt;
  return reader_->next();
}

// The line ends outside quoted cells are the ends of the rows that every line
// end would end: the lines judged are read so, as if the text ended after
// them, then handed to the reader that makes the rows.
void Spreadsheet_Text_Rows::judge() {
  Spreadsheet_Row_Reader every_end(most_row_bytes_, Spreadsheet_Row_Ends::Every_Line_End);
  std::size_t cr_lf = 0;
  std::size_t lone_lf = 0;
  auto count = [&] {
    while (std::optional<Spreadsheet_Row> row = every_end.next()) {
      cr_lf += row->end == Line_End::Cr_Lf ? 1 : 0;
      lone_lf += row->end == Line_End::Lf ? 1 : 0;
    }
  };
  for (const Spreadsheet_Line& line : judged_lines_) {
    every_end.add(line.text, line.end);
    count();
  }
  every_end.finish();
  count();
  const Spreadsheet_Row_Ends ends =
      cr_lf > 0 && cr_lf >= lone_lf ? Spreadsheet_Row_Ends::Cr_Lf : Spreadsheet_Row_Ends::Every_Line_End;
  reader_.emplace(most_row_bytes_, ends);
  for (Spreadsheet_Line& line : judged_lines_) reader_->add(std::move(line.text), line.end, line.marked);
  judged_lines_ = {};
}

std::vector<Spreadsheet_Row> Spreadsheet_Rows_Of(std::string_view text, std::size_t most_row_bytes) {
  Spreadsheet_Text_Rows reader(most_row_bytes);
  std::vector<Spreadsheet_Row> rows;
  auto drain = [&] {
    while (std::optional<Spreadsheet_Row> row = reader.next()) rows.push_back(std::move(*row));
  };
  for (std::size_t pos = 0; pos < text.size();) {
    Next_Line line = read_line_at(text, pos);
    pos = line.next;
    reader.add(std::move(line.text), line.end);
    drain();
  }
  reader.finish();
  drain();
  return rows;
}

}  // namespace core
