/*
 * Tests the file that holds the fifty reading boxes. Meas_Stats_Lines turns the boxes into lines
 * to save and skips empty boxes. Meas_Stats_List rebuilds the boxes as it is fed one line at a
 * time through Take, so line j fills box j. Lines past the fiftieth find no box, and only those
 * holding text raise left_out. Meas_Stats_Left_Out_Message words that count for the user.
 */
#include "core/meas_stats_file.h"

#include <gtest/gtest.h>

#include "core/line_text.h"

namespace {

using core::Meas_Readings;

// A fresh list starts with every box empty and nothing left out, so boxes beyond the last line
// stay empty.
core::Meas_Stats_List read(const std::vector<std::string>& lines) {
  core::Meas_Stats_List list;
  for (const std::string& line : lines) list.Take(line);
  return list;
}

TEST(MeasStatsFile, SavesNonEmptyBoxesInOrder) {
  Meas_Readings r;
  r[0] = "1.5";
  r[1] = "abc";
  r[4] = " 2 ";
  r[49] = "9e1";
  // Empty boxes write no line, and text is saved unchanged, so " 2 " keeps its blanks.
  EXPECT_EQ(core::Meas_Stats_Lines(r), (std::vector<std::string>{"1.5", "abc", " 2 ", "9e1"}));
  EXPECT_TRUE(core::Meas_Stats_Lines(Meas_Readings{}).empty());
}

struct ReadRow {
  const char* what;
  std::string bytes;
  // first_boxes lists the expected contents of boxes 0, 1, 2 and so on, in order.
  std::vector<std::string> first_boxes;  // the rest stay empty
};

TEST(MeasStatsFile, ReadsLineJIntoBoxJ) {
  // The NUL row passes an explicit length of 9 so the embedded NUL survives into the string.
  const ReadRow rows[] = {
      {"empty file", "", {}},
      {"CR LF ends", "1\r\n2\r\n3\r\n", {"1", "2", "3"}},
      {"no end on the last line", "1\r\n2", {"1", "2"}},
      {"an empty line empties its box", "1\r\n\r\n3\r\n", {"1", "", "3"}},
      {"lone CR and lone LF end a line", "1\r2\n3\r\n", {"1", "2", "3"}},
      {"tabs and NUL bytes are kept", std::string("1\t\r\nx\0y\r\n", 9), {"1\t", std::string("x\0y", 3)}},
  };
  for (const ReadRow& row : rows) {
    Meas_Readings expected;
    for (std::size_t i = 0; i < row.first_boxes.size(); ++i) expected[i] = row.first_boxes[i];
    // Splitting happens first, so Take only ever sees lines without their ends.
    const core::Meas_Stats_List list = read(core::split_lines(row.bytes));
    EXPECT_EQ(list.readings(), expected) << row.what;
    // No row has more than fifty lines, so nothing is left out.
    EXPECT_EQ(list.left_out(), 0u) << row.what;
  }
}

// Lines after the 50th find no box; each that holds a reading is counted.
TEST(MeasStatsFile, ReadingsAfterTheFiftiethLineAreCounted) {
  struct Row {
    const char* what;
    std::vector<std::string> after;  // the lines after 50 lines r1 to r50
    // left_out is the count expected from left_out() after all the lines are read.
    std::size_t left_out;
  };
  const Row rows[] = {
      {"exactly fifty", {}, 0},
      {"ten more", {"51", "52", "53", "54", "55", "56", "57", "58", "59", "60"}, 10},
      {"empty lines are no readings", {"", "", ""}, 0},
      {"one reading among empty lines", {"", "x", ""}, 1},
  };
  for (const Row& row : rows) {
    std::vector<std::string> lines;
    // r1 to r50 fill every box, so each later line reaches Take with no box free.
    for (int i = 1; i <= 50; ++i) lines.push_back("r" + std::to_string(i));
    lines.insert(lines.end(), row.after.begin(), row.after.end());
    const core::Meas_Stats_List list = read(lines);
    // The first fifty boxes are checked in every row, to show that extra lines never overwrite
    // them.
    for (std::size_t i = 0; i < 50; ++i) EXPECT_EQ(list.readings()[i], lines[i]) << row.what;
    EXPECT_EQ(list.left_out(), row.left_out) << row.what;
  }
}

// Empty lines among the first fifty still take their boxes, so the readings
// they push past the fiftieth line are left out.
TEST(MeasStatsFile, EmptyLinesTakeBoxesToo) {
  // 49 empty lines fill boxes 0 to 48 and "a" takes box 49, which leaves "b" and "c" as the two
  // left out.
  std::vector<std::string> lines(49, "");
  lines.insert(lines.end(), {"a", "b", "c"});
  core::Meas_Stats_List list;
  std::vector<bool> kept;
  // Take returns true only when the line got a box.
  for (const std::string& line : lines) kept.push_back(list.Take(line));
  EXPECT_EQ(list.readings()[49], "a");
  EXPECT_EQ(list.left_out(), 2u);
  std::vector<bool> expected(50, true);
  expected.insert(expected.end(), {false, false});
  EXPECT_EQ(kept, expected);  // what tells the reader which lines reached a box
}

TEST(MeasStatsFile, LeftOutMessageNamesTheCount) {
  // The wording follows the count: "readings ... were" for 10, "reading ... was" for 1.
  EXPECT_EQ(core::Meas_Stats_Left_Out_Message("sixty.txt", 10),
            "Only the first 50 lines of sixty.txt fit in the reading boxes: 10 readings after them were left out.");
  EXPECT_EQ(core::Meas_Stats_Left_Out_Message("a.txt", 1),
            "Only the first 50 lines of a.txt fit in the reading boxes: 1 reading after them was left out.");
}

TEST(MeasStatsFile, SavedListReadsBackCompacted) {
  Meas_Readings r;
  r[0] = "1";
  r[1] = "2";
  r[4] = "5";
  // Box 4's "5" is saved as the third line because empty boxes 2 and 3 write nothing, so it reads
  // back into box 2.
  const Meas_Readings back = read(core::split_lines(core::join_lines(core::Meas_Stats_Lines(r)))).readings();
  Meas_Readings expected;
  expected[0] = "1";
  expected[1] = "2";
  expected[2] = "5";
  EXPECT_EQ(back, expected);
}

}  // namespace
