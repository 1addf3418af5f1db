// Starting outside programs for real: a program file that is there but will
// not run is told with the system's reason; a program that starts but ends
// at once because it cannot run is told when it ends, with what it wrote; a
// program that runs on is never waited for, and none is left a zombie.
#include "forms/program_start.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

namespace {

namespace fs = std::filesystem;

class ProgramStart : public testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "quandor-start-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
    // The programs' own messages in English, whatever the test's language.
    ::setenv("LC_ALL", "C", 1);
  }
  void TearDown() override { fs::remove_all(dir_); }

  // A program file holding `content`, runnable or not.
  std::string program(const std::string& name, const std::string& content, bool runnable = true) {
    const std::string path = dir_ + "/" + name;
    std::ofstream(path, std::ios::binary) << content;
    fs::permissions(path, runnable ? fs::perms::owner_all : fs::perms::owner_read | fs::perms::owner_write);
    return path;
  }
  forms::StartedProgram start(const std::string& program_path, std::vector<std::string> args = {"QD.Txt"}) {
    return forms::start_program({program_path, std::move(args), dir_});
  }
  // A named pipe that holds a program that opens it until the test lets it go.
  std::string hold() {
    const std::string path = dir_ + "/hold";
    EXPECT_EQ(::mkfifo(path.c_str(), 0600), 0);
    return path;
  }
  // Opening the pipe for writing waits for the program to open it for
  // reading; closing it ends the program's read.
  static void let_go(const std::string& held) { ::close(::open(held.c_str(), O_WRONLY)); }

  // Waits for the program's end (the event, no margin of time) and takes it.
  static forms::ProgramEnd end_of(forms::RunningProgram& running) {
    pollfd ended{running.ended_fd(), POLLIN, 0};
    while (::poll(&ended, 1, -1) < 0 && errno == EINTR) {
    }
    std::optional<forms::ProgramEnd> end = running.end();
    EXPECT_TRUE(end.has_value());
    // Reaped: no zombie is left behind.
    EXPECT_EQ(::waitpid(running.pid(), nullptr, WNOHANG), -1);
    EXPECT_EQ(errno, ECHILD);
    return end.value_or(forms::ProgramEnd{});
  }
  // What the one who started it is told of the end: the reason, or nothing.
  static std::optional<std::string> told(const forms::ProgramEnd& end) {
    std::optional<std::string> reason;
    forms::LaunchRequest request;
    request.on_cannot_run = [&](const std::string& r) { reason = r; };
    forms::tell_program_end(request, end);
    return reason;
  }

  std::string dir_;
};

TEST_F(ProgramStart, AProgramThatWillNotRunIsToldWithTheSystemsReason) {
  const struct {
    const char* what;
    const char* content;
    bool runnable;
    const char* reason;
  } rows[] = {
      {"a script without its run bit", "#!/bin/sh\nexit 0\n", false, "Permission denied"},
      {"a script whose interpreter is missing", "#!/no/such/interpreter -x\nexit 0\n", true,
       "bad interpreter /no/such/interpreter: No such file or directory"},
      {"a file that holds no program", "just text\n", true, "Exec format error"},
  };
  int n = 0;
  for (const auto& row : rows) {
    const forms::StartedProgram started = start(program("p" + std::to_string(++n), row.content, row.runnable));
    EXPECT_EQ(started.result.status, forms::LaunchStatus::Failed) << row.what;
    EXPECT_EQ(started.result.reason, row.reason) << row.what;
    EXPECT_EQ(started.running, nullptr) << row.what;
  }
}

TEST_F(ProgramStart, MissingFilesAreToldApartAndARunnableProgramStarts) {
  EXPECT_EQ(forms::start_program({"/bin/true", {}, dir_ + "/none"}).result.status, forms::LaunchStatus::FolderNotFound);
  EXPECT_EQ(start(dir_ + "/none").result.status, forms::LaunchStatus::ProgramNotFound);
  EXPECT_EQ(start(dir_).result.status, forms::LaunchStatus::ProgramNotFound);
  const forms::StartedProgram started = start("/bin/true");
  EXPECT_EQ(started.result.status, forms::LaunchStatus::Started);
  EXPECT_EQ(started.result.reason, "");
  ASSERT_NE(started.running, nullptr);
  EXPECT_EQ(told(end_of(*started.running)), std::nullopt);
}

// The start succeeds; the program then ends at once with the shells' "cannot
// run" or "not found" status, and what it wrote says why.
TEST_F(ProgramStart, AProgramThatEndsBecauseItCannotRunIsToldWithWhatItWrote) {
  const struct {
    const char* what;
    const char* content;
    int status;
    const char* reason;
  } rows[] = {
      {"a script whose interpreter env cannot find", "#!/usr/bin/env missing-interp\nexit 0\n", 127,
       "/usr/bin/env: 'missing-interp': No such file or directory"},
      {"a launcher that finds nothing to open its file with",
       "#!/bin/sh\nprintf 'No word processor is installed to open: %s.\\n' \"$1\" >&2\nexit 127\n", 127,
       "No word processor is installed to open: QD.Txt."},
      {"a program that says nothing", "#!/bin/sh\nexit 126\n", 126, "exit status 126"},
      {"a program that wrote much before its reason: the end is kept, and it never waited to write",
       "#!/bin/sh\ni=0\nwhile [ $i -lt 3000 ]; do echo \"chatter $i\" >&2; i=$((i+1)); done\n"
       "echo 'the reason' >&2\nexit 127\n",
       127, "chatter 2996\r\nchatter 2997\r\nchatter 2998\r\nchatter 2999\r\nthe reason"},
  };
  int n = 0;
  for (const auto& row : rows) {
    const forms::StartedProgram started = start(program("p" + std::to_string(++n), row.content));
    ASSERT_EQ(started.result.status, forms::LaunchStatus::Started) << row.what;
    ASSERT_NE(started.running, nullptr) << row.what;
    const forms::ProgramEnd end = end_of(*started.running);
    EXPECT_EQ(end.exit_status, row.status) << row.what;
    EXPECT_EQ(told(end), row.reason) << row.what;
  }
}

TEST_F(ProgramStart, AProgramThatRanIsNotToldOf) {
  const struct {
    const char* what;
    const char* content;
    int status;
  } rows[] = {
      {"ends at once, done", "#!/bin/sh\nexit 0\n", 0},
      {"ends with a failure of its own", "#!/bin/sh\necho 'could not open the file' >&2\nexit 1\n", 1},
      {"is ended by a signal", "#!/bin/sh\nkill -9 $$\n", -1},
  };
  int n = 0;
  for (const auto& row : rows) {
    const forms::StartedProgram started = start(program("p" + std::to_string(++n), row.content));
    ASSERT_NE(started.running, nullptr) << row.what;
    const forms::ProgramEnd end = end_of(*started.running);
    EXPECT_EQ(end.exit_status, row.status) << row.what;
    EXPECT_EQ(told(end), std::nullopt) << row.what;
  }
}

// A word processor keeps running: the start returns while it runs, and its
// end is taken only once it comes.
TEST_F(ProgramStart, AProgramThatRunsOnIsNotWaitedFor) {
  const std::string held = hold();
  const forms::StartedProgram started = start(program("runs-on", "#!/bin/sh\ncat \"$1\" >/dev/null\n"), {held});
  ASSERT_EQ(started.result.status, forms::LaunchStatus::Started);
  ASSERT_NE(started.running, nullptr);
  pollfd ended{started.running->ended_fd(), POLLIN, 0};
  EXPECT_EQ(::poll(&ended, 1, 0), 0);
  EXPECT_EQ(started.running->end(), std::nullopt);
  let_go(held);
  const forms::ProgramEnd end = end_of(*started.running);
  EXPECT_EQ(end.exit_status, 0);
  EXPECT_EQ(told(end), std::nullopt);
}

// A program that cannot run but leaves a helper behind that keeps its
// standard error open is told when it ends itself, not when the helper does.
TEST_F(ProgramStart, TheEndIsTheProgramsOwnNotItsHelpers) {
  const std::string held = hold();
  const forms::StartedProgram started =
      start(program("leaves-a-helper", "#!/bin/sh\ncat \"$1\" >/dev/null &\necho 'no such thing' >&2\nexit 127\n"),
            {held});
  ASSERT_NE(started.running, nullptr);
  const forms::ProgramEnd end = end_of(*started.running);
  EXPECT_EQ(told(end), "no such thing");
  let_go(held);
}

}  // namespace
