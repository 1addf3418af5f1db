/*
 * Tests the filter file of fourteen index lines. Filter_File_Lines writes each index as a leading
 * blank (or the minus sign of a negative), the number and a trailing blank. Filter_Line_Index
 * reads one line back as a whole number, or nothing when the line is not a number an int holds.
 * Read_Filter_Lines applies that reader to the first fourteen lines, ignores any after them and
 * refuses a shorter file.
 */
#include "core/filter_file.h"
#include "../test_case_names.h"

#include <gtest/gtest.h>

namespace {

TEST(FilterFileLines, WritesEachIndexBetweenItsSignBlankAndATrailingBlank) {
  const core::Filter_Indexes defaults = {1, 10, 11, 10, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
  const std::vector<std::string> expected = {" 1 ", " 10 ", " 11 ", " 10 ", " 1 ", " 2 ", " 3 ",
                                             " 4 ", " 5 ",  " 6 ",  " 7 ",  " 8 ", " 9 ", " 10 "};
  EXPECT_EQ(core::Filter_File_Lines(defaults), expected);
  // A negative index puts its sign where the leading blank would go, so -1 writes "-1 " and 0
  // writes " 0 ".
  const core::Filter_Indexes typed = {-1, 0, 60, 20, 0, 21, -1, 0, 0, 0, 0, 0, 0, -1};
  const std::vector<std::string> lines = core::Filter_File_Lines(typed);
  EXPECT_EQ(lines[0], "-1 ");
  EXPECT_EQ(lines[1], " 0 ");
  EXPECT_EQ(lines[2], " 60 ");
  EXPECT_EQ(lines[13], "-1 ");
}

struct Index_Case {
  std::string line;
  std::optional<int> index;
};

void PrintTo(const Index_Case& c, std::ostream* os) {
  *os << test_names::quoted(c.line) << " reads " << (c.index ? std::to_string(*c.index) : std::string("nothing"));
}

class FilterLineIndex : public testing::TestWithParam<Index_Case> {};

TEST_P(FilterLineIndex, ReadsAWholeNumberOrNothing) {
  EXPECT_EQ(core::Filter_Line_Index(GetParam().line), GetParam().index) << '"' << GetParam().line << '"';
}

// Blanks around the number are allowed, and fractions round to the nearest whole number with
// halves to even: 2.5 reads 2, 3.5 reads 4 and 3.6 reads 4. Trailing words, an embedded NUL and
// 1e300, which no int holds, read as nothing.
INSTANTIATE_TEST_SUITE_P(Lines, FilterLineIndex,
                         testing::Values(Index_Case{" 7 ", 7}, Index_Case{"-1 ", -1}, Index_Case{"40", 40},
                                         Index_Case{"3.6", 4}, Index_Case{"2.5", 2}, Index_Case{"3.5", 4},
                                         Index_Case{"abc", std::nullopt}, Index_Case{"", std::nullopt},
                                         Index_Case{"7 rows", std::nullopt}, Index_Case{"1e300", std::nullopt},
                                         Index_Case{std::string("1\0", 2), std::nullopt}),
                         test_names::named_by(&Index_Case::line));

// One unreadable line leaves only its own slot empty (slot 4 here) while the read as a whole
// succeeds, and the fifteenth line is never looked at.
TEST(ReadFilterLines, TakesFourteenLinesAndIgnoresTheRest) {
  std::vector<std::string> lines = core::Filter_File_Lines({7, 10, 11, 10, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
  lines[4] = "letters";
  lines.push_back("extra");
  const auto read = core::Read_Filter_Lines(lines);
  ASSERT_TRUE(read.has_value());
  EXPECT_EQ((*read)[0], 7);
  EXPECT_EQ((*read)[4], std::nullopt);
  EXPECT_EQ((*read)[13], 10);
}

TEST(ReadFilterLines, RefusesAFileCutShort) {
  std::vector<std::string> lines = core::Filter_File_Lines({1, 10, 11, 10, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
  lines.pop_back();
  // Thirteen lines and no lines are both refused outright, rather than filled with empty slots.
  EXPECT_FALSE(core::Read_Filter_Lines(lines).has_value());
  EXPECT_FALSE(core::Read_Filter_Lines({}).has_value());
}

}  // namespace
