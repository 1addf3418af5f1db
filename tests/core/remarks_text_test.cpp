/*
 * Checks the remarks helpers: trimming of stored remarks, the form written on save, and the line
 * count. The trimming cases are input and output pairs run through one parameterized test, which
 * is named by its input. Saving and counting are checked directly.
 */
#include "core/remarks_text.h"
#include "../test_case_names.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Row {
  std::string in;
  std::string out;
};

void PrintTo(const Row& row, std::ostream* os) {
  *os << test_names::quoted(row.in) << " becomes " << test_names::quoted(row.out);
}

class RemarksTrimmedTest : public testing::TestWithParam<Row> {};
TEST_P(RemarksTrimmedTest, CleansTheStoredRemarks) { EXPECT_EQ(core::Remarks_Trimmed(GetParam().in), GetParam().out); }

std::string budget_file_remarks(int real_lines) {
  std::string text;
  for (int i = 1; i <= 40; ++i) text += (i <= real_lines ? "line " + std::to_string(i) : std::string(" ")) + "\n";
  return text;
}

std::string repeated(const std::string& chunk, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += chunk;
  return out;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RemarksTrimmedTest,
    testing::Values(Row{"", ""}, Row{"  a b  ", "a b"}, Row{"one\r\ntwo\r\n", "one \ntwo"},
                    Row{"one\n\ntwo", "one\n\ntwo"},
                    // Tabs are not blanks and stop the trimming.
                    Row{"\tx\t\n", "\tx\t"},
                    // 40 lines from a budget file, three of them real: the blank tail goes.
                    Row{budget_file_remarks(3), "line 1\nline 2\nline 3"},
                    // At most 60 line ends are dropped from the end.
                    Row{"x" + repeated(" \n", 60), "x"}, Row{"x" + repeated("\n", 61), "x\n"}),
    test_names::named_by(&Row::in));

// After trimming blanks and turning each CR into a blank, one LF is appended, and line ends
// already at the end stay. So "a\r" becomes "a\n", and "a\n\n" keeps its two LFs and gains a
// third.
TEST(RemarksForSaving, TrimsTurnsCrsIntoBlanksAndEndsWithOneLf) {
  EXPECT_EQ(core::Remarks_For_Saving(""), "\n");
  EXPECT_EQ(core::Remarks_For_Saving("  a\r\nb  "), "a \nb\n");
  EXPECT_EQ(core::Remarks_For_Saving("a\r"), "a\n");
  EXPECT_EQ(core::Remarks_For_Saving("a\n\n"), "a\n\n\n");
}

// The count is the number of LFs plus one, so the empty text counts as one line and CR LF counts
// once.
TEST(RemarksLineCount, CountsLfsPlusOne) {
  EXPECT_EQ(core::Remarks_Line_Count(""), 1);
  EXPECT_EQ(core::Remarks_Line_Count("a\r\nb"), 2);
  EXPECT_EQ(core::Remarks_Line_Count(repeated("x\n", 40) + "y"), 41);
}

}  // namespace
