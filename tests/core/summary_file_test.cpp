#include "core/summary_file.h"
#include "../test_case_names.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

// A tagged file of `count` lines; line 2 and line 46 hold the given records.
std::vector<std::string> Tagged(const std::string& line2, const std::string& line46, int count = 46) {
  std::vector<std::string> lines(static_cast<std::size_t>(count), "x\tx");
  lines[0] = "QD_3.0";
  if (count >= 2) lines[1] = line2;
  if (count >= 46) lines[45] = line46;
  return lines;
}

// An older file of `count` lines, each line the text "L" and its number.
std::vector<std::string> Old(int count, const std::string& first = "Name") {
  std::vector<std::string> lines;
  for (int n = 1; n <= count; ++n) lines.push_back("L" + std::to_string(n));
  if (count >= 1) lines[0] = first;
  return lines;
}

TEST(SummaryFile, HeadingLine) {
  EXPECT_EQ(core::Summary_Heading_Line(),
            "PARAMETER\tNOMINAL\tPRIMARY EQUIP.\tDATE\tK FACTOR\tEXPANDED UNCERT\tFILENAME");
}

TEST(SummaryFile, FormatKeysAreTwelveSentTwice) {
  const std::vector<std::string_view> twelve = {"^ ",   "+{RIGHT 10}", "%OCA",    "{ENTER}", "^ ",         "%OEA",
                                                "%H",   "L",           "{ENTER}", "{ENTER}", "+{LEFT 10}", "{LEFT}"};
  for (std::size_t i = 0; i < core::Summary_Format_Keys.size(); ++i)
    EXPECT_EQ(core::Summary_Format_Keys[i], twelve[i % 12]) << i;
}

struct Row_Case {
  const char* what;
  std::vector<std::string> lines;
  std::optional<std::string> expected;
};

void PrintTo(const Row_Case& c, std::ostream* os) {
  *os << c.what << " (" << c.lines.size() << " lines): "
      << (c.expected ? test_names::quoted(*c.expected) : std::string("no summary line"));
}

class SummaryLine : public ::testing::TestWithParam<Row_Case> {};

TEST_P(SummaryLine, FromBudgetFile) {
  EXPECT_EQ(core::Summary_Line(GetParam().lines, "file.unc"), GetParam().expected) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SummaryLine,
    ::testing::Values(
        // Name, personnel, header units and degrees of freedom stay out; the
        // units follow the expanded uncertainty directly; nothing is trimmed.
        Row_Case{"tagged", Tagged("Nm\t Len \t1 m\tGauge\tAl\t1/2/99\tum", "2.00\t45\t0.31\tum"),
                 " Len \t1 m\tGauge\t1/2/99\t2.00\t0.31um\tfile.unc"},
        Row_Case{"tagged with more lines after 46",
                 [] {
                   auto l = Tagged("a\tb\tc\td\te\tf\tg", "k\tdf\tU\tu", 86);
                   l[46] = "remark\t\t\t\t\t\t\t\t\t\t\tmany fields";
                   return l;
                 }(),
                 "b\tc\td\tf\tk\tUu\tfile.unc"},
        // Lines 3 to 45 are passed over, whatever they hold.
        Row_Case{"tagged with a wide line 10",
                 [] {
                   auto l = Tagged("a\tb\tc\td\te\tf\tg", "k\tdf\tU\tu");
                   l[9] = "1\t2\t3\t4\t5\t6\t7\t8\t9\t10\t11\t12";
                   return l;
                 }(),
                 "b\tc\td\tf\tk\tUu\tfile.unc"},
        Row_Case{"tagged, short records give empty fields", Tagged("a\tb", "k"), "b\t\t\t\tk\t\tfile.unc"},
        Row_Case{"tagged of 45 lines", Tagged("a\tb\tc\td\te\tf\tg", "", 45), std::nullopt},
        Row_Case{"tagged with eleven fields on line 2", Tagged("1\t2\t3\t4\t5\t6\t7\t8\t9\t10\t11", "k\tdf\tU\tu"),
                 std::nullopt},
        Row_Case{"tagged with eleven fields on line 46", Tagged("a\tb\tc\td\te\tf\tg", "1\t2\t3\t4\t5\t6\t7\t8\t9\t10\t11"),
                 std::nullopt},
        Row_Case{"empty file", {}, std::nullopt},
        Row_Case{"older layout", Old(190), "L2\tL3\tL4\tL6\tL188\tL189\tfile.unc"},
        Row_Case{"older layout with remarks after", Old(200), "L2\tL3\tL4\tL6\tL188\tL189\tfile.unc"},
        Row_Case{"older layout of 189 lines", Old(189), std::nullopt},
        // Only the exact tag makes a tagged file.
        Row_Case{"tag in lower case", Old(190, "qd_3.0"), "L2\tL3\tL4\tL6\tL188\tL189\tfile.unc"},
        Row_Case{"tag with a trailing blank", Old(190, "QD_3.0 "), "L2\tL3\tL4\tL6\tL188\tL189\tfile.unc"},
        Row_Case{"tag with a trailing blank, 46 lines", Old(46, "QD_3.0 "), std::nullopt},
        // A TAB inside an older value would add a column to the table.
        Row_Case{"older value with a TAB",
                 [] {
                   auto l = Old(190);
                   l[1] = "Press\tkPa";
                   return l;
                 }(),
                 "Press kPa\tL3\tL4\tL6\tL188\tL189\tfile.unc"}),
    test_names::named_by(&Row_Case::what));

TEST(SummaryFile, LinesNeeded) {
  EXPECT_EQ(core::Summary_Lines_Needed("QD_3.0"), 46);
  EXPECT_EQ(core::Summary_Lines_Needed("QD_3.0 "), 190);
  EXPECT_EQ(core::Summary_Lines_Needed(""), 190);
}

// A "?" that ends a line of a budget file is told for the table exactly where
// the table shows it: on the last field it takes of a line, and no other.
TEST(SummaryFile, AQuestionMarkIsToldWhereTheTableShowsIt) {
  for (const std::string first : {"QD_3.0", "Name"}) {
    const std::vector<int> used = first == "QD_3.0" ? std::vector<int>{2, 46} : std::vector<int>{2, 3, 4, 6, 188, 189};
    std::vector<std::string> lines = first == "QD_3.0" ? Tagged("a\tb\tc\td\te\tf", "k\tv\tU\tu") : Old(190);
    const std::optional<std::string> whole = core::Summary_Line(lines, "f.unc");
    for (std::size_t n = 2; n <= lines.size(); ++n) {
      std::vector<std::string> changed = lines;
      changed[n - 1] = lines[n - 1] + "?";
      const bool shows = core::Summary_Line(changed, "f.unc") != whole;
      EXPECT_EQ(shows, std::ranges::count(used, static_cast<int>(n)) > 0) << first << " line " << n;
      EXPECT_EQ(core::Summary_Question_Marks(changed, {static_cast<int>(n)}),
                shows ? core::Question_Mark_Reach::Shown : core::Question_Mark_Reach::Nowhere)
          << first << " line " << n;
    }
  }
}

TEST(SummaryFile, FileNameWithTabKeepsSevenFields) {
  EXPECT_EQ(core::Summary_Line(Old(190), "a\tb.unc"), "L2\tL3\tL4\tL6\tL188\tL189\ta b.unc");
}

}  // namespace
