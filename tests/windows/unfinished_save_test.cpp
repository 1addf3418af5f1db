// Opening a file while the copy that an unfinished save of it left is there
// (a save in place killed part way): the budget, the effective degrees of
// freedom, the worksheet, the reading list and the spreadsheet export's
// filter each say so once, after the file is read and after any other word
// of it, by the file's name and by another name of it; a copy whose save
// wrote all its bytes goes without a word, a copy of a file that the window
// has saved since stays without a word, and an editor's own backup of the
// same name says nothing.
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
#include "files_test_fixture.h"
#include "reports/form_excel.h"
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

class Unfinished_Save_Test : public Files_Window_Test, public testing::WithParamInterface<Open_Run> {
 protected:
  Unfinished_Save_Test() {
    desktop.set_driver(&dialogs);
    // The copies of this run stay in its own folder.
    if (const char* was = std::getenv("XDG_STATE_HOME")) state_home_was = was;
    ::setenv("XDG_STATE_HOME", (dir + "/state").c_str(), 1);
  }
  ~Unfinished_Save_Test() override {
    if (state_home_was)
      ::setenv("XDG_STATE_HOME", state_home_was->c_str(), 1);
    else
      ::unsetenv("XDG_STATE_HOME");
  }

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

  Dialog_Driver dialogs;
  std::optional<std::string> state_home_was;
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
  const std::string said =
      "A save of " + opened + " did not finish: the file as it was before that save is kept in " + file + "~.";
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

}  // namespace
}  // namespace files_test
