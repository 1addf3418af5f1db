/*
 * Applies the spreadsheet import's rules: Check_Import_Filter tests the filter's row and column
 * texts in a fixed order, and the import then turns tab-delimited file lines into budget grid
 * rows. Import_Type_Rows picks the file lines one type asks for through Import_Rows_Wanted and
 * hands them to Import_Rows. Import_Rows places each line through Place_Import_Line, which sends
 * field k to the column whose list text is the letter with code 64 + k. Correlation fields are
 * rewritten to the program's four texts or "N/A", and every field that held something else is
 * collected so that the loss message can name its line and text.
 */
#include "core/excel_import.h"

#include <limits>

#include <cmath>

#include "core/line_text.h"
#include "core/number_text.h"

namespace core {

namespace {

// Budget column 4, counted from 1 as Column_Of_Field returns it; only fields placed there go
// through the correlation rewrite.
constexpr int kCorrelation_Column = 4;

// The list texts name fields by one character each; any other text names none.
int Column_Of_Field(const std::array<std::string, Budget_Column_Count>& columns, int field) {
  // Field 1 is "A" (code 65) and field 2 is "B"; the first list holding the letter wins, which is
  // why Check_Import_Filter refuses repeats. The result is a 1-based column, and 0 means no list
  // takes the field.
  const std::string letter(1, static_cast<char>(64 + field));
  for (int c = 0; c < Budget_Column_Count; ++c)
    if (columns[static_cast<std::size_t>(c)] == letter) return c + 1;
  return 0;
}

// Rule 9: a later text may not be any one character of the texts before it.
bool Repeats_Earlier(const std::array<std::string, Budget_Column_Count>& columns, std::size_t at) {
  const std::string& text = columns[at];
  // Only a one-character text is tested, against every character of each earlier text: with "AB"
  // first, a later "B" repeats it.
  if (text.size() != 1) return false;
  for (std::size_t before = 0; before < at; ++before)
    if (columns[before].find(text[0]) != std::string::npos) return true;
  return false;
}

// How many whole lines a count asks for, without overflowing on huge texts.
std::size_t Whole_Count(double value, std::size_t limit) {
  // The negated test also sends NaN to 0.
  if (!(value > 0)) return 0;
  const double whole = std::floor(value);
  // The clamp comes before the cast, because converting a double beyond size_t's range is
  // undefined; with limit 20, 25.7 gives 20 and 3.9 gives 3.
  return whole >= static_cast<double>(limit) ? limit : static_cast<std::size_t>(whole);
}

}  // namespace

std::string Import_Correlation_Text(std::string_view field) {
  // The program's own texts for the four correlations a budget can hold.
  constexpr struct {
    double value;
    const char* text;
  } kCorrelations[] = {{1, "1"}, {-1, "-1"}, {0.5, ".5"}, {-0.5, "-.5"}};
  // The comparison is exact, so a field reading 0.4999 matches none of the four values and becomes
  // "N/A".
  if (const auto value = Whole_Number(field))
    for (const auto& known : kCorrelations)
      if (*value == known.value) return known.text;
  return "N/A";
}

bool Import_Correlation_Lost(std::string_view field) {
  const std::string text = trim_blanks(field);
  if (text.empty()) return false;
  // "N/A" in any letter case already meant no correlation, so losing it to "N/A" is not reported.
  const bool not_applicable = text.size() == 3 && (text[0] == 'N' || text[0] == 'n') && text[1] == '/' &&
                              (text[2] == 'A' || text[2] == 'a');
  return !not_applicable && Import_Correlation_Text(text) == "N/A";
}

Filter_Verdict Check_Import_Filter(const Import_Filter& f) {
  const double a_start = Leading_Number(f.a_start);
  const double a_rows = Leading_Number(f.a_rows);
  const double b_start = Leading_Number(f.b_start);
  const double b_rows = Leading_Number(f.b_rows);
  // The first rule that fails is the verdict; for example, starts 5 and 5 with both row counts set
  // fail at B_Start_Not_After_A.
  if (a_start == 0 && b_start == 0) return {Filter_Refusal::Both_Starts_Zero, ""};
  if (a_start > 0 && a_rows == 0) return {Filter_Refusal::A_Rows_Zero, ""};
  if (a_rows > 0 && a_start == 0) return {Filter_Refusal::A_Start_Zero, ""};
  if (b_start > 0 && b_rows == 0) return {Filter_Refusal::B_Rows_Zero, ""};
  if (b_rows > 0 && b_start == 0) return {Filter_Refusal::B_Start_Zero, ""};
  if (a_start > 0 && b_start > 0 && b_start <= a_start) return {Filter_Refusal::B_Start_Not_After_A, ""};
  if (f.columns[0] == "-") return {Filter_Refusal::Description_Not_Imported, ""};
  if (f.columns[1] == "-") return {Filter_Refusal::Value_Not_Imported, ""};
  // The loop starts at 1 because the first list has nothing before it; "-" lists are exempt, so
  // several columns may be left out.
  for (std::size_t at = 1; at < f.columns.size(); ++at)
    if (f.columns[at] != "-" && Repeats_Earlier(f.columns, at)) return {Filter_Refusal::Repeated_Column, f.columns[at]};
  // The row limits are tested last, so a filter that both repeats a letter and asks for too many
  // rows is refused for the repeat.
  if (a_rows > Import_Max_Rows) return {Filter_Refusal::A_Rows_Over_Grid, ""};
  if (b_rows > Import_Max_Rows) return {Filter_Refusal::B_Rows_Over_Grid, ""};
  return {};
}

Placed_Import_Line Place_Import_Line(std::string_view line,
                                     const std::array<std::string, Budget_Column_Count>& columns) {
  Placed_Import_Line placed;
  // The line with one TAB appended: every field ends at a TAB.
  std::size_t start = 0;
  // The start <= size test reads one final empty field after a trailing TAB: "x\t" gives "x" and
  // "". For "x\ty", start becomes 4 after "y" and the loop ends.
  for (int field = 1; field <= Import_Field_Limit && start <= line.size(); ++field) {
    std::size_t end = line.find('\t', start);
    if (end == std::string_view::npos) end = line.size();
    const int column = Column_Of_Field(columns, field);
    if (column > 0) {
      std::string text = trim_blanks(line.substr(start, end - start));
      if (column == kCorrelation_Column) {
        // The loss is taken from the field before the rewrite, so the message shows what it held.
        if (Import_Correlation_Lost(text)) placed.lost_correlation = text;
        text = Import_Correlation_Text(text);
      }
      // A column that no field reaches keeps the default text of Placed_Import_Line.
      placed.texts[static_cast<std::size_t>(column - 1)] = std::move(text);
    }
    start = end + 1;
  }
  return placed;
}

Imported_Rows Import_Type_Rows(const std::vector<std::string>& file_lines, std::string_view start_text,
                               std::string_view rows_text, const std::array<std::string, Budget_Column_Count>& columns) {
  const Import_Row_Range wanted = Import_Rows_Wanted(start_text, rows_text);
  std::vector<std::string> taken;
  // The loop stops at the file's end, so a range past it yields fewer lines and the grid rows
  // after them stay empty.
  for (std::size_t r = 0; r < wanted.count && wanted.skip + r < file_lines.size(); ++r)
    taken.push_back(file_lines[wanted.skip + r]);
  return Import_Rows(taken, columns);
}

Import_Row_Range Import_Rows_Wanted(std::string_view start_text, std::string_view rows_text) {
  const double start = Leading_Number(start_text);
  if (!(start > 0)) return {};
  // Past any file's end: a start row that large takes nothing.
  const std::size_t whole_start = Whole_Count(start, std::numeric_limits<std::size_t>::max() / 2);
  // Start "3" and rows "25" give skip 2 and count 20, since the count is capped at the grid's
  // rows.
  return {whole_start > 0 ? whole_start - 1 : 0, Whole_Count(Leading_Number(rows_text), Budget_Line_Count)};
}

Imported_Rows Import_Rows(const std::vector<std::string>& taken_lines,
                          const std::array<std::string, Budget_Column_Count>& columns) {
  Imported_Rows imported;
  // Lines beyond the grid's row count are not placed.
  for (std::size_t r = 0; r < imported.rows.size() && r < taken_lines.size(); ++r) {
    Placed_Import_Line placed = Place_Import_Line(taken_lines[r], columns);
    imported.rows[r] = std::move(placed.texts);
    if (placed.lost_correlation)
      imported.lost_correlations.push_back({static_cast<int>(r + 1), std::move(*placed.lost_correlation)});
  }
  return imported;
}

std::string Import_Correlation_Loss_Message(const std::vector<Import_Correlation_Loss>& type_a,
                                            const std::vector<Import_Correlation_Loss>& type_b) {
  // A field is shown by its start only, so that a long text cannot fill the box.
  constexpr std::size_t kShown = 20;
  std::string lines;
  const auto add = [&lines](const char* type, const Import_Correlation_Loss& loss) {
    // A 25-character field shows as its first 20 characters followed by "...".
    const std::string shown = loss.field.size() > kShown ? loss.field.substr(0, kShown) + "..." : loss.field;
    lines += (lines.empty() ? "" : ", ") + std::string(type) + std::to_string(loss.line) + " \"" + shown + "\"";
  };
  for (const Import_Correlation_Loss& loss : type_a) add("Type A line ", loss);
  for (const Import_Correlation_Loss& loss : type_b) add("Type B line ", loss);
  // An empty result tells the caller there is nothing to show.
  if (lines.empty()) return "";
  return "Correlations other than 1, -1, .5 and -.5 became N/A: " + lines + ".";
}

std::string Import_Unclosed_Quote_Message(const std::vector<int>& type_a_lines, const std::vector<int>& type_b_lines) {
  std::string lines;
  const auto add = [&lines](const char* type, const std::vector<int>& numbers) {
    for (const int line : numbers) lines += (lines.empty() ? "" : ", ") + std::string(type) + std::to_string(line);
  };
  add("Type A line ", type_a_lines);
  add("Type B line ", type_b_lines);
  if (lines.empty()) return "";
  return "Quotes that open a cell and are never closed were read as they stand: " + lines + ".";
}

}  // namespace core
