#include "core/spreadsheet_rows.h"
#include "core/spreadsheet_text_rows.h"
#include "../test_case_names.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr std::size_t kMost_Bytes = std::size_t{1} << 20;

struct Rows_Case {
  const char* what;
  std::string text;
  std::vector<std::string> rows;
  std::vector<std::size_t> unclosed = {};  // the rows read as they stand for a quote never closed
};

void PrintTo(const Rows_Case& c, std::ostream* os) {
  *os << c.what << ": " << test_names::quoted(c.text) << " gives " << test_names::quoted_list(c.rows);
}

class SpreadsheetRows : public testing::TestWithParam<Rows_Case> {};

TEST_P(SpreadsheetRows, KeepEachCellsBreaksInItsRow) {
  const Rows_Case& c = GetParam();
  const std::vector<core::Spreadsheet_Row> rows = core::Spreadsheet_Rows_Of(c.text, kMost_Bytes);
  std::vector<std::string> texts;
  std::vector<std::size_t> unclosed;
  for (const core::Spreadsheet_Row& row : rows) {
    if (row.unclosed_quote) unclosed.push_back(texts.size());
    texts.push_back(row.text);
  }
  EXPECT_EQ(texts, c.rows) << c.what;
  EXPECT_EQ(unclosed, c.unclosed) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Texts, SpreadsheetRows,
    testing::Values(
        Rows_Case{"CR LF rows, a quoted cell with a lone LF",
                  "Repeat\t0.6\tum\r\n\"Probe\nsecond line\"\t0.2\tum\r\nThird\t0.3\tum\r\nB first\t0.4\tum\r\n",
                  {"Repeat\t0.6\tum", "Probe second line\t0.2\tum", "Third\t0.3\tum", "B first\t0.4\tum"}},
        Rows_Case{"LF rows, a quoted cell with an LF",
                  "Repeat\t0.6\tum\n\"Probe\nsecond line\"\t0.2\tum\nThird\t0.3\tum\n",
                  {"Repeat\t0.6\tum", "Probe second line\t0.2\tum", "Third\t0.3\tum"}},
        Rows_Case{"CR rows, a quoted cell with a CR", "\"x\ry\"\t1\rz\r", {"x y\t1", "z"}},
        Rows_Case{"a lone LF of a CR LF text is a break in its row", "a\tb\r\nc\nd\te\r\nf\r\n",
                  {"a\tb", "c d\te", "f"}},
        Rows_Case{"lone LFs of an LF text end rows", "a\nb\nc", {"a", "b", "c"}},
        Rows_Case{"a lone LF in the first row of a CR LF text is in its row, as later ones are",
                  "Desc\tStd\nUncert\r\nProbe\t0.2\r\nTemp\nsensor\t0.3\r\nB\t0.4\r\n",
                  {"Desc\tStd Uncert", "Probe\t0.2", "Temp sensor\t0.3", "B\t0.4"}},
        Rows_Case{"as many lone LFs as CR LFs: a CR LF text", "a\nb\r\nc\nd\r\n", {"a b", "c d"}},
        Rows_Case{"an LF text whose only CR LF comes late", "a\nb\nc\nd\r\ne\nf", {"a", "b", "c", "d", "e", "f"}},
        Rows_Case{"a text of CR rows with a lone LF", "a\rb\nc\rd", {"a", "b", "c", "d"}},
        Rows_Case{"breaks inside quoted cells do not tell the kind", "\"a\nb\nc\"\tc\r\nd\ne\r\n",
                  {"a b c\tc", "d e"}},
        Rows_Case{"lone LFs that reach no CR LF end rows", "a\r\nb\r\nc\r\nd\ne\nf", {"a", "b", "c", "d", "e", "f"}},
        Rows_Case{"lone LFs before a lone CR end rows", "a\r\nb\nc\rd\r\n", {"a", "b", "c", "d"}},
        Rows_Case{"quotes inside one line stay", "say \"hi\"\t1\r\n\"Best\" probe\t2\r\n\"\"\t3\r\n\"x\"\t\"y\"\r\n",
                  {"say \"hi\"\t1", "\"Best\" probe\t2", "\"\"\t3", "\"x\"\t\"y\""}},
        Rows_Case{"a quoted cell holding a TAB is one cell", "\"Probe\tB\"\t0.2\tum\t.5\r\nx\t\"a\t\tb\"\r\n",
                  {"Probe B\t0.2\tum\t.5", "x\ta  b"}},
        Rows_Case{"doubled quotes in a quoted cell holding a TAB", "\"say \"\"a\tb\"\"\"\t1\r\n\"\"\"\t\"\t2\r\n",
                  {"say \"a b\"\t1", "\" \t2"}},
        Rows_Case{"a TAB between quotes that close inside a field stays a TAB",
                  "\"a\tb\"c\t1\r\nd\"e\tf\"\t2\r\n", {"\"a\tb\"c\t1", "d\"e\tf\"\t2"}},
        Rows_Case{"a quote inside a field opens nothing", "a\"b\nc\"\t1\n", {"a\"b", "c\"\t1"}},
        Rows_Case{"doubled quotes and TABs inside a cell of two lines", "\"a \"\"b\"\"\tc\nd\"\t2\r\n",
                  {"a \"b\" c d\t2"}},
        Rows_Case{"a cell over several lines, empty ones too", "\"a\n\n\"\"b\"\"\n\"\t1\n2\n",
                  {"a  \"b\" \t1", "2"}},
        Rows_Case{"a quote closes a cell only at the end of a field", "\"a\nb\"x\ty\n\"c\nd\"\n",
                  {"\"a", "b\"x\ty", "c d"}, {0}},
        Rows_Case{"two cells of one row over lines", "d\t\"a\nb\"\t\"c\nd\"\t3\n", {"d\ta b\tc d\t3"}},
        Rows_Case{"a quoted cell after a lone LF of a CR LF row", "x\r\na\nb\t\"c\nd\"\t3\r\ne\r\n",
                  {"x", "a b\tc d\t3", "e"}},
        Rows_Case{"a quote never closed opens no cell", "\"open\t1\r\nnext\t2\r\nx\t\"\"y\r\n",
                  {"\"open\t1", "next\t2", "x\t\"\"y"}, {0}},
        Rows_Case{"a quote never closed in an LF text", "a\t\"open\nb\nc", {"a\t\"open", "b", "c"}, {0}},
        Rows_Case{"a quote that closes on a later line takes the lines between", "\"open\t1\nnext\t2\nend\"\t3\n",
                  {"open 1 next 2 end\t3"}},
        Rows_Case{"empty lines are rows", "a\r\n\r\nb\r\n", {"a", "", "b"}},
        Rows_Case{"a last line without its end", "a\r\n\"b\nc\"", {"a", "b c"}},
        Rows_Case{"an empty text has no rows", "", {}}),
    test_names::named_by(&Rows_Case::what));

// However far a quote is from its closing quote, a row takes in no more than
// its bounds: past them the quote opens nothing and every line is a row.
TEST(SpreadsheetRows, AQuoteIsClosedWithinTheRowsBoundsOrNotAtAll) {
  const auto rows_of = [](std::size_t lines_between, std::size_t most_bytes) {
    std::string text = "\"open\t1\n";
    for (std::size_t i = 0; i < lines_between; ++i) text += "x\n";
    text += "close\"\t2\n";
    return core::Spreadsheet_Rows_Of(text, most_bytes);
  };
  const std::size_t most = core::Spreadsheet_Row_Most_Breaks;
  // The closing quote on the row's last line it may take in: one row.
  std::vector<core::Spreadsheet_Row> rows = rows_of(most - 1, kMost_Bytes);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].text.substr(0, 10), "open 1 x x");
  EXPECT_EQ(rows[0].text.substr(rows[0].text.size() - 9), "x close\t2");
  // One line further: the quote is read as it stands, and no line is lost.
  rows = rows_of(most, kMost_Bytes);
  ASSERT_EQ(rows.size(), most + 2);
  EXPECT_EQ(rows[0].text, "\"open\t1");
  EXPECT_TRUE(rows[0].unclosed_quote);
  EXPECT_EQ(rows[1].text, "x");
  EXPECT_EQ(rows.back().text, "close\"\t2");
  EXPECT_FALSE(rows.back().unclosed_quote);
  // The same by bytes: a row may hold no more than it is given.
  rows = rows_of(3, 20);
  EXPECT_EQ(rows.size(), 1u);
  rows = rows_of(3, 19);
  EXPECT_EQ(rows.size(), 5u);
  EXPECT_TRUE(rows[0].unclosed_quote);
}

TEST(SpreadsheetRows, LoneLfsJoinOnlyWithinTheRowsBounds) {
  const std::size_t most = core::Spreadsheet_Row_Most_Breaks;
  // CR LF rows after them keep the text one of CR LF rows.
  const auto rows_of = [](std::size_t lone_lfs) {
    std::string text = "a\r\n";
    for (std::size_t i = 0; i < lone_lfs; ++i) text += "b\n";
    text += "c\r\n";
    for (std::size_t i = 0; i < core::Spreadsheet_Row_Most_Breaks + 2; ++i) text += "d\r\n";
    return core::Spreadsheet_Rows_Of(text, kMost_Bytes);
  };
  EXPECT_EQ(rows_of(most).size(), 2 + most + 2);
  EXPECT_EQ(rows_of(most + 1).size(), most + 3 + most + 2);
}

// The kind of a text's line ends is judged on its first lines only, so a file
// opened by mistake is never read to its end for it: CR LF rows that come
// after as many LF rows as are judged do not make it a text of CR LF rows.
TEST(SpreadsheetRows, AreJudgedOnTheTextsFirstLines) {
  const auto text_of = [](std::size_t lf_rows) {
    std::string text;
    for (std::size_t i = 0; i < lf_rows; ++i) text += "x\n";
    for (std::size_t i = 0; i < 3 * core::Spreadsheet_Judged_Lines; ++i) text += "c\r\n";
    return text + "a\nb\r\n";
  };
  const auto last_two = [](const std::vector<core::Spreadsheet_Row>& rows) {
    return std::vector<std::string>{rows[rows.size() - 2].text, rows.back().text};
  };
  EXPECT_EQ(last_two(core::Spreadsheet_Rows_Of(text_of(core::Spreadsheet_Judged_Lines), kMost_Bytes)),
            (std::vector<std::string>{"a", "b"}));
  // Mostly CR LF rows among those judged: the same lone LF is in its row.
  EXPECT_EQ(last_two(core::Spreadsheet_Rows_Of(text_of(core::Spreadsheet_Judged_Lines / 4), kMost_Bytes)),
            (std::vector<std::string>{"c", "a b"}));
}

// Rows come out as the lines are given, once the lines a row may take in are
// there, not only at the end of the text; a row keeps the marks of its lines.
TEST(SpreadsheetRowReader, GivesRowsAsTheLinesComeAndKeepsTheirMarks) {
  core::Spreadsheet_Row_Reader reader(kMost_Bytes, core::Spreadsheet_Row_Ends::Cr_Lf);
  reader.add("\"a", core::Line_End::Lf, false);
  reader.add("b\"\t1", core::Line_End::Cr_Lf, true);
  reader.add("c", core::Line_End::Cr_Lf, false);
  EXPECT_FALSE(reader.next());
  for (std::size_t i = 0; i < core::Spreadsheet_Row_Most_Breaks; ++i) reader.add("x", core::Line_End::Cr_Lf);
  std::optional<core::Spreadsheet_Row> row = reader.next();
  ASSERT_TRUE(row);
  EXPECT_EQ(row->text, "a b\t1");
  EXPECT_TRUE(row->marked);
  // A line that ends the text ends it: every row is there.
  reader.add("last", core::Line_End::End_Of_Text);
  std::vector<std::string> rest;
  while ((row = reader.next())) {
    EXPECT_FALSE(row->marked);
    rest.push_back(row->text);
  }
  ASSERT_EQ(rest.size(), core::Spreadsheet_Row_Most_Breaks + 2);
  EXPECT_EQ(rest.front(), "c");
  EXPECT_EQ(rest.back(), "last");
}

}  // namespace
