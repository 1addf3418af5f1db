// Opening a file while the copy that an unfinished save of it left is there
// (a save in place killed part way): the budget, the effective degrees of
// freedom, the worksheet, the reading list and the spreadsheet export's
// filter each say so once, after the file is read and after any other word
// of it, by the file's name and by another name of it; a copy whose save
// wrote all its bytes goes without a word, a copy of a file that the window
// has saved since stays without a word, and an editor's own backup of the
// same name says nothing. So do the options and system files, read at
// start-up and by their commands. The files the program only writes (the
// text report, the spreadsheet text, the summary table) are told of where
// the program opens them, and the copy of a torn one goes once a save has
// made it whole again; the summary table tells of a torn budget file it read.
#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <tuple>

#include "disk/save_copy.h"
#include "dof/form_degree.h"
#include "dof/form_meas_stats.h"
#include "files/form_summary.h"
#include "files/form_sys.h"
#include "files_test_fixture.h"
#include "reports/form_excel.h"
#include "reports/report_commands.h"
#include "tools/form_worksheet.h"

namespace files_test {
namespace {

// Answers every file dialog with one file.
class Dialog_Driver : public Recording_Driver {
 public:
  disk::FilePath answer;
  forms::FileDialogResult on_file_dialog(const forms::FileDialogRequest&) override {
    forms::FileDialogResult result;
    result.cancelled = false;
    result.file = answer;
    return result;
  }
};

enum class Window { Budget, Degrees, Worksheet, Readings, ExcelFilter };
enum class Left {
  CopyOfATornFile,
  CopyOfATornFileOpenedByItsOtherName,
  CopyOfAFinishedSave,
  CopyOfATornFileSavedSince,
  EditorsBackup
};

using Open_Run = std::tuple<Window, Left>;

const char* const kWindow_Names[] = {"Budget", "Degrees", "Worksheet", "Readings", "ExcelFilter"};
const char* const kLeft_Names[] = {"CopyOfATornFile", "CopyOfATornFileOpenedByItsOtherName", "CopyOfAFinishedSave",
                                   "CopyOfATornFileSavedSince", "EditorsBackup"};
void PrintTo(Window w, std::ostream* os) { *os << kWindow_Names[static_cast<int>(w)]; }
void PrintTo(Left l, std::ostream* os) { *os << kLeft_Names[static_cast<int>(l)]; }

// A running program whose copies of saves in place stay in its own folder.
class Torn_File_Test : public Files_Window_Test {
 protected:
  Torn_File_Test() {
    desktop.set_driver(&dialogs);
    // The copies of this run stay in its own folder.
    if (const char* was = std::getenv("XDG_STATE_HOME")) state_home_was = was;
    ::setenv("XDG_STATE_HOME", (dir + "/state").c_str(), 1);
  }
  ~Torn_File_Test() override {
    if (state_home_was)
      ::setenv("XDG_STATE_HOME", state_home_was->c_str(), 1);
    else
      ::unsetenv("XDG_STATE_HOME");
  }

  // The copy as a save in place makes it, left behind as a kill leaves it:
  // the save was writing the first half of the file, and stopped before or
  // after it cut the file there.
  void Tear(const std::string& file, bool wrote_everything) {
    const std::string whole = Read_File(file);
    const std::string half = whole.substr(0, whole.size() / 2);
    const int fd = ::open(file.c_str(), O_RDWR | O_CLOEXEC);
    disk::FileError error = disk::FileError::None;
    const core::Byte_Count_And_Sum written{wrote_everything ? half.size() : half.size() + 1,
                                           core::Byte_Sum().add(half).value()};
    ASSERT_TRUE(disk::SaveCopy::keep(fd, file, written, {}, error)) << static_cast<int>(error);
    ::close(fd);
    fs::resize_file(file, half.size());
  }
  // What an open of the torn file `name`, whose copy is `file` + "~", says.
  static std::string Told(const std::string& name, const std::string& file) {
    return "A save of " + name + " did not finish: the file as it was before that save is kept in " + file + "~.";
  }
  // How often the message was shown since the last look.
  int Times_Shown(const std::string& message) {
    const auto times = std::count(dialogs.shown.begin(), dialogs.shown.end(), message);
    dialogs.shown.clear();
    return static_cast<int>(times);
  }

  Dialog_Driver dialogs;
  std::optional<std::string> state_home_was;
};

class Unfinished_Save_Test : public Torn_File_Test, public testing::WithParamInterface<Open_Run> {
 protected:
  // The file's name, saved by its window.
  std::string Save(Window window) {
    switch (window) {
      case Window::Budget:
        Fill_Distinct_Budget(3);
        Save_As("budget.unc");
        return "budget.unc";
      case Window::Degrees:
        dialogs.answer = disk::FilePath::on_disk(data + "/freedom.deg");
        app->load<quandor::Form_Degree>().Command_Save_Click();
        return "freedom.deg";
      case Window::Worksheet:
        dialogs.answer = disk::FilePath::on_disk(data + "/sheet.wss");
        app->load<quandor::Form_Worksheet>().Command_Save_Click();
        return "sheet.wss";
      case Window::Readings: {
        auto& stats = app->load<quandor::Form_Meas_Stats>();
        for (int i = 0; i < 4; ++i) stats.Text_Meas[static_cast<std::size_t>(i)]->set_text(std::to_string(10 + i));
        dialogs.answer = disk::FilePath::on_disk(data + "/readings.txt");
        stats.Command_Save_Click();
        return "readings.txt";
      }
      case Window::ExcelFilter:
        dialogs.answer = disk::FilePath::on_disk(data + "/columns.flt");
        app->load<quandor::Form_Excel>().Command_Filter_Save_Click();
        return "columns.flt";
    }
    return "";
  }
  void Open(Window window, const std::string& name) {
    dialogs.answer = disk::FilePath::on_disk(data + "/" + name);
    switch (window) {
      case Window::Budget: Files_Window_Test::Open(name); break;
      case Window::Degrees: app->find<quandor::Form_Degree>()->Command_Open_Click(); break;
      case Window::Worksheet: app->find<quandor::Form_Worksheet>()->Command_Open_Click(); break;
      case Window::Readings: app->find<quandor::Form_Meas_Stats>()->Command_Open_Click(); break;
      case Window::ExcelFilter: app->find<quandor::Form_Excel>()->Command_Filter_Open_Click(); break;
    }
  }

};

TEST_P(Unfinished_Save_Test, TheOpenSaysSoOnce) {
  const auto [window, left] = GetParam();
  const std::string name = Save(window);
  const std::string file = data + "/" + name;
  ASSERT_TRUE(fs::exists(file)) << "the window did not save " << name;
  if (left == Left::EditorsBackup) {
    Write_File(file + "~", "the editor's backup");
  } else {
    Tear(file, left == Left::CopyOfAFinishedSave);
    if (HasFatalFailure()) return;
    if (left == Left::CopyOfATornFileSavedSince) Save(window);
  }
  std::string opened = name;
  if (left == Left::CopyOfATornFileOpenedByItsOtherName) {
    opened = "other-" + name;
    fs::create_hard_link(file, data + "/" + opened);
  }
  dialogs.shown.clear();

  Open(window, opened);
  const std::string said = Told(opened, file);
  const bool told = left == Left::CopyOfATornFile || left == Left::CopyOfATornFileOpenedByItsOtherName;
  const auto& shown = dialogs.shown;
  EXPECT_EQ(std::count(shown.begin(), shown.end(), said), told ? 1 : 0) << testing::PrintToString(shown);
  if (told) {
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.back(), said);
  }
  // A copy told of is the user's to remove; opening leaves it. One never
  // needed goes.
  EXPECT_EQ(fs::exists(file + "~"), left != Left::CopyOfAFinishedSave);
}

INSTANTIATE_TEST_SUITE_P(Files, Unfinished_Save_Test,
                         testing::Combine(testing::Values(Window::Budget, Window::Degrees, Window::Worksheet,
                                                          Window::Readings, Window::ExcelFilter),
                                          testing::Values(Left::CopyOfATornFile, Left::CopyOfATornFileOpenedByItsOtherName,
                                                          Left::CopyOfAFinishedSave, Left::CopyOfATornFileSavedSince,
                                                          Left::EditorsBackup)),
                         [](const testing::TestParamInfo<Open_Run>& info) {
                           return std::string(kWindow_Names[static_cast<int>(std::get<0>(info.param))]) + "_" +
                                  kLeft_Names[static_cast<int>(std::get<1>(info.param))];
                         });

// On a file system that keeps no attributes (ramfs) a file cannot name its
// copy, and a torn file cannot be told from one another program has saved
// since: the open that finds the copy in the user's state folder tells of
// it with that doubt.
class Unfinished_Save_Without_Attributes : public Unfinished_Save_Test {};

TEST_F(Unfinished_Save_Without_Attributes, TheOpenTellsOfTheCopyWithItsDoubt) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to mount a file system";
  const std::string ram = data + "/ram";
  fs::create_directory(ram);
  if (::mount("none", ram.c_str(), "ramfs", 0, nullptr) != 0) GTEST_SKIP() << "ramfs cannot be mounted here";
  struct Unmount {
    std::string at;
    ~Unmount() { ::umount(at.c_str()); }
  } unmount{ram};
  dialogs.answer = disk::FilePath::on_disk(ram + "/freedom.deg");
  app->load<quandor::Form_Degree>().Command_Save_Click();
  Tear(ram + "/freedom.deg", false);
  if (HasFatalFailure()) return;
  const std::string copies = dir + "/state/quandor";
  ASSERT_TRUE(fs::exists(copies) && std::distance(fs::directory_iterator(copies), {}) == 1) << "no copy in " << copies;
  const std::string copy = fs::directory_iterator(copies)->path().string();
  dialogs.shown.clear();
  app->find<quandor::Form_Degree>()->Command_Open_Click();
  ASSERT_FALSE(dialogs.shown.empty());
  EXPECT_EQ(dialogs.shown.back(),
            "A save of freedom.deg did not finish, and another program may have saved the file since: the file as it "
            "was before that save is kept in " + copy + ".");
}


// The options and system files, torn by a save in place, are told of by
// every read of them: at start-up, by the options' Open and by the system
// screen's Load, until a save of the file finishes.
enum class Settings_Read { Options_At_Start, Options_Open, System_At_Start, System_Load };
const char* const kSettings_Read_Names[] = {"OptionsAtStart", "OptionsOpen", "SystemAtStart", "SystemLoad"};
void PrintTo(Settings_Read r, std::ostream* os) { *os << kSettings_Read_Names[static_cast<int>(r)]; }

class A_Torn_Settings_File : public Torn_File_Test, public testing::WithParamInterface<Settings_Read> {
 protected:
  bool Options() const {
    return GetParam() == Settings_Read::Options_At_Start || GetParam() == Settings_Read::Options_Open;
  }
  std::string Name() const { return Options() ? "QD3_Options.txt" : "QD3_System.txt"; }
  void Save() {
    if (Options())
      main->Command_Options_Save_Click();
    else
      app->load<quandor::Form_Sys>().Command_System_Click();
  }
  void Read() {
    switch (GetParam()) {
      case Settings_Read::Options_At_Start:
      case Settings_Read::System_At_Start: {
        forms::HeadlessDesktop second_desktop;
        second_desktop.set_driver(&dialogs);
        forms::Application second(second_desktop, dir);
        second.show(second.load<quandor::New_MainForm>());
        break;
      }
      case Settings_Read::Options_Open: main->Command_Options_Open_Click(); break;
      case Settings_Read::System_Load: app->load<quandor::Form_Sys>().Command_Load_Click(); break;
    }
  }
};

TEST_P(A_Torn_Settings_File, IsToldAtEachReadUntilASaveOfItFinishes) {
  const std::string file = dir + "/" + Name();
  Save();
  Tear(file, false);
  if (HasFatalFailure()) return;
  dialogs.shown.clear();
  Read();
  EXPECT_EQ(Times_Shown(Told(Name(), file)), 1);
  Read();
  EXPECT_EQ(Times_Shown(Told(Name(), file)), 1) << "told once only";
  Save();
  Read();
  EXPECT_EQ(Times_Shown(Told(Name(), file)), 0) << "told after a save finished";
  EXPECT_EQ(Read_File(file + "~").empty(), false) << "the copy told of is the user's to remove";
}

INSTANTIATE_TEST_SUITE_P(Settings, A_Torn_Settings_File,
                         testing::Values(Settings_Read::Options_At_Start, Settings_Read::Options_Open,
                                         Settings_Read::System_At_Start, Settings_Read::System_Load),
                         [](const testing::TestParamInfo<Settings_Read>& info) {
                           return std::string(kSettings_Read_Names[static_cast<int>(info.param)]);
                         });

// The files the program writes anew each time: torn by a save in place, the
// next save makes each whole and its copy goes; the summary viewer tells of
// a torn table before it hands it over, and the import of a torn
// spreadsheet text.
enum class Written_File { Text_Report, Spreadsheet_Text, Summary_Table };
const char* const kWritten_File_Names[] = {"TextReport", "SpreadsheetText", "SummaryTable"};
void PrintTo(Written_File w, std::ostream* os) { *os << kWritten_File_Names[static_cast<int>(w)]; }

class A_Torn_Written_File : public Torn_File_Test, public testing::WithParamInterface<Written_File> {
 protected:
  std::string File() const {
    switch (GetParam()) {
      case Written_File::Text_Report: return dir + "/UNCERT.TXT";
      case Written_File::Spreadsheet_Text: return dir + "/QD.Txt";
      case Written_File::Summary_Table: return data + "/table.sum";
    }
    return "";
  }
  void Save() {
    switch (GetParam()) {
      case Written_File::Text_Report: quandor::Write_Uncert_Report(*main); break;
      case Written_File::Spreadsheet_Text: quandor::Export_Spread_Sheet(*main); break;
      case Written_File::Summary_Table: {
        quandor::Form_files& screen = Screen();
        screen.Option_Directory.set_value(true);
        screen.Text_Filename.set_text("table.sum");
        screen.Command_Save_Click();
        break;
      }
    }
    app->files.close_all();
  }
};

TEST_P(A_Torn_Written_File, IsMadeWholeByItsNextSaveAndItsCopyGoes) {
  Fill_Distinct_Budget(2);
  Save_As("budget.unc");
  Save();
  const std::string file = File(), whole = Read_File(file);
  ASSERT_FALSE(whole.empty()) << "not written: " << file;
  Tear(file, false);
  if (HasFatalFailure()) return;
  if (GetParam() == Written_File::Summary_Table) {
    dialogs.shown.clear();
    auto& viewer = app->load<quandor::Form_Summary>();
    viewer.File1.set_path(disk::FilePath::on_disk(data));
    viewer.File1.set_list_index(viewer.File1.find("table.sum"));
    viewer.File1_DblClick();
    viewer.Command_OK_Click();
    EXPECT_EQ(Times_Shown(Told("table.sum", file)), 1) << "the viewer does not tell of the torn table";
    if (app->find<quandor::Form_Summary>()) app->unload(viewer);
  }
  if (GetParam() == Written_File::Spreadsheet_Text) {
    dialogs.shown.clear();
    dialogs.answer = disk::FilePath::on_disk(file);
    app->load<quandor::Form_Excel>().Command_Excel_Click();
    EXPECT_EQ(Times_Shown(Told("QD.Txt", file)), 1) << "the import does not tell of the torn text";
  }
  ASSERT_TRUE(fs::exists(file + "~"));
  Fill_Distinct_Budget(2);  // as the import cleared it
  Save();
  EXPECT_EQ(Read_File(file), whole);
  EXPECT_FALSE(fs::exists(file + "~")) << "the copy of the torn file stays";
}

INSTANTIATE_TEST_SUITE_P(Written, A_Torn_Written_File,
                         testing::Values(Written_File::Text_Report, Written_File::Spreadsheet_Text,
                                         Written_File::Summary_Table),
                         [](const testing::TestParamInfo<Written_File>& info) {
                           return std::string(kWritten_File_Names[static_cast<int>(info.param)]);
                         });

// A summary table read from a torn budget file says so, by the budget file's
// name, after the table is saved.
TEST_F(Torn_File_Test, TheSummaryTableTellsOfATornBudgetFileItRead) {
  Fill_Distinct_Budget(2);
  Save_As("budget.unc");
  const std::string budget = data + "/budget.unc";
  Tear(budget, false);
  if (HasFatalFailure()) return;
  dialogs.shown.clear();
  quandor::Form_files& screen = Screen();
  screen.Option_Directory.set_value(true);
  screen.Text_Filename.set_text("table.sum");
  screen.Command_Save_Click();
  ASSERT_FALSE(dialogs.shown.empty());
  EXPECT_EQ(dialogs.shown.back(), Told("budget.unc", budget)) << testing::PrintToString(dialogs.shown);
}

}  // namespace
}  // namespace files_test
