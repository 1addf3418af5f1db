/*
 * Tests the tab-separated line codec. Split_Fields spreads one line over at most ten slots and
 * refuses a line with more fields. Join_Fields puts one tab between values after turning each tab,
 * CR or LF inside a value into a blank, so a joined line splits back into the same number of
 * slots. Single_Line_Text blanks only line breaks, while Single_Field_Text blanks tabs as well.
 * The PrintTo overload lets gtest show a failing case as its quoted line and expected fields.
 */
#include "core/field_buffer.h"
#include "../test_case_names.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

using core::Field_Buffer;

struct Split_Case {
  std::string line;
  // Element i is expected in slot i + 1; every slot past the end of this list must hold the empty
  // text.
  std::vector<std::string> fields;  // slots from 1 on; the rest must be empty
};

void PrintTo(const Split_Case& c, std::ostream* os) {
  *os << test_names::quoted(c.line) << " fills " << test_names::quoted_list(c.fields);
}

class Split_Fields_Test : public testing::TestWithParam<Split_Case> {};

TEST_P(Split_Fields_Test, FillsSlotsFromOneAndEmptiesTheRest) {
  const auto& c = GetParam();
  const auto slots = core::Split_Fields(c.line);
  ASSERT_TRUE(slots.has_value());
  // The loop runs over every slot Split_Fields returns, not just the listed ones, so a stray value
  // in a trailing slot fails too.
  for (std::size_t i = 0; i < slots->size(); ++i) {
    EXPECT_EQ((*slots)[i], i < c.fields.size() ? c.fields[i] : "") << "slot " << i + 1;
  }
}

// Only tabs split: CR LF stays inside a field. The NUL case is built with an explicit length of 5,
// so the byte after 'n' is not a terminator. Nine tabs give ten empty fields, which is the most
// that fit.
INSTANTIATE_TEST_SUITE_P(Lines, Split_Fields_Test,
                         testing::Values(Split_Case{"", {""}}, Split_Case{"one", {"one"}},
                                         Split_Case{"a\tb", {"a", "b"}}, Split_Case{"\t", {"", ""}},
                                         Split_Case{"\tx\t", {"", "x", ""}},
                                         Split_Case{"a b\r\nc\td", {"a b\r\nc", "d"}},
                                         Split_Case{std::string("n\0l\tz", 5), {std::string("n\0l", 3), "z"}},
                                         Split_Case{"1\t2\t3\t4\t5\t6\t7\t8\t9\t10",
                                                    {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}},
                                         Split_Case{std::string(9, '\t'), std::vector<std::string>(10, "")}),
                         test_names::named_by(&Split_Case::line));

TEST(Split_Fields, MoreThanTenFieldsDoNotFit) {
  EXPECT_FALSE(core::Split_Fields("1\t2\t3\t4\t5\t6\t7\t8\t9\t10\t11").has_value());
  // Ten tabs make eleven fields, one past the limit. The 1 << 20 tab line checks that a very long
  // line is refused the same way.
  EXPECT_FALSE(core::Split_Fields(std::string(10, '\t')).has_value());
  EXPECT_FALSE(core::Split_Fields(std::string(1 << 20, '\t')).has_value());
}

TEST(Join_Fields, PutsOneTabBetweenNeighbours) {
  EXPECT_EQ(core::Join_Fields(std::vector<std::string>{}), "");
  EXPECT_EQ(core::Join_Fields(std::vector<std::string>{"only"}), "only");
  EXPECT_EQ(core::Join_Fields(std::vector<std::string>{"", "", ""}), "\t\t");
  EXPECT_EQ(core::Join_Fields(std::vector<std::string>{"a", "", " c "}), "a\t\t c ");
}

TEST(Join_Fields, BreaksInsideAValueBecomeBlanks) {
  const std::vector<std::string> fields{"a\tb", "c\r\nd", "e\rf\ng"};
  const std::string line = core::Join_Fields(fields);
  // Each break character becomes one blank, so "\r\n" turns into two blanks and the value keeps
  // its length.
  EXPECT_EQ(line, "a b\tc  d\te f g");
  const auto back = core::Split_Fields(line);
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ((*back)[2], "e f g");
}

TEST(Single_Line_Text, BlanksLineBreaksButKeepsTabs) {
  EXPECT_EQ(core::Single_Line_Text("a\tb\r\nc\rd\ne"), "a\tb  c d e");
  EXPECT_EQ(core::Single_Field_Text("a\tb\r\nc"), "a b  c");
  // Bytes NUL, 0x80 and 0xff are not breaks and pass through unchanged.
  EXPECT_EQ(core::Single_Field_Text(std::string("\0\x80\xff", 3)), std::string("\0\x80\xff", 3));
}

}  // namespace
