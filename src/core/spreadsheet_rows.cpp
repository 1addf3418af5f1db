#include "core/spreadsheet_rows.h"

#include <string_view>
#include <utility>

namespace core {

namespace {

constexpr std::size_t kNone = std::string_view::npos;

// The first quote at or after `from` that is not one of a doubled pair: the
// quote that closes a quoted cell.
std::size_t Closing_Quote_At(std::string_view text, std::size_t from) {
  for (std::size_t at = text.find('"', from); at != kNone; at = text.find('"', at + 2))
    if (at + 1 >= text.size() || text[at + 1] != '"') return at;
  return kNone;
}

// A piece of a quoted cell as the cell holds it: each doubled quote one quote
// (a piece before the closing quote holds no other), each TAB a blank, as a
// cell holds no TAB of the file's.
void Append_Cell_Text(std::string& out, std::string_view piece) {
  for (std::size_t i = 0; i < piece.size(); ++i) {
    const char c = piece[i];
    out += c == '\t' ? ' ' : c;
    if (c == '"') ++i;
  }
}

// Whether the quote at `at` stands at the end of a field, where a
// spreadsheet closes a quoted cell.
bool Ends_Field(std::string_view text, std::size_t at) { return at + 1 == text.size() || text[at + 1] == '\t'; }

}  // namespace

void Spreadsheet_Row_Reader::add(std::string line, Line_End end, bool marked) {
  if (ended_) return;
  bytes_ += line.size();
  lines_.push_back({std::move(line), end, marked});
  if (end == Line_End::End_Of_Text) ended_ = true;
  make_rows();
}

void Spreadsheet_Row_Reader::finish() {
  ended_ = true;
  make_rows();
}

std::optional<Spreadsheet_Row> Spreadsheet_Row_Reader::next() {
  if (rows_.empty()) return std::nullopt;
  Spreadsheet_Row row = std::move(rows_.front());
  rows_.pop_front();
  return row;
}

// A row is decided once every line it may take in is here: as many lines as
// a row may break across, or bytes past what a row may hold, or the end.
bool Spreadsheet_Row_Reader::can_decide() const {
  return ended_ || lines_.size() > Spreadsheet_Row_Most_Breaks + 1 || bytes_ + lines_.size() > most_row_bytes_;
}

void Spreadsheet_Row_Reader::make_rows() {
  while (!lines_.empty() && can_decide()) {
    std::optional<Spreadsheet_Row> row = take_row();
    if (!row) break;
    rows_.push_back(std::move(*row));
  }
}

// The bounds count each line's bytes with its break, from the row's first
// line, as the file holds them.
Spreadsheet_Row_Reader::Look Spreadsheet_Row_Reader::closing_quote_later(std::size_t line, std::size_t row_bytes,
                                                                        Closing_Quote& found) const {
  std::size_t bytes = row_bytes;
  for (std::size_t k = line + 1;; ++k) {
    if (k > Spreadsheet_Row_Most_Breaks || lines_[k - 1].end == Line_End::End_Of_Text) return Look::Not_Found;
    if (k >= lines_.size()) return ended_ ? Look::Not_Found : Look::Need_More;
    const std::string& text = lines_[k].text;
    const std::size_t at = Closing_Quote_At(text, 0);
    bytes += (at == kNone ? text.size() : at) + 1;
    if (bytes > most_row_bytes_) return Look::Not_Found;
    // A spreadsheet closes such a cell at the end of a field; a quote
    // standing anywhere else shows that the first one opened no cell.
    if (at != kNone) {
      if (!Ends_Field(text, at)) return Look::Not_Found;
      found = {k, at};
      return Look::Found;
    }
  }
}

Spreadsheet_Row_Reader::Look Spreadsheet_Row_Reader::lone_lfs_reach_cr_lf(std::size_t line,
                                                                         std::size_t row_bytes) const {
  std::size_t bytes = row_bytes;
  for (std::size_t k = line + 1;; ++k) {
    if (k > Spreadsheet_Row_Most_Breaks) return Look::Not_Found;
    if (k >= lines_.size()) return ended_ ? Look::Not_Found : Look::Need_More;
    bytes += lines_[k].text.size() + 1;
    if (bytes > most_row_bytes_) return Look::Not_Found;
    if (lines_[k].end == Line_End::Cr_Lf) return Look::Found;
    if (lines_[k].end != Line_End::Lf) return Look::Not_Found;
  }
}

std::optional<Spreadsheet_Row> Spreadsheet_Row_Reader::take_row() {
  Spreadsheet_Row row;
  std::size_t line = 0;
  std::size_t at = 0;
  bool field_start = true;
  std::size_t row_bytes = lines_[0].text.size() + 1;  // of the lines up to `line`, as held
  for (;;) {
    const std::string& text = lines_[line].text;
    if (at < text.size()) {
      const bool quote_opens = field_start && text[at] == '"';
      const std::size_t close_here = quote_opens ? Closing_Quote_At(text, at + 1) : kNone;
      if (close_here != kNone && Ends_Field(text, close_here) && text.find('\t', at + 1) < close_here) {
        // A cell holding a TAB, closed on its own line.
        Append_Cell_Text(row.text, std::string_view(text).substr(at + 1, close_here - at - 1));
        at = close_here + 1;
        field_start = false;
        continue;
      }
      if (quote_opens && close_here == kNone) {
        Closing_Quote close;
        const Look look = closing_quote_later(line, row_bytes, close);
        if (look == Look::Need_More) return std::nullopt;
        if (look == Look::Found) {
          Append_Cell_Text(row.text, std::string_view(text).substr(at + 1));
          for (std::size_t k = line + 1; k < close.line; ++k) {
            row.text += ' ';
            Append_Cell_Text(row.text, lines_[k].text);
            row_bytes += lines_[k].text.size() + 1;
          }
          row.text += ' ';
          Append_Cell_Text(row.text, std::string_view(lines_[close.line].text).substr(0, close.at));
          row_bytes += lines_[close.line].text.size() + 1;
          line = close.line;
          at = close.at + 1;
          field_start = false;
          continue;
        }
        // Not closed within the row's bounds: the quote is a character of its field.
        row.unclosed_quote = true;
      }
      // The rest of the field, with the TAB that ends it.
      const std::size_t tab = text.find('\t', at);
      const std::size_t stop = tab == kNone ? text.size() : tab + 1;
      row.text.append(text, at, stop - at);
      field_start = tab != kNone;
      at = stop;
      continue;
    }
    // The line's end, outside any quoted cell.
    const Line_End end = lines_[line].end;
    if (end != Line_End::Lf || ends_ != Spreadsheet_Row_Ends::Cr_Lf) {
      lone_lfs_end_rows_ = false;
    } else if (!lone_lfs_end_rows_) {
      const Look look = lone_lfs_reach_cr_lf(line, row_bytes);
      if (look == Look::Need_More) return std::nullopt;
      if (look == Look::Found) {
        row.text += ' ';
        ++line;
        at = 0;
        field_start = false;
        row_bytes += lines_[line].text.size() + 1;
        continue;
      }
      // The whole run ends rows, not only its first lines.
      lone_lfs_end_rows_ = true;
    }
    row.end = end;
    break;
  }
  for (std::size_t k = 0; k <= line; ++k) {
    row.marked = row.marked || lines_.front().marked;
    bytes_ -= lines_.front().text.size();
    lines_.pop_front();
  }
  return row;
}

}  // namespace core
