#include "core/worksheet_file.h"

#include <gtest/gtest.h>

namespace core {
namespace {

// Two filled step rows; the blank remark and the unnamed or empty variables test what the exports
// leave out.
Worksheet_Data sample() {
  Worksheet_Data d;
  d.remarks = {"Gauge 12", "   ", "  indented"};
  d.values = {"100", "2", "", "", "", "", "5"};
  d.names = {"R", "", "", "k", "", "", "T"};
  d.rows[0] = {"# 1", "100 (R)", "x", "2 (V2)", "=", "200"};
  d.rows[1] = {"# 2", "200 (Step 1)", "^2", "N/A", "=", "4.0000E4"};
  // The "=" field is never written to the file, and reading gives it back on every row, so every
  // row here needs it for the rows to compare equal after reading.
  for (std::size_t r = 2; r < d.rows.size(); ++r) d.rows[r][4] = "=";
  return d;
}

TEST(WorksheetFile, LinesFollowTheLayoutAndReadBack) {
  const Worksheet_Data d = sample();
  const std::vector<std::string> lines = Worksheet_Lines(d);
  ASSERT_EQ(lines.size(), static_cast<std::size_t>(kWorksheet_File_Lines));
  EXPECT_EQ(lines[0], "Gauge 12");
  EXPECT_EQ(lines[3], "100");   // V1's value
  EXPECT_EQ(lines[9], "5");     // V7's value
  EXPECT_EQ(lines[10], "R");    // V1's name
  EXPECT_EQ(lines[16], "T");    // V7's name
  const std::vector<std::string> row1(lines.begin() + 17, lines.begin() + 22);
  EXPECT_EQ(row1, (std::vector<std::string>{"# 1", "100 (R)", "x", "2 (V2)", "200"}));
  EXPECT_EQ(lines[22], "# 2");
  EXPECT_EQ(lines[61], "");

  const std::optional<Worksheet_Data> back = Read_Worksheet_Lines(lines);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->remarks, d.remarks);
  EXPECT_EQ(back->values, d.values);
  EXPECT_EQ(back->names, d.names);
  EXPECT_EQ(back->rows, d.rows);
  // Ws_Last_Filled_Row gives the 1-based number of the last row with a label, here 2.
  EXPECT_EQ(Ws_Last_Filled_Row(*back), 2);
}

TEST(WorksheetFile, ShortFilesAreRefusedLongerOnesReadTheirFirst62Lines) {
  std::vector<std::string> lines = Worksheet_Lines(sample());
  // One line short of the layout is refused; so is an empty list.
  lines.pop_back();
  EXPECT_FALSE(Read_Worksheet_Lines(lines));
  EXPECT_FALSE(Read_Worksheet_Lines({}));
  lines.push_back("");
  lines.push_back("extra");
  const auto d = Read_Worksheet_Lines(lines);
  ASSERT_TRUE(d);
  EXPECT_EQ(d->rows[8][5], "");
}

// A row counts only through its label (field 0); an element without a label counts for nothing.
TEST(WorksheetFile, LastFilledRowCountsLabelsOnly) {
  Worksheet_Data d;
  EXPECT_EQ(Ws_Last_Filled_Row(d), 0);
  d.rows[8][1] = "1 (V1)";
  EXPECT_EQ(Ws_Last_Filled_Row(d), 0);
  d.rows[8][0] = "# 9";
  EXPECT_EQ(Ws_Last_Filled_Row(d), 9);
}

// The all-blank remark is dropped and the indented one keeps its blanks. Only named variables are
// listed, "k =" included with no value. Each step column is padded to its widest entry plus two
// blanks, e.g. "200 (Step 1)" is 12 characters wide, so that column is 14.
TEST(WorksheetPadBlock, AllOptionsTicked) {
  EXPECT_EQ(Worksheet_Pad_Block(sample(), {}),
            "Gauge 12\n"
            "  indented\n"
            "R = 100  k =   T = 5\n"
            "# 1  100 (R)       x   2 (V2)  =  200       \n"
            "# 2  200 (Step 1)  ^2  N/A     =  4.0000E4  \n" +
                std::string(60, '*') + "\n");
}

// With header and variables off, a single empty line stands in their place; with steps off the
// label column goes. An empty worksheet still gives the empty line and the row of asterisks.
TEST(WorksheetPadBlock, OptionsUnticked) {
  Ws_Copy_Options none;
  none.header = none.steps = none.variables = false;
  EXPECT_EQ(Worksheet_Pad_Block(sample(), none),
            "\n"
            "100 (R)       x   2 (V2)  =  200       \n"
            "200 (Step 1)  ^2  N/A     =  4.0000E4  \n" +
                std::string(60, '*') + "\n");
  EXPECT_EQ(Worksheet_Pad_Block(Worksheet_Data{}, none), "\n" + std::string(60, '*') + "\n");
}

// A label longer than its column is written whole and followed by one blank.
TEST(WorksheetPadBlock, LongLabelStaysWhole) {
  Worksheet_Data d;
  d.rows[0] = {"# 1234", "1 (1)", "+", "2 (2)", "=", "3"};
  Ws_Copy_Options o;
  o.header = o.variables = false;
  EXPECT_EQ(Worksheet_Pad_Block(d, o), "\n# 1234 1 (1)  +  2 (2)  =  3  \n" + std::string(60, '*') + "\n");
}

// Variables with a value are listed by name, or as V and their number when unnamed; k has no value
// and is left out. Each step is its fields joined by blanks, with a trailing blank, and "=" is
// included.
TEST(WorksheetQuickPrint, VariablesThenHeadingsThenSteps) {
  EXPECT_EQ(Worksheet_Quick_Print(sample()),
            "R: 100\nV2: 2\nT: 5\n\n"
            "Step 1st Element Operation 2nd Element  Result \n\n"
            "# 1 100 (R) x 2 (V2) = 200 \n"
            "# 2 200 (Step 1) ^2 N/A = 4.0000E4 \n");
  EXPECT_EQ(Worksheet_Quick_Print(Worksheet_Data{}), "\nStep 1st Element Operation 2nd Element  Result \n\n");
}

}  // namespace
}  // namespace core
