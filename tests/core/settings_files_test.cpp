#include "core/settings_files.h"
#include "../test_case_names.h"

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

struct System_Line_Case {
  const char* what;
  int line;              // 1 to 22
  std::string bytes;     // as the file holds them
  std::string shown;     // in the code page
  std::string disk;      // the folder's name on disk, "" when found as typed
  std::string written;   // what a save with no edits writes
  bool lost = false;     // a character became "?", which the reading command says
};

void PrintTo(const System_Line_Case& c, std::ostream* os) {
  *os << c.what << ": line " << c.line << " " << test_names::quoted(c.bytes) << " shows " << test_names::quoted(c.shown)
      << ", on disk " << test_names::quoted(c.disk) << ", written " << test_names::quoted(c.written)
      << (c.lost ? ", characters lost" : "");
}

class SystemLineTest : public testing::TestWithParam<System_Line_Case> {};

TEST_P(SystemLineTest, AFolderLineKeepsItsNameOnDisk) {
  const System_Line_Case& c = GetParam();
  const core::System_Line read = core::Read_System_Line(c.line, c.bytes);
  EXPECT_EQ(read.shown, c.shown);
  EXPECT_EQ(read.disk, c.disk);
  EXPECT_EQ(core::System_Line_Bytes(read), c.written);
  EXPECT_EQ(read.lost, c.lost);
}

const std::string kHon = "\xE6\x9C\xAC";                                                   // 本
const std::string kIzm = "\xD0\x98\xD0\xB7\xD0\xBC\xD0\xB5\xD1\x80\xD0\xB5\xD0\xBD\xD0\xB8\xD1\x8F";  // Измерения
const std::string kLexi = "\xCE\x9B\xCE\xAD\xCE\xBE\xCE\xB7";                                  // Λέξη

INSTANTIATE_TEST_SUITE_P(
    Lines, SystemLineTest,
    testing::Values(
        System_Line_Case{"ascii", 8, "data/", "data/", "data/", "data/"},
        System_Line_Case{"cjk", 8, "/home/user/" + kHon + "/", "/home/user/?/", "/home/user/" + kHon + "/",
                         "/home/user/" + kHon + "/"},
        System_Line_Case{"cyrillic", 8, kIzm + "/", std::string(9, '?') + "/", kIzm + "/", kIzm + "/"},
        System_Line_Case{"greek_drive", 7, "/" + kLexi + "/", "/" + std::string(4, '?') + "/", "/" + kLexi + "/",
                         "/" + kLexi + "/"},
        // A character of the code page, in UTF-8: shown as itself, kept in UTF-8.
        System_Line_Case{"latin_utf8", 2, "/opt/M\xC3\xBCller/", "/opt/M\xFCller/", "/opt/M\xC3\xBCller/",
                         "/opt/M\xC3\xBCller/"},
        // An older file in the code page: the folder that shows as it.
        System_Line_Case{"code_page", 18, "/opt/M\xFCller/", "/opt/M\xFCller/", "", "/opt/M\xFCller/"},
        System_Line_Case{"invalid", 4, "/x\xFF\xFE\xC3/", "/x\xFF\xFE\xC3/", "", "/x\xFF\xFE\xC3/"},
        System_Line_Case{"empty", 8, "", "", "", ""},
        // The other lines are texts: UTF-8 read into the code page, written in it.
        System_Line_Case{"heading_utf8", 21, "  M\xC3\xBCller GmbH", "  M\xFCller GmbH", "", "  M\xFCller GmbH"},
        System_Line_Case{"heading_code_page", 22, "  M\xFCller GmbH", "  M\xFCller GmbH", "", "  M\xFCller GmbH"},
        System_Line_Case{"heading_lost", 22, "Lab \xCE\xA9", "Lab ?", "", "Lab ?", true},
        // A "?" of the file's own is no character lost.
        System_Line_Case{"heading_question", 21, "Why?", "Why?", "", "Why?"},
        System_Line_Case{"tool_name", 19, kHon + ".sh", "?.sh", "", "?.sh", true}),
    [](const testing::TestParamInfo<System_Line_Case>& info) { return std::string(info.param.what); });

TEST(SystemFile, DefaultHeadingsAreCentredByTheirBlanks) {
  EXPECT_EQ(core::Default_Report_Header_1(), std::string(44, ' ') + "Your Company");
  EXPECT_EQ(core::Default_Report_Header_1().size(), 56u);
  EXPECT_EQ(core::Default_Report_Header_2().size(), 57u);
}

}  // namespace
