/*
 * Tests the line and path helpers in core/line_text. These helpers split raw bytes into lines,
 * join lines with CR LF, take folder and file names from paths, fold pasted line breaks into
 * blanks, and trim clipboard text. Each parameterized suite pairs an input with its expected
 * result, prints failures through PrintTo and names each case after its input. join_lines is also
 * checked by reading its output back through split_lines.
 */
#include "core/line_text.h"
#include "../test_case_names.h"

#include <gtest/gtest.h>

namespace {

struct Split_Case {
  std::string bytes;
  std::vector<std::string> lines;
};

// gtest finds this overload by argument-dependent lookup, so a failing case prints quoted text
// instead of raw bytes.
void PrintTo(const Split_Case& c, std::ostream* os) {
  *os << test_names::quoted(c.bytes) << " splits into " << test_names::quoted_list(c.lines);
}

class SplitLines : public testing::TestWithParam<Split_Case> {};

TEST_P(SplitLines, EndsLinesAtCrLfAtLoneCrAtLoneLfAndAtTheEnd) {
  // A final line end adds no empty line, so "a\r\nb\r\n" and "a\r\nb" give the same two lines. A
  // CR LF pair is one end, but "a\r\r\nb" ends "a" at the lone CR and then an empty line at the CR
  // LF. NUL bytes stay inside their line.
  EXPECT_EQ(core::split_lines(GetParam().bytes), GetParam().lines);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, SplitLines,
    testing::Values(Split_Case{"", {}}, Split_Case{"a\r\nb\r\n", {"a", "b"}}, Split_Case{"a\r\nb", {"a", "b"}},
                    Split_Case{"a\rb\r", {"a", "b"}}, Split_Case{"\r\n\r\n", {"", ""}},
                    // Linux programs end lines with LF alone.
                    Split_Case{"a\nb\nc\n", {"a", "b", "c"}}, Split_Case{"a\n\r\nb", {"a", "", "b"}},
                    Split_Case{"a\n\nb", {"a", "", "b"}}, Split_Case{std::string("a\0b\r\nc", 6), {std::string("a\0b", 3), "c"}},
                    Split_Case{"a\r\r\nb", {"a", "", "b"}}),
    test_names::named_by(&Split_Case::bytes));

TEST(JoinLines, EndsEveryLineWithCrLf) {
  // The last line also gets CR LF, and the second check shows split_lines drops that end again.
  EXPECT_EQ(core::join_lines({"a", "", "b"}), "a\r\n\r\nb\r\n");
  EXPECT_EQ(core::split_lines(core::join_lines({"x", "y"})), (std::vector<std::string>{"x", "y"}));
}

TEST(PathPieces, SplitAndJoinFoldersAndNames) {
  // folder_of keeps the root slash for a file at the root and gives empty text for a bare name.
  // join_path adds a slash only when the folder lacks one, and a second part starting with "/"
  // replaces the folder.
  EXPECT_EQ(core::folder_of("/a/b/c.unc"), "/a/b");
  EXPECT_EQ(core::folder_of("/c.unc"), "/");
  EXPECT_EQ(core::folder_of("c.unc"), "");
  EXPECT_EQ(core::file_name_of("/a/b/c.unc"), "c.unc");
  EXPECT_EQ(core::join_path("/a/b", "c.unc"), "/a/b/c.unc");
  EXPECT_EQ(core::join_path("/a/b/", "c.unc"), "/a/b/c.unc");
  EXPECT_EQ(core::join_path("/a/b", "/x/y.unc"), "/x/y.unc");
}

struct One_Line_Case {
  // pasted is the clipboard text and kept is what one_line_text returns.
  std::string pasted, kept;
};

void PrintTo(const One_Line_Case& c, std::ostream* os) {
  *os << test_names::quoted(c.pasted) << " becomes " << test_names::quoted(c.kept);
}

class OneLineText : public testing::TestWithParam<One_Line_Case> {};

// CR LF counts as one break but "\n\r" counts as two, so "a\n\rb" gets two blanks. Tabs are left
// alone.
TEST_P(OneLineText, EachLineBreakBecomesOneBlank) { EXPECT_EQ(core::one_line_text(GetParam().pasted), GetParam().kept); }

INSTANTIATE_TEST_SUITE_P(Rules, OneLineText,
                         testing::Values(One_Line_Case{"a\r\nb", "a b"}, One_Line_Case{"a\nb", "a b"},
                                         One_Line_Case{"a\rb", "a b"}, One_Line_Case{"a\n\rb", "a  b"},
                                         One_Line_Case{"a\r\n\r\nb", "a  b"}, One_Line_Case{"\r\n", " "},
                                         One_Line_Case{"a\tb", "a\tb"}, One_Line_Case{"", ""}),
                         test_names::named_by(&One_Line_Case::pasted));

// A paste hands a box its text up to the first NUL, as the desktop's
// clipboard does; cells copied together are parted by a tab or a line break
// (CR or LF, alone or together).
TEST(PastedText, EndsAtItsFirstNulAndKnowsItsCells) {
  // The string_view carries its length, so the NUL and the bytes after it reach clipboard_text; a
  // leading NUL leaves nothing.
  EXPECT_EQ(core::clipboard_text(std::string_view("2.5\0junk", 8)), "2.5");
  EXPECT_EQ(core::clipboard_text(std::string_view("\0" "5", 2)), "");
  EXPECT_EQ(core::clipboard_text("5 V"), "5 V");
  for (const char* cells : {"1\r2", "1\n2", "1\r\n2", "\n", "2.5\t3.5", "2.5\t"})
    EXPECT_TRUE(core::has_cell_break(cells)) << cells;
  // A trailing tab alone counts as a cell break, while blanks never do.
  for (const char* one : {"5 V", "2.5", ""}) EXPECT_FALSE(core::has_cell_break(one)) << one;
}

TEST(PastedCell, LosesTheOneLineEndThatFollowsIt) {
  EXPECT_EQ(core::without_last_line_end("2.5\r\n"), "2.5");
  EXPECT_EQ(core::without_last_line_end("2.5\n"), "2.5");
  EXPECT_EQ(core::without_last_line_end("2.5\r"), "2.5");
  // Only the last end is removed, so "2.5\n\n" keeps its first LF.
  EXPECT_EQ(core::without_last_line_end("1.5\n2\n"), "1.5\n2");
  EXPECT_EQ(core::without_last_line_end("2.5\n\n"), "2.5\n");
  EXPECT_EQ(core::without_last_line_end("2.5"), "2.5");
  EXPECT_EQ(core::without_last_line_end(""), "");
}

}  // namespace
