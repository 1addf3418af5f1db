// The spreadsheet import reads one version of its file: a spreadsheet saves
// by putting a new file in place of the old one, without any lock, and a save
// that lands while the import runs changes none of the rows imported.
#include "files_test_fixture.h"

#include <filesystem>
#include <string>
#include <vector>

#include "reports/form_excel.h"

namespace {

namespace fs = std::filesystem;

using Excel_Import_Test = files_test::Files_Window_Test;

// Twelve rows, "WORD r" in the first column of row r.
std::string Sheet(const std::string& word) {
  std::string text;
  for (int r = 1; r <= 12; ++r) text += word + " " + std::to_string(r) + "\t0." + std::to_string(r) + "\r\n";
  return text;
}

// The file is opened before the budget is cleared, which lets window events
// run; a spreadsheet's save then puts a new file under the name. Type A (rows
// 1 to 10) and Type B (rows 11 on) both come from the file opened.
TEST_F(Excel_Import_Test, ASaveOverTheNameDuringTheImportChangesNoRow) {
  const std::string sheet = data + "/sheet.txt";
  Write_File(sheet, Sheet("old"));
  driver.dialog_file = sheet;
  bool saved = false;
  desktop.at_do_events = [&] {
    Write_File(data + "/sheet.new", Sheet("new"));
    fs::rename(data + "/sheet.new", sheet);
    saved = true;
  };
  app->load<quandor::Form_Excel>().Command_Excel_Click();
  ASSERT_TRUE(saved);
  EXPECT_EQ(Messages(), std::vector<std::string>{"Opening an Excel Text File will erase all existing entries and "
                                                 "calculated results. Open File?"});
  for (int r = 1; r <= 10; ++r) EXPECT_EQ(main->Grid_Type_A.text(r, 1), "old " + std::to_string(r));
  EXPECT_EQ(main->Grid_Type_B.text(1, 1), "old 11");
  EXPECT_EQ(main->Grid_Type_B.text(2, 1), "old 12");
  EXPECT_EQ(main->Grid_Type_B.text(2, 2), "0.12");
  EXPECT_EQ(app->files.open_count(), 0);
  EXPECT_EQ(app->find<quandor::Form_Excel>(), nullptr);
  EXPECT_EQ(Read_File(sheet), Sheet("new"));
}

}  // namespace
