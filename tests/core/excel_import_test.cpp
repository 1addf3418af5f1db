/*
 * Tests the spreadsheet import rules: Check_Import_Filter validates the typed row ranges and
 * column letters and names the first rule broken, Place_Import_Line maps TAB-separated fields into
 * a budget line's ten columns by the letter set for each, Import_Type_Rows copies a run of file
 * lines into the grid and collects correlation losses, and the message functions turn losses and
 * unclosed quotes into one text. Correlations get their own tests because only 1, -1, .5, -.5 and
 * N/A survive; other values become N/A and are reported.
 */
#include "core/excel_import.h"
#include "../test_case_names.h"

#include <gtest/gtest.h>

#include <optional>
#include <utility>
#include <vector>

namespace {

using Columns = std::array<std::string, core::Budget_Column_Count>;
// Letter k in budget column k takes file field k, so a default line maps straight across.
const Columns kDefault_Columns = {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J"};

core::Import_Filter Filter(std::string a_start, std::string a_rows, std::string b_start, std::string b_rows,
                           Columns columns = kDefault_Columns) {
  // Field order of Import_Filter: Type A start and rows, Type B start and rows, then the column
  // letters.
  return {std::move(a_start), std::move(a_rows), std::move(b_start), std::move(b_rows), std::move(columns)};
}

Columns With(std::initializer_list<std::pair<int, const char*>> changes) {
  Columns c = kDefault_Columns;
  // Budget columns are numbered from 1 here, as in the case names, hence column - 1.
  for (const auto& [column, text] : changes) c[static_cast<std::size_t>(column - 1)] = text;
  return c;
}

struct Check_Case {
  const char* what;
  core::Import_Filter filter;
  core::Filter_Refusal refusal;
  std::string repeated;
};

// Only for printing failed cases; "?" covers a value outside the enum.
const char* refusal_name(core::Filter_Refusal refusal) {
  using R = core::Filter_Refusal;
  switch (refusal) {
    case R::None: return "None";
    case R::Both_Starts_Zero: return "Both_Starts_Zero";
    case R::A_Rows_Zero: return "A_Rows_Zero";
    case R::A_Start_Zero: return "A_Start_Zero";
    case R::B_Rows_Zero: return "B_Rows_Zero";
    case R::B_Start_Zero: return "B_Start_Zero";
    case R::B_Start_Not_After_A: return "B_Start_Not_After_A";
    case R::Description_Not_Imported: return "Description_Not_Imported";
    case R::Value_Not_Imported: return "Value_Not_Imported";
    case R::Repeated_Column: return "Repeated_Column";
    case R::A_Rows_Over_Grid: return "A_Rows_Over_Grid";
    case R::B_Rows_Over_Grid: return "B_Rows_Over_Grid";
  }
  return "?";
}

// Lets gtest show each case's inputs and expected verdict when it fails.
void PrintTo(const Check_Case& c, std::ostream* os) {
  const core::Import_Filter& f = c.filter;
  *os << c.what << ": Type A from " << test_names::quoted(f.a_start) << " rows " << test_names::quoted(f.a_rows)
      << ", Type B from " << test_names::quoted(f.b_start) << " rows " << test_names::quoted(f.b_rows) << ", columns "
      << test_names::quoted_list(f.columns) << ": " << refusal_name(c.refusal) << ' ' << test_names::quoted(c.repeated);
}

class CheckImportFilter : public testing::TestWithParam<Check_Case> {};

// The cases fix the rule order: start and row rules first, then the description, value and
// repeated-letter rules, and the 20-row grid limit last; "the row rules come first" and "column
// rules before the grid rule" pin that order.
TEST_P(CheckImportFilter, GivesTheFirstRuleThatFails) {
  const core::Filter_Verdict v = core::Check_Import_Filter(GetParam().filter);
  EXPECT_EQ(v.refusal, GetParam().refusal) << GetParam().what;
  EXPECT_EQ(v.repeated, GetParam().repeated) << GetParam().what;
  // good() must agree with the refusal being None.
  EXPECT_EQ(v.good(), GetParam().refusal == core::Filter_Refusal::None);
}

using R = core::Filter_Refusal;
// Numbers are read by their leading part: "x" and "" read 0, "4 rows" and "4.0" read 4. A zero
// start is allowed only with zero rows, leaving that type unused, and overlapping ranges pass as
// long as B starts after A. Repeats are found character by character and case-sensitively, while
// "-" may repeat.
INSTANTIATE_TEST_SUITE_P(
    Rules, CheckImportFilter,
    testing::Values(
        Check_Case{"defaults", Filter("1", "10", "11", "10"), R::None, ""},
        Check_Case{"only Type A", Filter("1", "4", "0", "0"), R::None, ""},
        Check_Case{"only Type B", Filter("0", "0", "3", "2"), R::None, ""},
        Check_Case{"overlapping rows", Filter("5", "10", "8", "10"), R::None, ""},
        Check_Case{"both starts zero", Filter("0", "10", "0", "10"), R::Both_Starts_Zero, ""},
        Check_Case{"texts without a leading number read 0", Filter("x", "", "", "10"), R::Both_Starts_Zero, ""},
        Check_Case{"A rows zero", Filter("1", "0", "11", "10"), R::A_Rows_Zero, ""},
        Check_Case{"A start zero", Filter("0", "3", "11", "10"), R::A_Start_Zero, ""},
        Check_Case{"B rows zero", Filter("1", "10", "11", "0"), R::B_Rows_Zero, ""},
        Check_Case{"B start zero", Filter("1", "10", "0", "3"), R::B_Start_Zero, ""},
        Check_Case{"B before A", Filter("11", "10", "1", "10"), R::B_Start_Not_After_A, ""},
        Check_Case{"equal starts", Filter("4", "10", "4", "10"), R::B_Start_Not_After_A, ""},
        Check_Case{"leading numbers of typed texts", Filter("4 rows", "2", "4.0", "2"), R::B_Start_Not_After_A, ""},
        Check_Case{"description left out", Filter("1", "10", "11", "10", With({{1, "-"}})), R::Description_Not_Imported,
                   ""},
        Check_Case{"value left out", Filter("1", "10", "11", "10", With({{2, "-"}})), R::Value_Not_Imported, ""},
        Check_Case{"units and distribution both C", Filter("1", "10", "11", "10", With({{6, "C"}})),
                   R::Repeated_Column, "C"},
        Check_Case{"value repeats the description", Filter("1", "10", "11", "10", With({{2, "A"}})),
                   R::Repeated_Column, "A"},
        Check_Case{"one character of a longer earlier text",
                   Filter("1", "10", "11", "10", With({{1, "XY"}, {5, "Y"}})), R::Repeated_Column, "Y"},
        Check_Case{"any number of dashes", Filter("1", "10", "11", "10", With({{3, "-"}, {5, "-"}, {10, "-"}})),
                   R::None, ""},
        Check_Case{"case counts", Filter("1", "10", "11", "10", With({{9, "c"}})), R::None, ""},
        Check_Case{"the row rules come first", Filter("0", "0", "0", "0", With({{1, "-"}})), R::Both_Starts_Zero, ""},
        Check_Case{"A rows beyond the grid", Filter("1", "21", "30", "5"), R::A_Rows_Over_Grid, ""},
        Check_Case{"B rows beyond the grid", Filter("1", "20", "30", "1e300"), R::B_Rows_Over_Grid, ""},
        Check_Case{"column rules before the grid rule", Filter("1", "25", "30", "5", With({{2, "-"}})),
                   R::Value_Not_Imported, ""}),
    test_names::named_by(&Check_Case::what));

struct Place_Case {
  const char* what;
  std::string line;
  Columns columns;
  core::Budget_Line expected;
  // The correlation text that became N/A, or nullopt when nothing was lost.
  std::optional<std::string> lost_correlation = std::nullopt;
};

void PrintTo(const Place_Case& c, std::ostream* os) {
  *os << c.what << ": " << test_names::quoted(c.line) << " in columns " << test_names::quoted_list(c.columns)
      << " fills " << test_names::quoted_list(c.expected) << ", correlation lost: "
      << (c.lost_correlation ? test_names::quoted(*c.lost_correlation) : "none");
}

class PlaceImportLine : public testing::TestWithParam<Place_Case> {};

TEST_P(PlaceImportLine, PutsEachFieldWhereItsLetterIsNamed) {
  // Fields are TAB-separated and trimmed of outer blanks; whatever lands in the fourth budget
  // column, the correlation, goes through Import_Correlation_Text.
  const core::Placed_Import_Line placed = core::Place_Import_Line(GetParam().line, GetParam().columns);
  EXPECT_EQ(placed.texts, GetParam().expected) << GetParam().what;
  EXPECT_EQ(placed.lost_correlation, GetParam().lost_correlation) << GetParam().what;
}

// A field the line lacks stays empty, while a present but empty correlation field becomes N/A, as
// the "missing correlation field" and "empty fields between TABs" cases show; a letter text of two
// characters names no field.
INSTANTIATE_TEST_SUITE_P(
    Fields, PlaceImportLine,
    testing::Values(
        Place_Case{"ten fields in order", "d\t1\tmm\t.5\t2\tRec\t9\t1.732\t0.5\t0.25", kDefault_Columns,
                   {"d", "1", "mm", ".5", "2", "Rec", "9", "1.732", "0.5", "0.25"}},
        Place_Case{"outer blanks go, quotes stay", "  \"Temp, bath\"  \t 12.5 ", kDefault_Columns,
                   {"\"Temp, bath\"", "12.5", "", "", "", "", "", "", "", ""}},
        Place_Case{"a correlation read by its value", "a\t1\t\t0.50", kDefault_Columns,
                   {"a", "1", "", ".5", "", "", "", "", "", ""}},
        Place_Case{"unknown correlations become N/A, told", "a\t1\t\t 0.3 ", kDefault_Columns,
                   {"a", "1", "", "N/A", "", "", "", "", "", ""}, "0.3"},
        Place_Case{"n/a in small letters", "a\t1\t\tn/a", kDefault_Columns, {"a", "1", "", "N/A", "", "", "", "", "", ""}},
        Place_Case{"-1 stays", "a\t1\t\t-1 ", kDefault_Columns, {"a", "1", "", "-1", "", "", "", "", "", ""}},
        Place_Case{"columns picked out of order", "x\ty\tz\tw", With({{1, "C"}, {2, "A"}, {3, "-"}, {4, "-"}}),
                   {"z", "x", "", "", "", "", "", "", "", ""}},
        Place_Case{"K takes field 11, k nothing", "1\t2\t3\t4\t5\t6\t7\t8\t9\t10\t11\t12",
                   With({{9, "K"}, {10, "k"}}), {"1", "2", "3", "N/A", "5", "6", "7", "8", "11", ""}, "4"},
        Place_Case{"a correlation taken from another field", "a\t1\tx\t.5", With({{4, "C"}, {3, "-"}}),
                   {"a", "1", "", "N/A", "", "", "", "", "", ""}, "x"},
        Place_Case{"a field not imported as correlation is never lost", "a\t1\t\t0.3", With({{4, "-"}}),
                   {"a", "1", "", "", "", "", "", "", "", ""}},
        Place_Case{"a text of two letters names nothing", "a\tb", With({{2, "AB"}}),
                   {"a", "", "", "", "", "", "", "", "", ""}},
        Place_Case{"a missing correlation field stays empty", "a\t1\tmm", kDefault_Columns,
                   {"a", "1", "mm", "", "", "", "", "", "", ""}},
        Place_Case{"empty fields between TABs", "\t\t\t\t\t\t\t\t\t", kDefault_Columns,
                   {"", "", "", "N/A", "", "", "", "", "", ""}},
        Place_Case{"NUL bytes are ordinary characters", std::string("a\0b\tv", 5), kDefault_Columns,
                   {std::string("a\0b", 3), "v", "", "", "", "", "", "", "", ""}}),
    test_names::named_by(&Place_Case::what));

// A spreadsheet writes a correlation as it formats the number; the budget
// holds one of its own five texts. What held a value that none of them is
// counts as lost; nothing, or N/A in any letter case, is no loss.
TEST(ImportCorrelation, ReadByValueIntoTheProgramsTexts) {
  // field is the raw cell, text the budget text it becomes, lost whether the value is reported.
  const struct {
    const char* field;
    const char* text;
    bool lost;
  } rows[] = {
      {"1", "1", false},       {"1.0", "1", false},     {"+1", "1", false},      {"1E0", "1", false},
      {"-1", "-1", false},     {"-1.0", "-1", false},   {".5", ".5", false},     {"0.50", ".5", false},
      {"5E-1", ".5", false},   {"-.5", "-.5", false},   {"-0.500", "-.5", false}, {" 0.5 ", ".5", false},
      {"N/A", "N/A", false},   {"n/a", "N/A", false},   {"N/a", "N/A", false},   {"", "N/A", false},
      {"   ", "N/A", false},   {"0", "N/A", true},      {"0.3", "N/A", true},    {" 2 ", "N/A", true},
      {"0.5.", "N/A", true},   {"*1", "N/A", true},     {"1 0", "N/A", true},    {"abc", "N/A", true},
      {"NA", "N/A", true},     {"N/A/", "N/A", true},   {"0,5", "N/A", true},
  };
  // Worked: "0.50", "5E-1" and "-0.500" read by value as 0.5 or -0.5 and take the texts ".5" and
  // "-.5"; "0", "0.3", "NA" and "0,5" match none of the texts, so they become N/A and count as
  // lost.
  for (const auto& row : rows) {
    EXPECT_EQ(core::Import_Correlation_Text(row.field), row.text) << '"' << row.field << '"';
    EXPECT_EQ(core::Import_Correlation_Lost(row.field), row.lost) << '"' << row.field << '"';
  }
}

TEST(ImportCorrelation, LossesAreListedByTypeAndLine) {
  const std::vector<std::string> file = {"a1\t1\t\t0.3", "a2\t1\t\t0.5", "a3\t1\t\tn/a", "a4\t1\t\t",
                                         "b1\t1\t\tabc", "b2\t1\t\t" + std::string(30, 'x')};
  const core::Imported_Rows a = core::Import_Type_Rows(file, "1", "4", kDefault_Columns);
  const core::Imported_Rows b = core::Import_Type_Rows(file, "5", "2", kDefault_Columns);
  // Of Type A's four fields only 0.3 is lost: 0.5 maps to .5, and n/a and empty are no loss.
  EXPECT_EQ(a.rows[0][3], "N/A");
  EXPECT_EQ(a.rows[1][3], ".5");
  ASSERT_EQ(a.lost_correlations.size(), 1u);
  EXPECT_EQ(a.lost_correlations[0].line, 1);
  // The 30-character field is cut to its first 20 characters plus "..." in the message.
  ASSERT_EQ(b.lost_correlations.size(), 2u);
  EXPECT_EQ(b.lost_correlations[1].line, 2);
  // A long field is named by its start.
  EXPECT_EQ(core::Import_Correlation_Loss_Message(a.lost_correlations, b.lost_correlations),
            "Correlations other than 1, -1, .5 and -.5 became N/A: Type A line 1 \"0.3\", Type B line 1 \"abc\", "
            "Type B line 2 \"xxxxxxxxxxxxxxxxxxxx...\".");
  // No losses in either type give an empty message.
  EXPECT_EQ(core::Import_Correlation_Loss_Message({}, {}), "");
}

TEST(ImportUnclosedQuotes, AreListedByTypeAndLine) {
  EXPECT_EQ(core::Import_Unclosed_Quote_Message({2}, {}),
            "Quotes that open a cell and are never closed were read as they stand: Type A line 2.");
  // Lines are listed Type A first, then Type B, joined by commas and closed with a period.
  EXPECT_EQ(core::Import_Unclosed_Quote_Message({1, 4}, {3}),
            "Quotes that open a cell and are never closed were read as they stand: Type A line 1, Type A line 4, "
            "Type B line 3.");
  EXPECT_EQ(core::Import_Unclosed_Quote_Message({}, {}), "");
}

TEST(PlaceImportLine, AddressesFieldsUpToFortyNineOnly) {
  std::string line;
  // Sixty fields, so the empty result for 'r' comes from the 49-field limit, not from the line
  // running out.
  for (int k = 1; k <= 60; ++k) line += "f" + std::to_string(k) + "\t";
  // 'q' is field 49, 'r' would be field 50.
  const core::Budget_Line placed = core::Place_Import_Line(line, With({{1, "q"}, {2, "r"}, {3, "U"}})).texts;
  EXPECT_EQ(placed[0], "f49");
  EXPECT_EQ(placed[1], "");
  EXPECT_EQ(placed[2], "f21");
}

TEST(PlaceImportLine, TakesAHugeLineWhole) {
  // A million-character first field and 200,000 TABs: the field is kept whole, and the field after
  // the first TAB stays empty although the line ends in "v".
  const std::string big(1'000'000, 'x');
  const core::Budget_Line placed =
      core::Place_Import_Line(big + "\t" + std::string(200'000, '\t') + "v", kDefault_Columns).texts;
  EXPECT_EQ(placed[0], big);
  EXPECT_EQ(placed[1], "");
}

std::vector<std::string> Numbered_Lines(int n) {
  std::vector<std::string> lines;
  // Line i reads "line" and i, a TAB, then i, so each grid row shows which file line filled it.
  for (int i = 1; i <= n; ++i) lines.push_back("line" + std::to_string(i) + "\t" + std::to_string(i));
  return lines;
}

struct Rows_Case {
  const char* what;
  int file_lines;
  std::string start, rows;
  std::vector<int> expected;  // file line in grid row 1, 2, ...; 0 = row empty
};

void PrintTo(const Rows_Case& c, std::ostream* os) {
  *os << c.what << ": " << c.file_lines << " file lines from " << test_names::quoted(c.start) << " rows "
      << test_names::quoted(c.rows) << " fill the grid with lines {";
  for (std::size_t i = 0; i < c.expected.size(); ++i) *os << (i ? ", " : "") << c.expected[i];
  *os << '}';
}

class ImportTypeRows : public testing::TestWithParam<Rows_Case> {};

TEST_P(ImportTypeRows, MapsFileLinesToGridRows) {
  const Rows_Case& p = GetParam();
  const core::Budget_Lines rows =
      core::Import_Type_Rows(Numbered_Lines(p.file_lines), p.start, p.rows, kDefault_Columns).rows;
  for (std::size_t r = 0; r < rows.size(); ++r) {
    // Grid rows past the expected list must be empty in both columns.
    const int line = r < p.expected.size() ? p.expected[r] : 0;
    EXPECT_EQ(rows[r][0], line ? "line" + std::to_string(line) : "") << p.what << ", grid row " << r + 1;
    EXPECT_EQ(rows[r][1], line ? std::to_string(line) : "") << p.what << ", grid row " << r + 1;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Mapping, ImportTypeRows,
    testing::Values(Rows_Case{"first ten lines", 20, "1", "10", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
                    Rows_Case{"lines 11 to 20", 20, "11", "10", {11, 12, 13, 14, 15, 16, 17, 18, 19, 20}},
                    Rows_Case{"start 3, two rows", 10, "3", "2", {3, 4}},
                    Rows_Case{"start 0 imports nothing", 10, "0", "5", {}},
                    Rows_Case{"negative start imports nothing", 10, "-2", "5", {}},
                    Rows_Case{"file ends early: the rest stays empty", 6, "4", "10", {4, 5, 6}},
                    Rows_Case{"start beyond the file", 6, "9", "3", {}},
                    Rows_Case{"huge start beyond the file", 6, "1e300", "3", {}},
                    Rows_Case{"whole parts of typed numbers", 10, "2.9", "3.7", {2, 3, 4}},
                    Rows_Case{"never more than the grid's 20 rows", 40, "1", "99",
                              {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20}}),
    test_names::named_by(&Rows_Case::what));

}  // namespace
