#include "core/command_line.h"
#include "../test_case_names.h"

#include <gtest/gtest.h>

namespace {

struct Command_Case {
  std::string folder;
  std::string command;
  std::string program;
  std::vector<std::string> args;
};

void PrintTo(const Command_Case& c, std::ostream* os) {
  *os << test_names::quoted(c.command) << " in folder " << test_names::quoted(c.folder) << " starts "
      << test_names::quoted(c.program) << " with " << test_names::quoted_list(c.args);
}

class SplitCommandLine : public testing::TestWithParam<Command_Case> {};

TEST_P(SplitCommandLine, TakesTheFirstWordAsProgramBehindItsFolder) {
  const core::Command_Parts parts = core::Split_Command_Line(GetParam().folder, GetParam().command);
  EXPECT_EQ(parts.program, GetParam().program);
  EXPECT_EQ(parts.args, GetParam().args);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, SplitCommandLine,
    testing::Values(
        Command_Case{"/opt/launchers/", "WRITE QD_MANUAL.RTF", "/opt/launchers/WRITE", {"QD_MANUAL.RTF"}},
        // The folder as typed, without its trailing "/".
        Command_Case{"/opt/launchers", "EXCEL QD_TUTORIAL.XLS", "/opt/launchers/EXCEL", {"QD_TUTORIAL.XLS"}},
        // A folder with blanks stays whole; only the command is split.
        Command_Case{"/home/me/my tools/", "WINWORD UNCERT.TXT", "/home/me/my tools/WINWORD", {"UNCERT.TXT"}},
        // Bare names: the calculator and the user tools.
        Command_Case{"", "CALC.EXE", "CALC.EXE", {}},
        Command_Case{"", "tool.sh", "tool.sh", {}},
        // Shell syntax is just more words: nothing interprets it.
        Command_Case{"", "tool.sh;rm -rf $HOME", "tool.sh;rm", {"-rf", "$HOME"}},
        Command_Case{"bin/", "WRITE a.txt `x` |y", "bin/WRITE", {"a.txt", "`x`", "|y"}},
        // Runs of blanks and a trailing blank give no empty arguments.
        Command_Case{"/p/", "WRITE ", "/p/WRITE", {}},
        Command_Case{"/p/", "WRITE   a  b", "/p/WRITE", {"a", "b"}},
        Command_Case{"", "  tool.exe x", "tool.exe", {"x"}},
        // A full path as the name is not put behind the folder.
        Command_Case{"/p/", "/usr/bin/tool x", "/usr/bin/tool", {"x"}},
        // Nothing to start.
        Command_Case{"/p/", "", "", {}},
        Command_Case{"", "   ", "", {}}),
    test_names::named_by(&Command_Case::command));

}  // namespace
