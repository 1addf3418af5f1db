#include "core/meas_stats_file.h"

#include <gtest/gtest.h>

#include "core/line_text.h"

namespace {

using core::Meas_Readings;

TEST(MeasStatsFile, SavesNonEmptyBoxesInOrder) {
  Meas_Readings r;
  r[0] = "1.5";
  r[1] = "abc";
  r[4] = " 2 ";
  r[49] = "9e1";
  EXPECT_EQ(core::Meas_Stats_Lines(r), (std::vector<std::string>{"1.5", "abc", " 2 ", "9e1"}));
  EXPECT_TRUE(core::Meas_Stats_Lines(Meas_Readings{}).empty());
}

struct ReadRow {
  const char* what;
  std::string bytes;
  std::vector<std::string> first_boxes;  // the rest stay empty
};

TEST(MeasStatsFile, ReadsLineJIntoBoxJ) {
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
    EXPECT_EQ(core::Read_Meas_Stats_Lines(core::split_lines(row.bytes)), expected) << row.what;
  }
}

TEST(MeasStatsFile, LinesAfterTheFiftiethAreDropped) {
  std::vector<std::string> lines;
  for (int i = 1; i <= 60; ++i) lines.push_back("r" + std::to_string(i));
  const Meas_Readings r = core::Read_Meas_Stats_Lines(lines);
  for (std::size_t i = 0; i < r.size(); ++i) EXPECT_EQ(r[i], lines[i]);
}

TEST(MeasStatsFile, SavedListReadsBackCompacted) {
  Meas_Readings r;
  r[0] = "1";
  r[1] = "2";
  r[4] = "5";
  const Meas_Readings back = core::Read_Meas_Stats_Lines(core::split_lines(core::join_lines(core::Meas_Stats_Lines(r))));
  Meas_Readings expected;
  expected[0] = "1";
  expected[1] = "2";
  expected[2] = "5";
  EXPECT_EQ(back, expected);
}

}  // namespace
