#include "forms/program_start.h"

#include <fcntl.h>
#include <locale.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/syscall.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>
#include <thread>
#include <vector>

#include "core/program_end.h"
#include "disk/disk_names.h"

extern char** environ;

namespace forms {

namespace {

// The system's own text for an error, in English: the program's messages are.
std::string system_words(int error) {
  const locale_t c_locale = ::newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
  if (!c_locale) return "error " + std::to_string(error);
  std::string words = ::strerror_l(error, c_locale);
  ::freelocale(c_locale);
  return words;
}

// The interpreter a script names on its first line ("#!/bin/sh -e" names
// "/bin/sh"); nullopt for a file that is no such script.
std::optional<std::string> interpreter_of(const std::string& program) {
  const int fd = ::open(program.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return std::nullopt;
  char start[256];
  const ssize_t got = ::read(fd, start, sizeof start);
  ::close(fd);
  if (got < 2 || start[0] != '#' || start[1] != '!') return std::nullopt;
  std::string_view line(start + 2, static_cast<std::size_t>(got) - 2);
  line = line.substr(0, line.find('\n'));
  const std::size_t first = line.find_first_not_of(" \t");
  if (first == std::string_view::npos) return std::nullopt;
  line = line.substr(first);
  return std::string(line.substr(0, line.find_first_of(" \t")));
}

}  // namespace

std::string start_failure_reason(int error, const std::string& program) {
  // The program file is there (it is looked for first), so a missing file
  // can only be what runs it.
  if (error == ENOENT)
    if (const std::optional<std::string> interpreter = interpreter_of(program))
      return "bad interpreter " + disk::DiskNames::from_disk(*interpreter) + ": " + system_words(error);
  return system_words(error);
}

namespace {

// A file in memory for a program's standard error, kept clear of the
// standard descriptors; -1 when none can be made (the program then writes to
// ours, and its reason is not known).
int written_file() {
  const int fd = ::memfd_create("quandor-program-stderr", MFD_CLOEXEC);
  if (fd < 0 || fd > 2) return fd;
  const int moved = ::fcntl(fd, F_DUPFD_CLOEXEC, 3);
  ::close(fd);
  return moved;
}

// Reaps a program that nobody watches any more once it ends.
void reap_when_ended(pid_t pid) {
  std::thread([pid] { ::waitpid(pid, nullptr, 0); }).detach();
}

}  // namespace

RunningProgram::~RunningProgram() {
  if (!reaped_) reap_when_ended(pid_);
  if (ended_fd_ >= 0) ::close(ended_fd_);
  if (written_fd_ >= 0) ::close(written_fd_);
}

std::optional<ProgramEnd> RunningProgram::end() {
  if (reaped_) return std::nullopt;
  int status = 0;
  pid_t got = 0;
  do {
    got = ::waitpid(pid_, &status, WNOHANG);
  } while (got < 0 && errno == EINTR);
  if (got == 0) return std::nullopt;
  reaped_ = true;
  ProgramEnd end;
  // Reaped elsewhere (got < 0): how it ended is not known, and nothing is told.
  if (got == pid_ && WIFEXITED(status)) end.exit_status = WEXITSTATUS(status);
  end.written = end_of_written();
  return end;
}

// What helpers it left running may still be writing: the end read now is
// what the program itself wrote before it ended, and more.
std::string RunningProgram::end_of_written() const {
  struct stat st;
  if (written_fd_ < 0 || ::fstat(written_fd_, &st) != 0 || st.st_size <= 0) return {};
  const auto size = static_cast<std::size_t>(st.st_size);
  const std::size_t from = size - std::min(size, core::Reason_Bytes_Kept);
  std::string text(size - from, '\0');
  std::size_t got = 0;
  while (got < text.size()) {
    const ssize_t n = ::pread(written_fd_, text.data() + got, text.size() - got, static_cast<off_t>(from + got));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    got += static_cast<std::size_t>(n);
  }
  text.resize(got);
  // A line cut at the front is no line of its own.
  if (from > 0) {
    const std::size_t newline = text.find_first_of("\r\n");
    if (newline != std::string::npos) text.erase(0, newline + 1);
  }
  return text;
}

void tell_program_end(const LaunchRequest& request, const ProgramEnd& end) {
  if (!request.on_cannot_run) return;
  if (const std::optional<std::string> reason = core::Could_Not_Run_Reason(end.exit_status, end.written))
    request.on_cannot_run(*reason);
}

// The names are the file system's bytes and go to the program unchanged,
// from an argument list.
StartedProgram start_program(const LaunchRequest& request) {
  struct stat st;
  if (!request.working_dir.empty() && (::stat(request.working_dir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)))
    return {LaunchStatus::FolderNotFound, nullptr};
  if (::stat(request.program.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return {LaunchStatus::ProgramNotFound, nullptr};
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(request.program.c_str()));
  for (const std::string& a : request.args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  const int written = written_file();
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (!request.working_dir.empty()) posix_spawn_file_actions_addchdir_np(&actions, request.working_dir.c_str());
  if (written >= 0) posix_spawn_file_actions_adddup2(&actions, written, STDERR_FILENO);
  pid_t pid = 0;
  // The system tells of a program it could not run (exec failing) here.
  const int failed = ::posix_spawn(&pid, request.program.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (failed != 0) {
    if (written >= 0) ::close(written);
    return {{LaunchStatus::Failed, start_failure_reason(failed, request.program)}, nullptr};
  }
  // A descriptor that becomes readable when the program ends (the system's
  // own wrapper is not declared for C++ in every C library).
  const int ended = static_cast<int>(::syscall(SYS_pidfd_open, pid, 0));
  if (ended < 0) {
    reap_when_ended(pid);
    if (written >= 0) ::close(written);
    return {LaunchStatus::Started, nullptr};
  }
  return {LaunchStatus::Started, std::make_unique<RunningProgram>(pid, ended, written)};
}

}  // namespace forms
