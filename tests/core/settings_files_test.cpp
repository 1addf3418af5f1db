#include "core/settings_files.h"

#include <gtest/gtest.h>

namespace {

TEST(OptionsFile, ALineTicksItsBoxWhenItsLeadingNumberIsNotZero) {
  const auto r = core::Read_Options_Lines({" 1 ", "0", "2", "-1", "", "abc", " 0 ", "1e0", "0.0", "x1", "1 ", "1"});
  const std::array<bool, 12> expected{true, false, true, true, false, false, false, true, false, false, true, true};
  EXPECT_EQ(r.values, expected);
  EXPECT_FALSE(r.ended_early());
}

TEST(OptionsFile, AShortFileSaysHowFarItWent) {
  const auto eleven = core::Read_Options_Lines({"1", "0", "1", "1", "1", "1", "1", "1", "1", "1", "1"});
  EXPECT_EQ(eleven.lines_read, 11);
  EXPECT_TRUE(eleven.ended_early());
  EXPECT_FALSE(eleven.values[1]);
  EXPECT_EQ(core::Read_Options_Lines({}).lines_read, 0);
  // Lines after the twelfth are never read.
  std::vector<std::string> many(30, "1");
  EXPECT_EQ(core::Read_Options_Lines(many).lines_read, 12);
}

TEST(OptionsFile, WritesABlankTheDigitAndABlank) {
  std::array<bool, 12> values{};
  values[0] = true;
  const auto lines = core::Options_File_Lines(values);
  ASSERT_EQ(lines.size(), 12u);
  EXPECT_EQ(lines[0], " 1 ");
  EXPECT_EQ(lines[11], " 0 ");
  EXPECT_EQ(core::Read_Options_Lines(lines).values, values);
}

TEST(SystemFile, TakesAtMostTwentyTwoLines) {
  EXPECT_FALSE(core::Read_System_Lines(std::vector<std::string>(10, "x")).complete());
  EXPECT_TRUE(core::Read_System_Lines(std::vector<std::string>(22, "x")).complete());
  const auto thirty = core::Read_System_Lines(std::vector<std::string>(30, "x"));
  EXPECT_TRUE(thirty.complete());
  EXPECT_EQ(thirty.values.size(), 22u);
}

TEST(SystemFile, DefaultHeadingsAreCentredByTheirBlanks) {
  EXPECT_EQ(core::Default_Report_Header_1(), std::string(44, ' ') + "Your Company");
  EXPECT_EQ(core::Default_Report_Header_1().size(), 56u);
  EXPECT_EQ(core::Default_Report_Header_2().size(), 57u);
}

}  // namespace
