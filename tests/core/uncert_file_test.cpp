/*
 * Checks the reading and writing of budget files. Uncert_File_Lines lays a Budget_Data out in the
 * tagged layout: a "QD_3.0" tag, tab-separated header, ancillary, Type A, Type B and results
 * lines, the equation on a line of its own, then 40 or more remark lines. Tabs and line breaks
 * inside values are turned into spaces so the layout cannot shift. Read_Tagged_Uncert_File reads
 * those lines back with a status and the line where it stopped, and Read_Old_Uncert_File reads the
 * older one-value-per-line layout. Uncert_File_Extent tells a caller, line by line, when the
 * remarks have reached their bound so the rest need not be read.
 */
#include "core/uncert_file.h"
#include "../test_case_names.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {

using core::Budget_Data;
using core::Tagged_Read_Status;

// Gives a cell text naming its kind, row and column, e.g. ('A', 3, 7) gives "A3.7", so a value out
// of place shows where it came from.
std::string Cell_Text(char kind, int row, int col) {
  return std::string(1, kind) + std::to_string(row) + "." + std::to_string(col);
}

// Joins "remark 1" to "remark N" with an LF between each and none at the end; a count of 0 gives
// an empty string.
std::string Numbered_Remarks(int count) {
  std::string remarks;
  for (int j = 1; j <= count; ++j) remarks += (j > 1 ? "\n" : "") + ("remark " + std::to_string(j));
  return remarks;
}

// Every text of the budget different, so a value in the wrong place shows.
Budget_Data Full_Budget() {
  Budget_Data b;
  b.header.Header_Name = "Name";
  b.header.Header_Parameter = "DC Voltage";
  b.header.Header_Nominal = "10 V";
  b.header.Header_Primary_Equip = "DMM 8508A";
  b.header.Header_Personnel = "J. Smith";
  b.header.Header_Date = "3/14/2024";
  b.header.Header_Units = "uV";
  for (int i = 0; i < 6; ++i) b.header.Header_Ancillary[i] = "Anc " + std::to_string(i + 1);
  b.equation = "Y = X1 + X2";
  for (int r = 1; r <= 20; ++r) {
    for (int c = 1; c <= 10; ++c) {
      b.type_a[r - 1][c - 1] = Cell_Text('A', r, c);
      b.type_b[r - 1][c - 1] = Cell_Text('B', r, c);
    }
  }
  // Rows 2 and 3 of the results fill only their first three columns.
  for (int r = 1; r <= 3; ++r) {
    for (int c = 1; c <= 3; ++c) b.results[r - 1][c - 1] = Cell_Text('R', r, c);
  }
  // Only row 1 has columns 4 to 7, which the writer puts on a line of their own.
  for (int c = 4; c <= 7; ++c) b.results[0][c - 1] = Cell_Text('R', 1, c);
  // Exactly 40 remarks fill the 40 remark lines with no padding.
  b.remarks = Numbered_Remarks(40);
  return b;
}

std::size_t Tabs(const std::string& line) { return std::count(line.begin(), line.end(), '\t'); }

std::string Repeat(const std::string& text, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += text;
  return out;
}

// ---- writer ----

TEST(Uncert_File_Lines, EmptyBudgetHasTheFixedShape) {
  // An empty budget sets the fixed shape: 86 lines, with the tag first. The tabs fix the field
  // counts: 7 header fields, 6 ancillary, 10 per Type A or Type B row, then 9 and 4 results. Next
  // come an empty equation line and 40 remark lines, the first holding the one empty remark and
  // the other 39 a single space of padding.
  const auto lines = core::Uncert_File_Lines(Budget_Data{});
  ASSERT_EQ(lines.size(), 86u);
  EXPECT_EQ(lines[0], "QD_3.0");
  EXPECT_EQ(lines[1], "\t\t\t\t\t\t");
  EXPECT_EQ(lines[2], "\t\t\t\t\t");
  EXPECT_EQ(lines[3], "");
  for (int n = 5; n <= 44; ++n) EXPECT_EQ(lines[n - 1], "\t\t\t\t\t\t\t\t\t") << "line " << n;
  EXPECT_EQ(lines[44], "\t\t\t\t\t\t\t\t");
  EXPECT_EQ(lines[45], "\t\t\t");
  EXPECT_EQ(lines[46], "");
  for (int n = 48; n <= 86; ++n) EXPECT_EQ(lines[n - 1], " ") << "line " << n;
}

TEST(Uncert_File_Lines, FullBudgetPutsEveryValueInItsPlace) {
  const auto lines = core::Uncert_File_Lines(Full_Budget());
  ASSERT_EQ(lines.size(), 86u);
  EXPECT_EQ(lines[1], "Name\tDC Voltage\t10 V\tDMM 8508A\tJ. Smith\t3/14/2024\tuV");
  EXPECT_EQ(lines[2], "Anc 1\tAnc 2\tAnc 3\tAnc 4\tAnc 5\tAnc 6");
  EXPECT_EQ(lines[3], "Y = X1 + X2");
  EXPECT_EQ(lines[4], "A1.1\tA1.2\tA1.3\tA1.4\tA1.5\tA1.6\tA1.7\tA1.8\tA1.9\tA1.10");
  EXPECT_EQ(lines[43], "B20.1\tB20.2\tB20.3\tB20.4\tB20.5\tB20.6\tB20.7\tB20.8\tB20.9\tB20.10");
  for (int r = 1; r <= 20; ++r) {
    for (const auto& [kind, first_line] : {std::pair{'A', 5}, std::pair{'B', 25}}) {
      std::string expected;
      for (int c = 1; c <= 10; ++c) expected += (c > 1 ? "\t" : "") + Cell_Text(kind, r, c);
      EXPECT_EQ(lines[first_line + r - 2], expected) << kind << r;
    }
  }
  // Down the Type A column, then Type B, then Combined.
  EXPECT_EQ(lines[44], "R1.1\tR2.1\tR3.1\tR1.2\tR2.2\tR3.2\tR1.3\tR2.3\tR3.3");
  // The second results line holds only row 1's columns 4 to 7.
  EXPECT_EQ(lines[45], "R1.4\tR1.5\tR1.6\tR1.7");
  for (int j = 1; j <= 40; ++j) EXPECT_EQ(lines[46 + j - 1], "remark " + std::to_string(j));
}

// Every remark line is written, past the 40th too; the empty end after a
// closing LF is a line only within the first 40, so remarks read back from a
// file are written as the same lines, however many.
TEST(Uncert_File_Lines, RemarksPastFortyLinesAreAllWritten) {
  struct Row {
    std::string remarks;
    std::size_t lines;
    std::string last;
  };
  // Each remark line adds one line to the 46 budget lines, so 45 remarks give 91. A trailing LF
  // after 44 remarks would make an empty 45th line, which is past 40 and so is dropped (90). With
  // 41 remarks and "\n\n", the empty 42nd is kept but the empty 43rd is dropped (88). After 40
  // remarks, a trailing LF changes nothing (86).
  const Row rows[] = {
      {Numbered_Remarks(45), 91, "remark 45"},
      {Numbered_Remarks(44) + "\n", 90, "remark 44"},
      {Numbered_Remarks(41) + "\n\n", 88, ""},
      {Numbered_Remarks(40) + "\n", 86, "remark 40"},
      {Numbered_Remarks(40), 86, "remark 40"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(test_names::quoted(row.remarks));
    Budget_Data b = Full_Budget();
    b.remarks = row.remarks;
    const auto lines = core::Uncert_File_Lines(b);
    ASSERT_EQ(lines.size(), row.lines);
    EXPECT_EQ(lines.back(), row.last);
    for (std::size_t j = 1; j <= 40; ++j) EXPECT_EQ(lines[45 + j], "remark " + std::to_string(j));
    const auto read = core::Read_Tagged_Uncert_File(lines);
    ASSERT_TRUE(read.complete());
    // Reading and writing again must give the same lines, so the LFs the reader adds never grow
    // the file.
    EXPECT_EQ(core::Uncert_File_Lines(read.data), lines);
  }
}

struct Remarks_Case {
  std::string remarks;
  std::vector<std::string> written;  // lines 47 on; the rest of the 40 are " "
};

// Lets gtest show a failing case as its remarks and the lines they should write.
void PrintTo(const Remarks_Case& c, std::ostream* os) {
  *os << test_names::quoted(c.remarks) << " writes " << test_names::quoted_list(c.written);
}

class Remark_Lines_Test : public testing::TestWithParam<Remarks_Case> {};

TEST_P(Remark_Lines_Test, CutAtLineFeedsAndPaddedWithBlanks) {
  Budget_Data b;
  b.remarks = GetParam().remarks;
  const auto lines = core::Uncert_File_Lines(b);
  ASSERT_EQ(lines.size(), 86u);
  const auto& written = GetParam().written;
  for (std::size_t j = 0; j < 40; ++j) {
    EXPECT_EQ(lines[46 + j], j < written.size() ? written[j] : " ") << "remark line " << j + 1;
  }
}

// Empty remarks still write one empty line, and a trailing LF adds an empty line. A blank or a tab
// is kept, while a CR, alone or before an LF, becomes a space, so "cr\r\nlf" gives "cr " and "lf".
INSTANTIATE_TEST_SUITE_P(
    Remarks, Remark_Lines_Test,
    testing::Values(Remarks_Case{"", {""}}, Remarks_Case{"first\nsecond", {"first", "second"}},
                    Remarks_Case{"a\n\nb", {"a", "", "b"}}, Remarks_Case{"a\n", {"a", ""}},
                    Remarks_Case{" ", {" "}}, Remarks_Case{"tab\there", {"tab\there"}},
                    Remarks_Case{"cr\r\nlf", {"cr ", "lf"}}, Remarks_Case{"x\ry", {"x y"}}),
    test_names::named_by(&Remarks_Case::remarks));

TEST(Uncert_File_Lines, SavingTwiceWritesTheSameFileAndKeepsTheBudget) {
  Budget_Data b = Full_Budget();
  b.remarks = "first\nsecond";
  const Budget_Data before = b;
  // Writing must be repeatable and must leave the budget unchanged.
  const auto first = core::Uncert_File_Lines(b);
  const auto second = core::Uncert_File_Lines(b);
  EXPECT_EQ(first, second);
  EXPECT_EQ(b, before);
  EXPECT_EQ(first[48], " ");
}

TEST(Uncert_File_Lines, BreaksInsideValuesCannotShiftTheLayout) {
  Budget_Data b;
  // In split fields each tab becomes a space. Each CR or LF anywhere becomes one space per byte,
  // so "line\r\nfeed" gives two spaces. The equation keeps its tab because its line is never
  // split.
  b.header.Header_Name = "a\tb";
  b.header.Header_Ancillary[5] = "line\r\nfeed";
  b.equation = "Y =\tX\r\n";
  b.type_a[0][0] = "desc\twith\ttabs";
  b.type_b[19][9] = "\n";
  b.results[2][2] = "\r";
  b.results[0][6] = "u\tV";
  const auto lines = core::Uncert_File_Lines(b);
  ASSERT_EQ(lines.size(), 86u);
  EXPECT_EQ(lines[1], "a b\t\t\t\t\t\t");
  EXPECT_EQ(lines[2], "\t\t\t\t\tline  feed");
  EXPECT_EQ(lines[3], "Y =\tX  ");  // the equation line is never split
  EXPECT_EQ(lines[4], "desc with tabs\t\t\t\t\t\t\t\t\t");
  EXPECT_EQ(lines[43], "\t\t\t\t\t\t\t\t\t ");
  EXPECT_EQ(lines[44], "\t\t\t\t\t\t\t\t ");
  EXPECT_EQ(lines[45], "\t\t\tu V");
  // No line may hold a CR or LF, and every Type A and Type B row keeps exactly 9 tabs.
  for (const auto& line : lines) {
    EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos);
  }
  for (int n = 5; n <= 44; ++n) EXPECT_EQ(Tabs(lines[n - 1]), 9u);
}

// ---- tagged reader ----

TEST(Is_Tagged, OnlyTheExactTagMarksTheLayout) {
  // Only the exact text marks the tagged layout: other case, surrounding blanks, a trailing break,
  // tab or NUL, and a different last digit all fail.
  EXPECT_TRUE(core::Is_Tagged("QD_3.0"));
  for (const std::string first : {"", "qd_3.0", "QD_3.0 ", " QD_3.0", "QD_3.0\n", "QD_3.0\t", "QD_3.1"}) {
    EXPECT_FALSE(core::Is_Tagged(first)) << first;
  }
  EXPECT_FALSE(core::Is_Tagged(std::string("QD_3.0\0", 7)));
}

TEST(Read_Tagged_Uncert_File, RoundTripRestoresTheBudget) {
  const Budget_Data saved = Full_Budget();
  const auto result = core::Read_Tagged_Uncert_File(core::Uncert_File_Lines(saved));
  EXPECT_TRUE(result.complete());
  // stopped_at_line stays 0 on a read that was not stopped.
  EXPECT_EQ(result.stopped_at_line, 0);
  Budget_Data expected = saved;
  expected.remarks += "\n";  // every remark line comes back followed by an LF
  EXPECT_EQ(result.data, expected);
}

TEST(Read_Tagged_Uncert_File, RemarkLinesComeBackEachWithALineFeed) {
  Budget_Data b;
  b.remarks = "first\n\nthird";
  const auto read = core::Read_Tagged_Uncert_File(core::Uncert_File_Lines(b));
  ASSERT_TRUE(read.complete());
  // The reader takes all 40 remark lines, so the padding comes back as 37 " \n" after the three
  // real lines. Writing that back gives the same 40 lines, since the empty end after the last LF
  // falls past the 40th line.
  EXPECT_EQ(read.data.remarks, "first\n\nthird\n" + Repeat(" \n", 37));
  // Remarks as read are written back as the same 40 lines.
  EXPECT_EQ(core::Uncert_File_Lines(read.data), core::Uncert_File_Lines(b));
}

TEST(Read_Tagged_Uncert_File, KeepsUnusualBytesAndTheEquationTab) {
  Budget_Data b;
  // NUL and high bytes survive writing and reading, as does a tab in the equation.
  b.header.Header_Name = std::string("n\0ul\x80\xe9\xff", 7);
  b.type_b[4][6] = std::string(1, '\0');
  b.equation = "Y\t=\tX";
  b.results[0][4] = "Not Computed";
  b.remarks = std::string("zero\0byte", 9);
  const auto read = core::Read_Tagged_Uncert_File(core::Uncert_File_Lines(b));
  ASSERT_TRUE(read.complete());
  EXPECT_EQ(read.data.header.Header_Name, b.header.Header_Name);
  EXPECT_EQ(read.data.type_b[4][6], b.type_b[4][6]);
  EXPECT_EQ(read.data.equation, "Y\t=\tX");
  EXPECT_EQ(read.data.results[0][4], "Not Computed");
  EXPECT_EQ(read.data.remarks.substr(0, 10), std::string("zero\0byte\n", 10));
}

// A file cut after line n keeps lines 2..n and leaves the rest empty; it is
// complete once lines 2 to 46 are there.
TEST(Read_Tagged_Uncert_File, FileCutAtEveryLine) {
  const auto full = core::Uncert_File_Lines(Full_Budget());
  const auto empty = core::Uncert_File_Lines(Budget_Data{});
  // Each prefix of the file is read, from no lines to all 86.
  for (std::size_t n = 0; n <= full.size(); ++n) {
    SCOPED_TRACE("lines kept: " + std::to_string(n));
    const std::vector<std::string> cut(full.begin(), full.begin() + n);
    const auto read = core::Read_Tagged_Uncert_File(cut);
    if (n < 46) {
      EXPECT_EQ(read.status, Tagged_Read_Status::Ended_Early);
      EXPECT_EQ(read.stopped_at_line, static_cast<int>(std::max<std::size_t>(n, 1) + 1));
    } else {
      EXPECT_TRUE(read.complete());
    }
    // Writing the read data back shows which lines were kept: each kept budget line as in the full
    // file, and each missing one as in an empty budget.
    const auto again = core::Uncert_File_Lines(read.data);
    for (std::size_t line = 2; line <= 46; ++line) {
      EXPECT_EQ(again[line - 1], line <= n ? full[line - 1] : empty[line - 1]) << "line " << line;
    }
    std::string remarks;
    for (std::size_t line = 47; line <= n; ++line) remarks += full[line - 1] + "\n";
    EXPECT_EQ(read.data.remarks, remarks);
  }
}

TEST(Read_Tagged_Uncert_File, ElevenFieldsStopTheReadAtThatLine) {
  const auto full = core::Uncert_File_Lines(Full_Budget());
  const auto empty = core::Uncert_File_Lines(Budget_Data{});
  // The header, ancillary, first and last rows of each grid, and both results lines are tried; the
  // equation line is not split, so it cannot have too many fields.
  for (const std::size_t bad : {2u, 3u, 5u, 24u, 25u, 44u, 45u, 46u}) {
    SCOPED_TRACE("eleven fields in line " + std::to_string(bad));
    auto lines = full;
    lines[bad - 1] = "1\t2\t3\t4\t5\t6\t7\t8\t9\t10\t11";
    const auto read = core::Read_Tagged_Uncert_File(lines);
    EXPECT_EQ(read.status, Tagged_Read_Status::Too_Many_Fields);
    // The read stops at the bad line itself: lines before it are kept, it and all lines after it
    // are left empty, and no remarks are read.
    EXPECT_EQ(read.stopped_at_line, static_cast<int>(bad));
    const auto again = core::Uncert_File_Lines(read.data);
    for (std::size_t line = 2; line <= 46; ++line) {
      EXPECT_EQ(again[line - 1], line < bad ? full[line - 1] : empty[line - 1]) << "line " << line;
    }
    EXPECT_EQ(read.data.remarks, "");
  }
}

// Only split lines are limited; the equation line and the remark lines take 15 tabs as plain text.
TEST(Read_Tagged_Uncert_File, LinesThatAreNotSplitMayHoldAnyNumberOfTabs) {
  auto lines = core::Uncert_File_Lines(Full_Budget());
  const std::string many = std::string(15, '\t') + "x";
  lines[3] = many;
  lines[46] = many;
  const auto read = core::Read_Tagged_Uncert_File(lines);
  ASSERT_TRUE(read.complete());
  EXPECT_EQ(read.data.equation, many);
  EXPECT_EQ(read.data.remarks.substr(0, many.size() + 1), many + "\n");
}

TEST(Read_Tagged_Uncert_File, ShortRecordsLeaveTheirMissingFieldsEmpty) {
  auto lines = core::Uncert_File_Lines(Full_Budget());
  lines[1] = "Name\tParameter";
  lines[5] = "desc\tvalue";  // A2 after a full A1
  lines[45] = "2.00";
  const auto read = core::Read_Tagged_Uncert_File(lines);
  ASSERT_TRUE(read.complete());
  EXPECT_EQ(read.data.header.Header_Parameter, "Parameter");
  EXPECT_EQ(read.data.header.Header_Nominal, "");
  EXPECT_EQ(read.data.header.Header_Units, "");
  EXPECT_EQ(read.data.header.Header_Ancillary[0], "Anc 1");
  EXPECT_EQ(read.data.type_a[1][1], "value");
  for (int c = 3; c <= 10; ++c) EXPECT_EQ(read.data.type_a[1][c - 1], "") << "column " << c;
  EXPECT_EQ(read.data.type_a[2][9], "A3.10");
  EXPECT_EQ(read.data.results[0][3], "2.00");
  EXPECT_EQ(read.data.results[0][4], "");
  EXPECT_EQ(read.data.results[0][6], "");
  EXPECT_EQ(read.data.results[2][2], "R3.3");
}

TEST(Read_Tagged_Uncert_File, TakesEveryRemarkLineToTheEnd) {
  auto lines = core::Uncert_File_Lines(Full_Budget());
  lines[47] = "ends with LF\n";
  lines.push_back(std::string(1 << 20, 'r'));
  for (int extra = 0; extra < 3; ++extra) lines.push_back(" ");
  // The reader goes past the 40 remark lines to the end of the file: 86 lines plus four more give
  // 44 remark lines and 44 LFs. A line that already ends with an LF gets no second one.
  const auto read = core::Read_Tagged_Uncert_File(lines);
  ASSERT_TRUE(read.complete());
  const std::string& remarks = read.data.remarks;
  EXPECT_EQ(std::count(remarks.begin(), remarks.end(), '\n'), 44);
  EXPECT_NE(remarks.find("remark 1\nends with LF\nremark 3\n"), std::string::npos);
  EXPECT_TRUE(remarks.ends_with(std::string(1 << 20, 'r') + "\n \n \n \n"));
}

TEST(Read_Tagged_Uncert_File, HugeLinesDoNotBreakTheReader) {
  auto lines = core::Uncert_File_Lines(Full_Budget());
  const std::string long_text(1 << 20, 'x');
  // A 1 MiB field is read whole.
  lines[4] = long_text + "\tvalue";
  auto read = core::Read_Tagged_Uncert_File(lines);
  ASSERT_TRUE(read.complete());
  EXPECT_EQ(read.data.type_a[0][0], long_text);
  EXPECT_EQ(read.data.type_a[0][1], "value");

  lines[4] = std::string(1 << 20, '\t');
  read = core::Read_Tagged_Uncert_File(lines);
  EXPECT_EQ(read.status, Tagged_Read_Status::Too_Many_Fields);
  EXPECT_EQ(read.stopped_at_line, 5);
}

// ---- older layout ----

// An older-layout file written from its line map: one value per line.
struct Old_Line {
  // The eight values of one older-layout line item, each on its own file line in this order.
  std::string description, uncert, sens, dist, deg, div, std_uncert, variance;
};

std::vector<std::string> Old_File(const std::vector<Old_Line>& a_lines, const std::vector<Old_Line>& b_lines,
                                  const std::vector<std::string>& further_remarks) {
  std::vector<std::string> f(190);
  const std::vector<std::string> header{"Name", "Parameter", "Nominal",  "Primary", "Personnel",
                                        "Date", "unused 7",  "unused 8", "unused 9"};
  std::copy(header.begin(), header.end(), f.begin());
  for (int i = 0; i < 6; ++i) f[9 + i] = "Anc " + std::to_string(i + 1);
  auto put = [&f](const std::vector<Old_Line>& lines, int first) {
    for (std::size_t n = 0; n < lines.size(); ++n) {
      const Old_Line& l = lines[n];
      const int at = first - 1 + 8 * static_cast<int>(n);
      const std::string block[8] = {l.description, l.uncert, l.sens,       l.dist,
                                    l.deg,         l.div,    l.std_uncert, l.variance};
      std::copy(std::begin(block), std::end(block), f.begin() + at);
    }
  };
  put(a_lines, 16);
  put(b_lines, 96);
  f[175] = "remark one";
  f[176] = "";
  f[177] = "remark three\n";
  const std::string results[9] = {"uA", "sA", "vA", "uB", "sB", "vB", "uC", "sC", "vC"};
  std::copy(std::begin(results), std::end(results), f.begin() + 178);
  f[187] = "2.00";
  f[188] = "0.0123";
  f[189] = ">100";
  f.insert(f.end(), further_remarks.begin(), further_remarks.end());
  return f;
}

std::vector<Old_Line> Ten_Lines(char kind) {
  std::vector<Old_Line> lines;
  for (int n = 1; n <= 10; ++n) {
    const std::string id = std::string(1, kind) + std::to_string(n);
    // Uncert runs from "0.01" to "0.010", each a plain number with no "*" mark.
    lines.push_back({"desc " + id, "0.0" + std::to_string(n), "sens " + id, "Norm", "deg " + id, "div " + id,
                     "std " + id, "var " + id});
  }
  return lines;
}

TEST(Read_Old_Uncert_File, StoresEveryLineWhereTheLayoutPutsIt) {
  auto a = Ten_Lines('A');
  auto b = Ten_Lines('B');
  // Cases for the uncertainty line: a lone "*" with blanks, a "*" with its own number, an empty
  // text and a single blank.
  a[2].uncert = " * ";
  a[2].std_uncert = "0.25";
  a[3].uncert = "*0.3";
  b[9].uncert = "";
  b[4].uncert = " ";
  const Budget_Data d = core::Read_Old_Uncert_File(Old_File(a, b, {}));

  EXPECT_EQ(d.header.Header_Name, "Name");
  EXPECT_EQ(d.header.Header_Parameter, "Parameter");
  EXPECT_EQ(d.header.Header_Nominal, "Nominal");
  EXPECT_EQ(d.header.Header_Primary_Equip, "Primary");
  EXPECT_EQ(d.header.Header_Personnel, "Personnel");
  EXPECT_EQ(d.header.Header_Date, "Date");
  EXPECT_EQ(d.header.Header_Units, "");
  for (int i = 0; i < 6; ++i) EXPECT_EQ(d.header.Header_Ancillary[i], "Anc " + std::to_string(i + 1));
  EXPECT_EQ(d.equation, "");

  for (const auto& [grid, source] : {std::pair{&d.type_a, &a}, std::pair{&d.type_b, &b}}) {
    for (std::size_t n = 0; n < 10; ++n) {
      const auto& row = (*grid)[n];
      const Old_Line& l = (*source)[n];
      SCOPED_TRACE(l.description);
      EXPECT_EQ(row[0], l.description);
      // Column 3 is never filled from this layout; column 4 is set from the uncertainty line, as
      // checked below.
      EXPECT_EQ(row[2], "");
      EXPECT_EQ(row[4], l.sens);
      EXPECT_EQ(row[5], l.dist);
      EXPECT_EQ(row[6], l.deg);
      EXPECT_EQ(row[7], l.div);
      EXPECT_EQ(row[8], l.std_uncert);
      EXPECT_EQ(row[9], l.variance);
    }
    // This layout has ten items per grid, so rows 11 to 20 stay empty.
    for (std::size_t n = 10; n < 20; ++n) {
      EXPECT_EQ((*grid)[n], (std::array<std::string, 10>{})) << "row " << n + 1;
    }
  }
  // A plain value is copied as is, and any non-empty uncertainty line, even a blank, sets column 4
  // to "N/A".
  EXPECT_EQ(d.type_a[0][1], "0.01");
  EXPECT_EQ(d.type_a[0][3], "N/A");
  EXPECT_EQ(d.type_a[2][1], "*0.25");  // a lone "*" marks a standard uncertainty
  EXPECT_EQ(d.type_a[2][3], "N/A");
  EXPECT_EQ(d.type_a[3][1], "*0.3");
  EXPECT_EQ(d.type_a[3][3], "N/A");
  EXPECT_EQ(d.type_b[9][1], "");
  EXPECT_EQ(d.type_b[9][3], "");  // no COR without an UNCERT line
  EXPECT_EQ(d.type_b[4][1], " ");
  EXPECT_EQ(d.type_b[4][3], "N/A");

  const std::array<std::string, 7> row1{"uA", "uB", "uC", "2.00", ">100", "0.0123", ""};
  EXPECT_EQ(d.results[0], row1);
  EXPECT_EQ(d.results[1], (std::array<std::string, 7>{"sA", "sB", "sC", "", "", "", ""}));
  EXPECT_EQ(d.results[2], (std::array<std::string, 7>{"vA", "vB", "vC", "", "", "", ""}));
  // Each of the three fixed remark lines ends with one LF; the one already ending with an LF gets
  // no second.
  EXPECT_EQ(d.remarks, "remark one\n\nremark three\n");
}

TEST(Read_Old_Uncert_File, FurtherLinesAreRemarks) {
  const auto d = core::Read_Old_Uncert_File(
      Old_File(Ten_Lines('A'), Ten_Lines('B'), {"four", "", "six\n", std::string(1 << 20, 'w'), " "}));
  // Lines past 190 follow the fixed three as remarks, each ending with a single LF.
  EXPECT_EQ(d.remarks, "remark one\n\nremark three\nfour\n\nsix\n" + std::string(1 << 20, 'w') + "\n \n");
}

// Every line holds its own number, so each stored text names the line it came
// from; a file cut after line n must keep what lines 1..n gave and leave every
// text of a later line empty.
TEST(Read_Old_Uncert_File, FileCutAtEveryLineReadsMissingLinesAsEmpty) {
  std::vector<std::string> file;
  for (int n = 1; n <= 195; ++n) file.push_back("L" + std::to_string(n));
  const Budget_Data full = core::Read_Old_Uncert_File(file);
  EXPECT_EQ(full.type_a[0],
            (std::array<std::string, 10>{"L16", "L17", "", "N/A", "L18", "L19", "L20", "L21", "L22", "L23"}));
  EXPECT_EQ(full.type_b[9][0], "L168");
  EXPECT_EQ(full.type_b[9][9], "L175");
  EXPECT_EQ(full.results[0][3], "L188");
  EXPECT_EQ(full.results[0][4], "L190");
  EXPECT_EQ(full.results[0][5], "L189");

  // Collects pointers to every stored text in a fixed order, so a cut read and a full read can be
  // compared field by field.
  auto texts = [](const Budget_Data& d) {
    std::vector<const std::string*> out{&d.header.Header_Name,      &d.header.Header_Parameter,
                                        &d.header.Header_Nominal,   &d.header.Header_Primary_Equip,
                                        &d.header.Header_Personnel, &d.header.Header_Date,
                                        &d.header.Header_Units,     &d.equation};
    for (const auto& s : d.header.Header_Ancillary) out.push_back(&s);
    for (const auto* grid : {&d.type_a, &d.type_b})
      for (const auto& row : *grid)
        for (const auto& s : row) out.push_back(&s);
    for (const auto& row : d.results)
      for (const auto& s : row) out.push_back(&s);
    return out;
  };
  const auto full_texts = texts(full);
  for (int n = 0; n <= 195; ++n) {
    SCOPED_TRACE("lines kept: " + std::to_string(n));
    const Budget_Data cut = core::Read_Old_Uncert_File({file.begin(), file.begin() + n});
    const auto cut_texts = texts(cut);
    for (std::size_t i = 0; i < full_texts.size(); ++i) {
      const std::string& whole = *full_texts[i];
      // Only texts that came from a file line are checked; the cut copy must equal the full one
      // when that line is kept, and be empty otherwise.
      if (whole.size() > 1 && whole[0] == 'L') {
        EXPECT_EQ(*cut_texts[i], std::stoi(whole.substr(1)) <= n ? whole : "");
      }
    }
    for (const auto* grid : {&cut.type_a, &cut.type_b}) {
      // Column 4 follows column 2: it is "N/A" exactly when an uncertainty was read.
      for (const auto& row : *grid) EXPECT_EQ(row[3], row[1].empty() ? "" : "N/A");
    }
    std::string remarks;
    // The three fixed remark lines always give an LF each, even when cut off; lines from 191 on
    // add theirs only when kept.
    for (int line : {176, 177, 178}) remarks += (line <= n ? "L" + std::to_string(line) : "") + "\n";
    for (int line = 191; line <= n; ++line) remarks += "L" + std::to_string(line) + "\n";
    EXPECT_EQ(cut.remarks, remarks);
  }
}

TEST(Read_Old_Uncert_File, StandardUncertaintyMarkWithItsValueMissing) {
  std::vector<std::string> file(16, "h");
  file.push_back("*");
  const Budget_Data d = core::Read_Old_Uncert_File(file);
  EXPECT_EQ(d.type_a[0][0], "h");
  EXPECT_EQ(d.type_a[0][1], "*");
  EXPECT_EQ(d.type_a[0][3], "N/A");
  EXPECT_EQ(d.type_a[0][8], "");
}

TEST(Read_Old_Uncert_File, EmptyFileGivesAnEmptyBudget) {
  Budget_Data expected;
  expected.remarks = "\n\n\n";  // the three remark lines of the layout, each empty
  EXPECT_EQ(core::Read_Old_Uncert_File({}), expected);
}

TEST(Read_Old_Uncert_File, KeepsNulAndHighBytes) {
  // Every line holds a NUL and a high byte, and both the header name and the last Type B cell keep
  // them.
  std::vector<std::string> file(190, std::string("a\0\x96", 3));
  const Budget_Data d = core::Read_Old_Uncert_File(file);
  EXPECT_EQ(d.header.Header_Name, std::string("a\0\x96", 3));
  EXPECT_EQ(d.type_b[9][9], std::string("a\0\x96", 3));
}

// ---- remark lines to the end of the file, in either layout ----

// A budget file of either layout with these lines after its budget: 46 lines
// of the tagged layout, or 190 of the older one, whose own remark lines 176
// to 178 read "remark one", "" and "remark three\n".
std::vector<std::string> With_Remark_Lines(bool tagged, const std::vector<std::string>& after_budget) {
  if (!tagged) return Old_File(Ten_Lines('A'), Ten_Lines('B'), after_budget);
  std::vector<std::string> file = core::Uncert_File_Lines(Full_Budget());
  file.resize(46);
  file.insert(file.end(), after_budget.begin(), after_budget.end());
  return file;
}

std::string Remarks_Read(bool tagged, const std::vector<std::string>& file) {
  return tagged ? core::Read_Tagged_Uncert_File(file).data.remarks : core::Read_Old_Uncert_File(file).remarks;
}

std::vector<std::string> Numbered_Lines(int count) {
  std::vector<std::string> lines;
  for (int j = 1; j <= count; ++j) lines.push_back("r" + std::to_string(j));
  return lines;
}

struct Remarks_Read_Case {
  const char* what;
  bool tagged;
  std::vector<std::string> after_budget;
  std::string remarks;  // after the older layout's own three
};

void PrintTo(const Remarks_Read_Case& c, std::ostream* os) {
  *os << c.what << ": " << (c.tagged ? "tagged" : "older layout") << ", after the budget "
      << test_names::quoted_list(c.after_budget) << ", remarks " << test_names::quoted(c.remarks);
}

class Remarks_Read_Test : public testing::TestWithParam<Remarks_Read_Case> {};

// The readers take every line, and a budget file is read to its last line.
TEST_P(Remarks_Read_Test, EveryRemarkLineIsTaken) {
  const Remarks_Read_Case& c = GetParam();
  const std::vector<std::string> file = With_Remark_Lines(c.tagged, c.after_budget);
  // Each line after the budget is a remark. In the older layout these follow its own three fixed
  // remark lines.
  EXPECT_EQ(Remarks_Read(c.tagged, file), (c.tagged ? "" : "remark one\n\nremark three\n") + c.remarks);
  core::Uncert_File_Extent extent;
  // Take returns true for every line of these files, so a caller reads each one to its end.
  for (std::size_t n = 0; n < file.size(); ++n) EXPECT_TRUE(extent.Take(file[n])) << "line " << n + 1;
}

std::string Numbered_Remarks_Read(int count) {
  std::string remarks;
  for (const std::string& line : Numbered_Lines(count)) remarks += line + "\n";
  return remarks;
}

// 44 lines after the tagged 46 make a 90-line file, and 50 after the older 190 make 240. A line
// ending with an LF keeps its one LF, and an empty line gives a bare LF.
INSTANTIATE_TEST_SUITE_P(
    Layouts, Remarks_Read_Test,
    testing::Values(
        Remarks_Read_Case{"a tagged file of 90 lines", true, Numbered_Lines(44), Numbered_Remarks_Read(44)},
        Remarks_Read_Case{"a tagged file of 46 lines", true, {}, ""},
        Remarks_Read_Case{"a tagged line that ends with LF", true, {"a\n", "", "b"}, "a\n\nb\n"},
        Remarks_Read_Case{"an older file of 240 lines", false, Numbered_Lines(50), Numbered_Remarks_Read(50)},
        Remarks_Read_Case{"an older file of 190 lines", false, {}, ""},
        Remarks_Read_Case{"an older line that ends with LF", false, {"a\n", "b"}, "a\nb\n"}),
    test_names::named_by(&Remarks_Read_Case::what));

// A huge file ends its remarks with the line that brings them to the bound,
// as at the end of the file: the readers take no more, and the extent asks
// for no line after it, so the rest is never read.
TEST(Uncert_File_Extent, RemarksStopAtTheBound) {
  const std::string line(1000, 'x');
  for (const bool tagged : {true, false}) {
    SCOPED_TRACE(tagged ? "tagged" : "older layout");
    const std::string own = tagged ? "" : "remark one\n\nremark three\n";
    // taken is the ceiling of (bound - own) / 1001: the fewest 1000-byte lines that, each read
    // back with its LF, bring the remarks to the bound.
    const std::size_t taken = (core::Uncert_File_Remarks_Bound - own.size() + line.size()) / (line.size() + 1);
    // Three times that many lines follow, so any stop the test sees comes from the bound.
    const std::vector<std::string> file = With_Remark_Lines(tagged, std::vector<std::string>(3 * taken, line));
    const std::size_t budget_lines = tagged ? 46 : 190;

    core::Uncert_File_Extent extent;
    std::size_t read = 0;
    // read also counts the line on which Take returns false, so the loop ends having read through
    // the line that reaches the bound.
    while (read < file.size() && extent.Take(file[read++])) {
    }
    EXPECT_EQ(read, budget_lines + taken);

    std::string remarks = own;
    for (std::size_t j = 0; j < taken; ++j) remarks += line + "\n";
    // The last line taken reaches the bound, and the remarks before it fell short.
    EXPECT_GE(remarks.size(), core::Uncert_File_Remarks_Bound);
    EXPECT_LT(remarks.size() - line.size() - 1, core::Uncert_File_Remarks_Bound);
    EXPECT_EQ(Remarks_Read(tagged, file), remarks);
    // The readers stop at the same line as the extent, so a file cut there reads the same.
    EXPECT_EQ(Remarks_Read(tagged, {file.begin(), file.begin() + static_cast<long>(read)}), remarks);
  }
}

}  // namespace
