// The spreadsheet import reads one version of its file: a spreadsheet saves
// by putting a new file in place of the old one, without any lock, and a save
// that lands while the import runs changes none of the rows imported.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/new_mainform.h"
#include "files_test_fixture.h"
#include "forms/forms.h"
#include "forms/headless/headless_desktop.h"
#include "reports/form_excel.h"

namespace {

namespace fs = std::filesystem;

// A desktop on which something happens the first time the program lets
// window events run.
class Events_Desktop : public forms::HeadlessDesktop {
 public:
  std::function<void()> at_events;
  void do_events() override {
    if (!at_events) return;
    const std::function<void()> run = std::move(at_events);
    at_events = nullptr;
    run();
  }
};

// Answers every question Yes and the file dialog with one file; records
// every message.
class Import_Driver : public forms::HeadlessDriver {
 public:
  std::string file;
  std::vector<std::string> shown;
  forms::Answer on_message_box(const std::string& text, forms::MessageKind kind) override {
    shown.push_back(text);
    return kind == forms::MessageKind::Ok ? forms::Answer::Ok : forms::Answer::Yes;
  }
  forms::FileDialogResult on_file_dialog(const forms::FileDialogRequest&) override {
    forms::FileDialogResult answer;
    answer.cancelled = false;
    answer.file = disk::FilePath::on_disk(file);
    return answer;
  }
  void on_run_modal(forms::Form&) override {}
};

void Write_File(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// Twelve rows, "WORD r" in the first column of row r.
std::string Sheet(const std::string& word) {
  std::string text;
  for (int r = 1; r <= 12; ++r) text += word + " " + std::to_string(r) + "\t0." + std::to_string(r) + "\r\n";
  return text;
}

class Excel_Import_Test : public testing::Test {
 protected:
  Excel_Import_Test() : dir(files_test::Make_Temp_Dir()) {
    Write_File(dir + "/QD3_System.txt",
                                              files_test::Cr_Lf(std::vector<std::string>(22, "/")));
    Write_File(dir + "/QD3_Options.txt",
                                              files_test::Cr_Lf(std::vector<std::string>(12, " 1 ")));
    desktop.set_driver(&driver);
    app = std::make_unique<forms::Application>(desktop, dir);
    main = &app->load<quandor::New_MainForm>();
    app->show(*main);
  }
  ~Excel_Import_Test() override {
    app.reset();
    std::error_code ec;
    fs::remove_all(dir, ec);
  }

  std::string dir;
  Import_Driver driver;
  Events_Desktop desktop;
  std::unique_ptr<forms::Application> app;
  quandor::New_MainForm* main = nullptr;
};

// The file is opened before the budget is cleared, which lets window events
// run; a spreadsheet's save then puts a new file under the name. Type A (rows
// 1 to 10) and Type B (rows 11 on) both come from the file opened.
TEST_F(Excel_Import_Test, ASaveOverTheNameDuringTheImportChangesNoRow) {
  driver.file = dir + "/sheet.txt";
  Write_File(driver.file, Sheet("old"));
  bool saved = false;
  desktop.at_events = [&] {
    Write_File(dir + "/sheet.new", Sheet("new"));
    fs::rename(dir + "/sheet.new", driver.file);
    saved = true;
  };
  app->load<quandor::Form_Excel>().Command_Excel_Click();
  ASSERT_TRUE(saved);
  EXPECT_EQ(driver.shown, std::vector<std::string>{"Opening an Excel Text File will erase all existing entries and "
                                                   "calculated results. Open File?"});
  for (int r = 1; r <= 10; ++r) EXPECT_EQ(main->Grid_Type_A.text(r, 1), "old " + std::to_string(r));
  EXPECT_EQ(main->Grid_Type_B.text(1, 1), "old 11");
  EXPECT_EQ(main->Grid_Type_B.text(2, 1), "old 12");
  EXPECT_EQ(main->Grid_Type_B.text(2, 2), "0.12");
  EXPECT_EQ(app->files.open_count(), 0);
  EXPECT_EQ(app->find<quandor::Form_Excel>(), nullptr);
}

}  // namespace
