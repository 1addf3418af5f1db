// The system file's lines between the disk and the settings: each line judged
// alone, each folder kept by its name on disk and written back as it was.
#include "files/system_file.h"
#include "../test_case_names.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "files/form_sys.h"
#include "files_test_fixture.h"
#include "forms/app_state.h"

namespace {

namespace fs = std::filesystem;

const std::string kHon = "\xE6\x9C\xAC";  // 本

class SystemFileLines : public testing::Test {
 protected:
  SystemFileLines() : dir(files_test::Make_Temp_Dir()), files(dir) {
    lines[5] = "M\xFC" "ller/";  // Excel_Path, in the code page
    lines[7] = kHon + "/";      // Data_Path, in UTF-8
    lines[18] = lines[19] = "N/A";
    lines[20] = "  M\xFC" "ller GmbH";
  }
  ~SystemFileLines() override { fs::remove_all(dir); }
  forms::System_File_Settings read() {
    std::ofstream(dir + "/QD3_System.txt", std::ios::binary) << files_test::Cr_Lf(lines);
    forms::System_File_Settings sys;
    const quandor::System_File_Lines read = quandor::Read_System_File_Lines(files, "QD3_System.txt");
    EXPECT_EQ(read.error, disk::FileError::None);
    quandor::Take_System_Lines(files, sys, read.lines);
    return sys;
  }
  std::string dir;
  disk::LineFiles files;
  std::vector<std::string> lines = std::vector<std::string>(22, "/");
};

TEST_F(SystemFileLines, HeadingsInTheCodePageBesideFoldersInUtf8KeepBoth) {
  const forms::System_File_Settings sys = read();
  EXPECT_EQ(sys.Data_Path.shown, "?/");
  EXPECT_EQ(files.disk_path(sys.Data_Path), dir + "/" + kHon + "/");
  EXPECT_EQ(sys.Excel_Path.shown, "M\xFC" "ller/");
  EXPECT_EQ(sys.Report_Header_1, "  M\xFC" "ller GmbH");
  // A save with no edits writes the bytes the file had.
  EXPECT_EQ(quandor::System_File_Text(sys), lines);
  // A relative folder lies in the folder current when it is used.
  fs::create_directory(dir + "/sub");
  ASSERT_EQ(files.change_folder("sub"), disk::FileError::None);
  EXPECT_EQ(files.disk_path(sys.Data_Path), dir + "/sub/" + kHon + "/");
}

// The lines are read as they are stored, yet a NUL of the file, no
// character, is "?" there too, and the reading tells of it as lost.
TEST_F(SystemFileLines, ANulIsAQuestionMarkAndToldAsLost) {
  lines[20] = std::string("Lab\0 A", 6);
  std::ofstream(dir + "/QD3_System.txt", std::ios::binary) << files_test::Cr_Lf(lines);
  const quandor::System_File_Lines read = quandor::Read_System_File_Lines(files, "QD3_System.txt");
  ASSERT_EQ(read.lines.size(), 22u);
  EXPECT_EQ(read.lines[20].shown, "Lab? A");
  EXPECT_TRUE(read.lost());
}

struct Code_Page_Case {
  const char* what;
  std::vector<std::string> folders;  // on disk beside the system file
  std::string meant;                 // the folder the line "M\xFCller/" names
};

void PrintTo(const Code_Page_Case& c, std::ostream* os) {
  *os << c.what << ": folders " << test_names::quoted_list(c.folders) << ", the line names " << test_names::quoted(c.meant);
}

class CodePageFolderLine : public SystemFileLines, public testing::WithParamInterface<Code_Page_Case> {};

// A folder line in the code page names the folder that shows as it, unless a
// folder of exactly its bytes is there.
TEST_P(CodePageFolderLine, NamesTheFolderThatShowsAsIt) {
  for (const std::string& folder : GetParam().folders) fs::create_directory(dir + "/" + folder);
  const forms::System_File_Settings sys = read();
  EXPECT_EQ(files.disk_path(sys.Excel_Path), dir + "/" + GetParam().meant + "/");
  EXPECT_EQ(quandor::System_File_Text(sys)[5], lines[5]);
}

INSTANTIATE_TEST_SUITE_P(
    Folders, CodePageFolderLine,
    testing::Values(Code_Page_Case{"none", {}, "M\xC3\xBCller"},
                    Code_Page_Case{"utf8", {"M\xC3\xBCller"}, "M\xC3\xBCller"},
                    Code_Page_Case{"exact_bytes", {"M\xFC" "ller"}, "M\xFC" "ller"},
                    Code_Page_Case{"both", {"M\xC3\xBCller", "M\xFC" "ller"}, "M\xFC" "ller"}),
    [](const testing::TestParamInfo<Code_Page_Case>& info) { return std::string(info.param.what); });

// The Save is the last guard for a folder the system file cannot keep,
// whichever way it came into the grid: a line break in its name is refused
// with a beep and the message, nothing is written and the screen stays open.
using SystemFileScreen = files_test::Files_Window_Test;

TEST_F(SystemFileScreen, TheSaveRefusesAFolderWithALineBreak) {
  const std::string before = Read_File(dir + "/QD3_System.txt");
  main->Menu_System_Files_Click();
  auto* screen = app->find<quandor::Form_Sys>();
  ASSERT_NE(screen, nullptr);
  Messages();
  const int beeps = desktop.beeps;
  screen->Grid_Paths.set_text(8, 3, "/srv/da\nta/");
  screen->Command_System_Click();
  EXPECT_EQ(Messages(), std::vector<std::string>{"The folder name '/srv/da\nta/' holds a line break, which the "
                                                 "System file cannot keep: rename the folder."});
  EXPECT_EQ(desktop.beeps, beeps + 1);
  EXPECT_EQ(Read_File(dir + "/QD3_System.txt"), before);
  EXPECT_EQ(app->find<quandor::Form_Sys>(), screen);
  EXPECT_EQ(app->state.System.Manual_Path.shown, "/");
}

}  // namespace
