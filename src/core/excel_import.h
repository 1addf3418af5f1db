#pragma once
// The spreadsheet import's rules: the filter check, and how the lines of a
// tab-delimited spreadsheet text become budget lines through the filter.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/budget_data.h"

namespace core {

/// The filter as the import window's lists hold it: the texts of the four row
/// lists and of the ten column lists (description to variance, budget columns
/// 1 to 10). A column text "-" leaves its budget column out.
struct Import_Filter {
  std::string a_start, a_rows, b_start, b_rows;
  std::array<std::string, Budget_Column_Count> columns;
};

/// The budget grids have 20 rows; a larger row count would ask for rows that
/// are not there, so the check refuses it.
inline constexpr int Import_Max_Rows = Budget_Line_Count;

/// Field k of a line carries the letter with character code 64 + k. Only the
/// first 49 fields of a line can be addressed; later ones read as empty.
inline constexpr int Import_Field_Limit = 49;

enum class Filter_Refusal {
  None,
  Both_Starts_Zero,
  A_Rows_Zero,
  A_Start_Zero,
  B_Rows_Zero,
  B_Start_Zero,
  B_Start_Not_After_A,
  Description_Not_Imported,
  Value_Not_Imported,
  Repeated_Column,
  A_Rows_Over_Grid,
  B_Rows_Over_Grid,
};

struct Filter_Verdict {
  Filter_Refusal refusal = Filter_Refusal::None;
  std::string repeated;  // the list text that repeats an earlier letter
  bool good() const { return refusal == Filter_Refusal::None; }
};

/// The rules in their fixed order; the first that fails is the verdict.
Filter_Verdict Check_Import_Filter(const Import_Filter& filter);

/// A correlation field read by its value, however the spreadsheet wrote it
/// ("1.0", "0.50", "+1", "5E-1"): 1, -1, 0.5 and -0.5 become the program's
/// own texts "1", "-1", ".5" and "-.5"; anything else (an empty field, "n/a",
/// another number) is "N/A".
std::string Import_Correlation_Text(std::string_view field);

/// True when Import_Correlation_Text turns a field into "N/A" that held
/// something: more than blanks, and not "N/A" in any letter case. Such a field
/// is not refused (the import goes on), but the user is told afterwards.
bool Import_Correlation_Lost(std::string_view field);

/// One line of the file placed through the column texts: field k (without
/// its outer blanks) goes to the column of the first list whose text is its
/// letter; a correlation goes through Import_Correlation_Text.
struct Placed_Import_Line {
  Budget_Line texts;
  /// The correlation field (without its outer blanks) when it was lost to "N/A".
  std::optional<std::string> lost_correlation;
};
Placed_Import_Line Place_Import_Line(std::string_view line,
                                     const std::array<std::string, Budget_Column_Count>& columns);

/// A grid line whose correlation field was lost to "N/A", and what it held.
struct Import_Correlation_Loss {
  int line = 0;  // 1 to 20
  std::string field;
};

/// One type's imported grid rows, and the correlations they lost.
struct Imported_Rows {
  Budget_Lines rows;
  std::vector<Import_Correlation_Loss> lost_correlations;
};

/// The file lines one type imports: the start row and row count are the
/// leading numbers of the list texts (whole part); start row s takes file
/// lines s, s + 1 and so on (lines before it are skipped). A start row of 0
/// or less takes nothing.
struct Import_Row_Range {
  std::size_t skip = 0;   // file lines before the first one taken
  std::size_t count = 0;  // at most Budget_Line_Count
};
Import_Row_Range Import_Rows_Wanted(std::string_view start_text, std::string_view rows_text);

/// Grid rows 1, 2, ... from the lines taken, in order; rows the file does not
/// reach stay empty.
Imported_Rows Import_Rows(const std::vector<std::string>& taken_lines,
                          const std::array<std::string, Budget_Column_Count>& columns);

/// One type's grid rows from all the file's lines, as the two above give them.
Imported_Rows Import_Type_Rows(const std::vector<std::string>& file_lines, std::string_view start_text,
                               std::string_view rows_text, const std::array<std::string, Budget_Column_Count>& columns);

/// The message that tells which lines' correlations became "N/A" and what
/// their fields held, Type A lines first; empty when none was lost.
std::string Import_Correlation_Loss_Message(const std::vector<Import_Correlation_Loss>& type_a,
                                            const std::vector<Import_Correlation_Loss>& type_b);

/// The message that tells which lines had a cell whose opening quote is never
/// closed, so that the line was read as it stands (core/spreadsheet_rows.h),
/// Type A lines first; empty when there was none.
std::string Import_Unclosed_Quote_Message(const std::vector<int>& type_a_lines, const std::vector<int>& type_b_lines);

}  // namespace core
