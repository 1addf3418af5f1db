// The desktop services on Qt that need no person: outside programs, the
// clipboard, the screen, the clock and the pointer.
#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QEventLoop>
#include <QFileDialog>
#include <QMessageBox>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QGuiApplication>
#include <QScreen>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>

#include "qt_test_support.h"
#include "qtui/qt_desktop.h"

namespace {

// Runs the event loop until a program the desktop started has ended and
// whoever started it has heard of it (the event; no margin of time).
forms::ProgramEnd Wait_For_End(qtui::QtDesktop& desktop) {
  std::optional<forms::ProgramEnd> ended;
  QEventLoop loop;
  desktop.test_hooks.program_ended = [&](const forms::ProgramEnd& end) {
    ended = end;
    // Quits once the one who started it has been told, its message box answered.
    QTimer::singleShot(0, &loop, [&loop] { loop.quit(); });
  };
  loop.exec();
  desktop.test_hooks.program_ended = nullptr;
  return ended.value_or(forms::ProgramEnd{});
}

TEST(QtDesktopTest, LaunchChecksTheFolderAndTheProgramFirst) {
  qtui::QtDesktop desktop;
  qtui_test::TempAppDir dir;
  forms::LaunchRequest missing_folder{"/bin/true", {}, dir.path() + "/no such folder"};
  EXPECT_EQ(desktop.launch(missing_folder).status, forms::LaunchStatus::FolderNotFound);
  forms::LaunchRequest missing_program{dir.path() + "/WRITE", {"UNCERT.TXT"}, dir.path()};
  EXPECT_EQ(desktop.launch(missing_program).status, forms::LaunchStatus::ProgramNotFound);
  forms::LaunchRequest folder_as_program{dir.path(), {}, dir.path()};
  EXPECT_EQ(desktop.launch(folder_as_program).status, forms::LaunchStatus::ProgramNotFound);
  // A program is started without a shell: the argument stays one argument.
  dir.write("tool.sh", "#!/bin/sh\nprintf '%s|' \"$@\" > out.txt\n");
  std::filesystem::permissions(dir.path() + "/tool.sh", std::filesystem::perms::owner_all);
  forms::LaunchRequest tool{dir.path() + "/tool.sh", {"a b; rm -rf x", "QD.Txt"}, dir.path()};
  ASSERT_EQ(desktop.launch(tool).status, forms::LaunchStatus::Started);
  EXPECT_EQ(Wait_For_End(desktop).exit_status, 0);
  std::string out;
  std::getline(std::ifstream(dir.path() + "/out.txt"), out);
  EXPECT_EQ(out, "a b; rm -rf x|QD.Txt|");
}

// The launch returns while the program runs on; its end comes through the
// event loop when it comes, and only one that could not run is told.
TEST(QtDesktopTest, AProgramIsWatchedOnTheEventLoopWithoutWaitingForIt) {
  qtui::QtDesktop desktop;
  qtui_test::TempAppDir dir;
  const std::string held = dir.path() + "/hold";
  ASSERT_EQ(::mkfifo(held.c_str(), 0600), 0);
  dir.write("runs-on", "#!/bin/sh\ncat \"$1\" >/dev/null\necho 'env: missing-interp: No such file' >&2\nexit 127\n");
  std::filesystem::permissions(dir.path() + "/runs-on", std::filesystem::perms::owner_all);
  std::vector<std::string> told;
  forms::LaunchRequest runs_on{dir.path() + "/runs-on", {held}, dir.path()};
  runs_on.on_cannot_run = [&](const std::string& reason) { told.push_back(reason); };
  bool ended = false;
  desktop.test_hooks.program_ended = [&](const forms::ProgramEnd&) { ended = true; };
  ASSERT_EQ(desktop.launch(runs_on).status, forms::LaunchStatus::Started);
  QCoreApplication::processEvents();
  EXPECT_FALSE(ended);
  EXPECT_TRUE(told.empty());
  // Lets it go: opening the pipe waits for the program to open it.
  ::close(::open(held.c_str(), O_WRONLY));
  EXPECT_EQ(Wait_For_End(desktop).exit_status, 127);
  EXPECT_EQ(told, std::vector<std::string>{"env: missing-interp: No such file"});

  dir.write("done", "#!/bin/sh\necho 'a warning of its own' >&2\nexit 0\n");
  std::filesystem::permissions(dir.path() + "/done", std::filesystem::perms::owner_all);
  forms::LaunchRequest done{dir.path() + "/done", {}, dir.path()};
  done.on_cannot_run = runs_on.on_cannot_run;
  ASSERT_EQ(desktop.launch(done).status, forms::LaunchStatus::Started);
  EXPECT_EQ(Wait_For_End(desktop).exit_status, 0);
  EXPECT_EQ(told.size(), 1u);
}

TEST(QtDesktopTest, ClipboardTextKeepsTheProgramsLineEnds) {
  qtui::QtDesktop desktop;
  desktop.clipboard_clear();
  desktop.clipboard_set_text("1\t2\r\n\xB5V");
  EXPECT_EQ(QGuiApplication::clipboard()->text(), QString::fromUtf8("1\t2\r\n\xC2\xB5V"));
  EXPECT_EQ(desktop.clipboard_text(), "1\t2\r\n\xB5V");
  // Text from other Linux programs ends its lines with LF alone.
  QGuiApplication::clipboard()->setText(QStringLiteral("a\tb\nc\td"));
  EXPECT_EQ(desktop.clipboard_text(), "a\tb\r\nc\td");
}

TEST(QtDesktopTest, ScreenClockDateAndPointer) {
  qtui::QtDesktop desktop;
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  EXPECT_EQ(desktop.screen_width(), screen.width() * 15);
  EXPECT_EQ(desktop.screen_height(), screen.height() * 15);
  EXPECT_FALSE(desktop.short_date().empty());
  const double before = desktop.clock_seconds();
  desktop.set_pointer(forms::Pointer::Hourglass);
  ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
  EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
  desktop.pause(0.05);
  desktop.set_pointer(forms::Pointer::Arrow);
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
  EXPECT_GE(desktop.clock_seconds() - before, 0.05);
  EXPECT_FALSE(desktop.activate_window("Microsoft Excel - QD.Txt"));
}

}  // namespace

// The Write launcher finds nothing to open the report with: it ends with its
// reason, which the program shows in its own message box over the window that
// started it, with the launcher's beeps.
class LauncherThatCannotOpen : public qtui_test::MainWindowFixture {
 protected:
  void TearDown() override {
    ::setenv("PATH", path_.c_str(), 1);
    MainWindowFixture::TearDown();
  }
  // Nothing is installed: the launcher looks for its programs on an empty PATH.
  void Install_Nothing() {
    path_ = std::getenv("PATH") ? std::getenv("PATH") : "";
    ::setenv("PATH", dir_.path().c_str(), 1);
  }

  std::string path_;
};

TEST_F(LauncherThatCannotOpen, TellsItsReasonInTheProgramsMessageBoxOverItsWindow) {
  // The launchers of the source tree, beside its tests.
  const std::string launchers =
      (std::filesystem::path(QUANDOR_TEST_DATA).parent_path().parent_path() / "launchers").string();
  app().state.System.Write_Path = disk::FilePath(launchers + "/");
  Install_Nothing();
  desktop().test_hooks.message_box = nullptr;
  QString text;
  QWidget* owner = nullptr;
  desktop().test_hooks.message_box_shown = [&](QMessageBox& box) {
    text = box.text();
    owner = box.parentWidget();
    QTimer::singleShot(0, &box, [&box] { box.button(QMessageBox::Ok)->click(); });
  };
  const int beeps = desktop().beeps;
  click(widget(main->Image_Report));
  EXPECT_EQ(Wait_For_End(desktop()).exit_status, 127);
  EXPECT_EQ(text.toStdString(), launchers + "/WRITE could not be started: No word processor is installed to open: " +
                                    dir_.path() +
                                    "/UNCERT.TXT. Install one, for example: apt-get install libreoffice-writer xdg-utils");
  EXPECT_EQ(owner, window(*main));
  EXPECT_EQ(desktop().beeps - beeps, 2);
}

int main(int argc, char** argv) { return qtui_test::run_all_tests(argc, argv); }

// A file dialog starts in the folder the program names, also when the code
// page cannot show that folder's name ("Ω" is held as "?").
class FileDialogStart : public qtui_test::ProgramFixture {
 protected:
  // The folder the dialog shows when it opens; the dialog is cancelled.
  QString Start_Folder(const disk::FilePath& initial_dir) {
    QString shown_folder;
    QTimer::singleShot(0, [&] {
      auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      ASSERT_NE(dialog, nullptr);
      shown_folder = dialog->directory().absolutePath();
      dialog->reject();
    });
    forms::FileDialogRequest request;
    request.initial_dir = initial_dir;
    EXPECT_TRUE(desktop().file_dialog(request).cancelled);
    return shown_folder;
  }
};

TEST_F(FileDialogStart, FindsAFolderWhoseNameTheCodePageLacks) {
  const std::string folder = dir_.path() + "/\xCE\xA9 data";  // "Ω data" on disk
  std::filesystem::create_directories(folder);
  EXPECT_EQ(Start_Folder(dir_.path() + "/? data"), QString::fromStdString(folder));
}

// "Ψ data" beside "Ω data": both show as "? data", and the data folder of the
// system file, known by its name on disk, is the one the dialog opens on.
TEST_F(FileDialogStart, AFolderKnownOnDiskIsNotTakenForOneShownAlike) {
  const std::string folder = dir_.path() + "/\xCE\xA8 data";
  std::filesystem::create_directories(dir_.path() + "/\xCE\xA9 data");
  std::filesystem::create_directories(folder);
  EXPECT_EQ(Start_Folder(disk::FilePath::on_disk(folder)), QString::fromStdString(folder));
}

// The file dialog keeps nothing between runs outside the program's own files:
// after it was used, nothing of Qt's stands in the user's settings folder (Qt's
// dialog writes its history and last folder there as it closes). This test
// runs itself again with a home of its own, where the dialog is used.
TEST_F(FileDialogStart, KeepsNothingInTheUsersHome) {
  static constexpr char kOwnHome[] = "QUANDOR_TEST_OWN_HOME";
  if (qEnvironmentVariableIsSet(kOwnHome)) {
    const std::string folder = dir_.path() + "/data";
    std::filesystem::create_directories(folder);
    EXPECT_EQ(Start_Folder(folder), QString::fromStdString(folder));
    return;
  }
  QTemporaryDir home;
  ASSERT_TRUE(home.isValid());
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QString::fromLatin1(kOwnHome), QStringLiteral("1"));
  environment.insert(QStringLiteral("HOME"), home.path());
  environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path() + QStringLiteral("/.config"));
  const ::testing::TestInfo& test = *::testing::UnitTest::GetInstance()->current_test_info();
  QProcess run;
  run.setProcessEnvironment(environment);
  run.setProcessChannelMode(QProcess::MergedChannels);
  run.start(QCoreApplication::applicationFilePath(),
            {QStringLiteral("--gtest_filter=%1.%2").arg(QString::fromLatin1(test.test_suite_name()),
                                                        QString::fromLatin1(test.name()))});
  ASSERT_TRUE(run.waitForFinished(60000)) << "the run with its own home did not end";
  const std::string said = run.readAll().toStdString();
  ASSERT_EQ(run.exitStatus(), QProcess::NormalExit) << said;
  ASSERT_EQ(run.exitCode(), 0) << said;
  ASSERT_NE(said.find("[  PASSED  ] 1 test"), std::string::npos) << said;
  std::vector<std::string> kept;
  const std::filesystem::path settings = home.path().toStdString() + "/.config";
  if (std::filesystem::exists(settings))
    for (const auto& entry : std::filesystem::recursive_directory_iterator(settings)) kept.push_back(entry.path());
  EXPECT_TRUE(kept.empty()) << "kept in the home's settings folder: " << ::testing::PrintToString(kept);
}
