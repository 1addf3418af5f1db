#include "forms/program_start.h"

#include <fcntl.h>
#include <locale.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <optional>
#include <thread>
#include <vector>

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

// The names are the file system's bytes and go to the program unchanged,
// from an argument list. A thread waits for the program so that it leaves no
// zombie behind.
LaunchResult start_program(const LaunchRequest& request) {
  struct stat st;
  if (!request.working_dir.empty() && (::stat(request.working_dir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)))
    return LaunchStatus::FolderNotFound;
  if (::stat(request.program.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return LaunchStatus::ProgramNotFound;
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(request.program.c_str()));
  for (const std::string& a : request.args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (!request.working_dir.empty()) posix_spawn_file_actions_addchdir_np(&actions, request.working_dir.c_str());
  pid_t pid = 0;
  // The system tells of a program it could not run (exec failing) here.
  const int failed = ::posix_spawn(&pid, request.program.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (failed != 0) return {LaunchStatus::Failed, start_failure_reason(failed, request.program)};
  std::thread([pid] { ::waitpid(pid, nullptr, 0); }).detach();
  return LaunchStatus::Started;
}

}  // namespace forms
