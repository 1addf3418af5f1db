#pragma once
// The rows of a spreadsheet's tab-delimited text. A spreadsheet saves one row
// per line, but a cell that holds a line break or a TAB is saved between
// quotes with the break or TAB inside them (a lone LF in a text of CR LF
// rows), so a row can span lines and a field can hold a TAB:
// - a field that begins with a quote, and whose closing quote (the next
//   quote that is not one of a doubled pair) stands at the end of a field
//   (before a TAB or the line's end) on a later line, or on the same line
//   with a TAB before it, runs on to that quote: its line breaks and TABs are
//   blanks, its doubled quotes single ones, and the quotes around it go, as
//   the spreadsheet added them;
// - in a text of CR LF rows (Spreadsheet_Row_Ends::Cr_Lf), a lone LF is a
//   break inside its row, which goes on to the next CR LF;
// - every other quote stays in its field (a quoted cell on one line without
//   a TAB keeps its quotes), and every other line end ends a row.
// A row holds at most Spreadsheet_Row_Most_Breaks breaks and most_row_bytes
// bytes: a quote that is not closed so within them (or not before the end of
// the text) opens no such field, and the line is read as it stands; each LF
// of a run of lone LFs that reaches no CR LF within them (or before the text
// ends) ends a row.
// So no quote ever takes in the rest of the file, and a row is found by
// looking at most that far ahead.
#include <cstddef>
#include <deque>
#include <optional>
#include <string>

#include "core/line_text.h"

namespace core {

/// The most line breaks one row may take in: far more than any budget line's
/// cells hold (a spreadsheet cell holds 253).
inline constexpr std::size_t Spreadsheet_Row_Most_Breaks = 1000;

/// What ends a row of a text: in a text of CR LF rows (as Excel saves it) a
/// lone LF is a break inside a cell; in any other every line end ends a row.
enum class Spreadsheet_Row_Ends { Every_Line_End, Cr_Lf };

/// A line of a text as it was read: its text, how it ended, and whether it
/// was marked (characters lost to "?").
struct Spreadsheet_Line {
  std::string text;
  Line_End end = Line_End::End_Of_Text;
  bool marked = false;
};

struct Spreadsheet_Row {
  /// The row as one line: its fields between TABs, each break or TAB inside
  /// a cell a blank.
  std::string text;
  /// How the row's last line ended.
  Line_End end = Line_End::End_Of_Text;
  /// A field began with a quote that no later line closes within the row's
  /// bounds: its line was read as it stands.
  bool unclosed_quote = false;
  /// A line of the row was marked when it was given (characters lost to "?").
  bool marked = false;
};

/// Rows from the lines of a text as they are read, one at a time. Rows come
/// out once the lines a row may need are in, or the text has ended.
class Spreadsheet_Row_Reader {
 public:
  Spreadsheet_Row_Reader(std::size_t most_row_bytes, Spreadsheet_Row_Ends ends)
      : most_row_bytes_(most_row_bytes), ends_(ends) {}

  /// The next line of the text, how it ended, and a mark the row keeps.
  /// A line that ends with the text ends it.
  void add(std::string line, Line_End end, bool marked = false);
  /// The text has ended: the lines given so far make their rows.
  void finish();
  /// The next row that is complete, if any.
  std::optional<Spreadsheet_Row> next();

 private:
  struct Closing_Quote {
    std::size_t line = 0;
    std::size_t at = 0;
  };
  enum class Look { Found, Not_Found, Need_More };

  void make_rows();
  bool can_decide() const;
  std::optional<Spreadsheet_Row> take_row();
  Look closing_quote_later(std::size_t line, std::size_t row_bytes, Closing_Quote& found) const;
  Look lone_lfs_reach_cr_lf(std::size_t line, std::size_t row_bytes) const;

  std::size_t most_row_bytes_;
  Spreadsheet_Row_Ends ends_;
  std::deque<Spreadsheet_Line> lines_;
  std::size_t bytes_ = 0;  // of the lines held
  bool ended_ = false;
  // In a run of lone LFs that reached no CR LF within a row's bounds: each of
  // its LFs ends a row, up to the run's end.
  bool lone_lfs_end_rows_ = false;
  std::deque<Spreadsheet_Row> rows_;
};

}  // namespace core
