// Saving the open budget: the data-files screen's Save and "Save Active File"
// write the same 86 lines byte for byte, leave the budget as it was, and
// report every file that did not reach the disk whole.
#include "files_test_fixture.h"

namespace files_test {
namespace {

using Save_Test = Files_Window_Test;

std::string Tabs(int n) { return std::string(static_cast<std::size_t>(n), '\t'); }

TEST_F(Save_Test, AnEmptyBudgetIsWrittenAsTheFixedShape) {
  Save_As("empty.unc");
  std::string expected = "QD_3.0\r\n" + Tabs(6) + "\r\n" + Tabs(5) + "\r\n" + "\r\n";
  for (int n = 5; n <= 44; ++n) expected += Tabs(9) + "\r\n";
  expected += Tabs(8) + "\r\n" + Tabs(3) + "\r\n" + "\r\n";
  for (int n = 48; n <= 86; ++n) expected += " \r\n";
  EXPECT_EQ(Read_File(data + "/empty.unc"), expected);
  EXPECT_TRUE(Messages().empty());
  EXPECT_FALSE(Screen_Open());
  EXPECT_EQ(main->Label_Header(17).caption(), " empty.unc");
  EXPECT_EQ(app->state.Remarks_Text, "");
}

TEST_F(Save_Test, AFullBudgetPutsEveryValueOnItsLine) {
  Fill_Distinct_Budget(41);
  Save_As("full.unc");
  std::vector<std::string> lines = {"QD_3.0", "Name\tParameter\tNominal\tPrimary\tPersonnel\tDate\tUnits",
                                    "Anc 1\tAnc 2\tAnc 3\tAnc 4\tAnc 5\tAnc 6", "Y = X1 + X2"};
  for (char grid : {'A', 'B'})
    for (int r = 1; r <= 20; ++r) {
      std::string line;
      for (int c = 1; c <= 10; ++c) line += (c > 1 ? "\t" : "") + Cell(grid, r, c);
      lines.push_back(line);
    }
  lines.push_back("R1.1\tR2.1\tR3.1\tR1.2\tR2.2\tR3.2\tR1.3\tR2.3\tR3.3");
  lines.push_back("R1.4\tR1.5\tR1.6\tR1.7");
  // Every remark line, the 41st too.
  for (int j = 1; j <= 41; ++j) lines.push_back("remark " + std::to_string(j));
  EXPECT_EQ(Read_File(data + "/full.unc"), Cr_Lf(lines));
  // The grids are read through their current cell, which stays on the last one read.
  EXPECT_EQ(main->Grid_Type_A.row(), 20);
  EXPECT_EQ(main->Grid_Type_B.col(), 10);
  EXPECT_EQ(main->Grid_Results.row(), 1);
  EXPECT_EQ(main->Grid_Results.col(), 7);
}

TEST_F(Save_Test, SavingTwiceWritesTheSameFileAndLeavesTheRemarks) {
  app->state.Remarks_Text = "first\nsecond";
  Save_As("twice.unc");
  const std::string first = Read_File(data + "/twice.unc");
  main->Command_Save_File_Click();
  main->Command_Save_File_Click();
  EXPECT_EQ(Read_File(data + "/twice.unc"), first);
  EXPECT_EQ(app->state.Remarks_Text, "first\nsecond");
  EXPECT_NE(first.find("\r\nfirst\r\nsecond\r\n \r\n"), std::string::npos);
  EXPECT_TRUE(Messages().empty());
}

TEST_F(Save_Test, SaveActiveFileWritesInTheFolderOfTheActiveFile) {
  Save_As("budget.unc");
  app->files.change_folder(dir);
  main->Grid_Type_A.set_text(1, 1, "changed");
  main->Command_Save_File_Click();
  EXPECT_NE(Read_File(data + "/budget.unc").find("\r\nchanged\t"), std::string::npos);
  EXPECT_FALSE(fs::exists(dir + "/budget.unc"));
  EXPECT_EQ(main->Label_Header(17).caption(), " budget.unc");
  EXPECT_EQ(app->focused(), &main->Text_Description);
}

TEST_F(Save_Test, SaveActiveFileWithoutAnActiveFileWritesNothing) {
  app->state.Remarks_Text = "kept";
  main->Command_Save_File_Click();
  EXPECT_EQ(Messages(), std::vector<std::string>{"Data File Name not found. File must be saved via menu 'File -> "
                                                 "Data Files' for File Name to appear as the Active File."});
  EXPECT_EQ(desktop.beeps, 1);
  EXPECT_EQ(app->focused(), &main->Text_Description);
  EXPECT_EQ(app->state.Remarks_Text, "kept");
  EXPECT_TRUE(fs::is_empty(data));
}

// A name that is a folder cannot be created, and a device (a link to
// /dev/full) is no file to save. Either is reported, and nothing becomes the
// Active File; the screen stays open for another try.
TEST_F(Save_Test, AFileThatCannotBeWrittenIsReported) {
  fs::create_directory(data + "/folder.unc");
  std::error_code ec;
  fs::create_symlink("/dev/full", data + "/full.unc", ec);
  std::vector<std::string> names = {"folder.unc"};
  if (!ec && fs::exists("/dev/full")) names.push_back("full.unc");
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    Save_As(name);
    EXPECT_EQ(Messages(), std::vector<std::string>{"Data File could not be saved: " + name});
    EXPECT_EQ(main->Label_Header(17).caption(), "");
    ASSERT_TRUE(Screen_Open());
    EXPECT_EQ(desktop.pointer, forms::Pointer::Arrow);
    EXPECT_EQ(app->files.open_count(), 0);
    app->unload(*app->find<quandor::Form_files>());
  }
}

TEST_F(Save_Test, SaveActiveFileIntoAFolderThatIsGoneIsReported) {
  Save_As("gone.unc");
  fs::remove_all(data);
  const int beeps = desktop.beeps;
  main->Command_Save_File_Click();
  EXPECT_EQ(Messages(), std::vector<std::string>{"Data File could not be saved: gone.unc"});
  EXPECT_EQ(desktop.beeps - beeps, 2);  // the command's own beep, then the failure's
  EXPECT_EQ(main->Label_Header(17).caption(), " gone.unc");
  EXPECT_EQ(desktop.pointer, forms::Pointer::Arrow);
}

}  // namespace
}  // namespace files_test
