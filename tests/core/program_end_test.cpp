// Why a started program that ended could not run, from its exit status and
// what it wrote on its standard error.
#include "core/program_end.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

// Only 126 and 127 yield a reason. Zero, ordinary failures, 125, 128 and -1 yield none even when
// standard error holds a "No such file" message, so the written text alone never decides.
TEST(CouldNotRunReason, OnlyTheShellsCannotRunAndNotFoundStatusesSayIt) {
  const struct {
    int status;
    bool could_not_run;
  } rows[] = {{126, true}, {127, true}, {0, false}, {1, false}, {2, false}, {125, false}, {128, false}, {-1, false}};
  for (const auto& row : rows)
    EXPECT_EQ(core::Could_Not_Run_Reason(row.status, "env: 'x': No such file or directory\n").has_value(),
              row.could_not_run)
        << row.status;
}

TEST(CouldNotRunReason, IsTheLastLinesWrittenAsAMessageShowsThem) {
  const std::string long_line(300, 'x');
  const struct {
    const char* what;
    std::string written;
    std::string reason;
  } rows[] = {
      {"one line", "/usr/bin/env: 'missing-interp': No such file or directory\n",
       "/usr/bin/env: 'missing-interp': No such file or directory"},
      {"blank lines and blanks at the ends left out, any line end", "\r\n  first\t\r\n\n\rsecond  \rthird",
       "first\r\nsecond\r\nthird"},
      {"the last five lines", "1\n2\n3\n4\n5\n6\n7\n", "3\r\n4\r\n5\r\n6\r\n7"},
      {"a TAB is a blank, no other control character is shown", "a\tb\x1b[31mc\x07\x7f" "d\n", "a b[31mcd"},
      {"UTF-8 in the code page, a character it lacks as ?", "f\xC3\xBCr \xE6\x97\xA5\n", "f\xFCr ?"},
      {"bytes that are no UTF-8 as they stand, but the code page's undefined ones", "s\xFCm\x81\n", "s\xFCm"},
      {"a long line cut to a readable length", long_line, std::string(237, 'x') + "..."},
      {"nothing written", "", "exit status 127"},
      {"only blanks and control characters written", " \t\x01\r\n\n", "exit status 127"},
  };
  // Each row uses status 127. Blank lines are dropped, ends are trimmed, the last five lines are
  // joined by CR LF, and a long line is cut to 237 characters plus "...". When nothing readable is
  // left, the text becomes "exit status 127".
  for (const auto& row : rows) EXPECT_EQ(core::Could_Not_Run_Reason(127, row.written), row.reason) << row.what;
  // The fallback names the status it was given, so 126 with nothing written gives "exit status
  // 126".
  EXPECT_EQ(core::Could_Not_Run_Reason(126, ""), "exit status 126");
}

}  // namespace
