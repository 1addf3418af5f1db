#pragma once
// What the tests of saving on a shared system share: a folder of their own,
// saves run in a child process as root or as an ordinary user, and a file
// as `ls -l`, getfacl and getfattr show it.
#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "disk/line_files.h"
#include "disk/save_copy.h"
#include "save_lines.h"

namespace save_test {

namespace fs = std::filesystem;
using disk::FileError;

// The ordinary user who saves: of his own group and of the shared one
// (kSharedGroup).
constexpr uid_t kUser = 2001;
constexpr gid_t kUserGroup = 2001;
// Another user, and a group the user is not in.
constexpr uid_t kOther = 1234;
constexpr gid_t kForeignGroup = 5678;

// What a child process writes on `out` before it ends of itself, as the
// function `child` that it runs has it; nullopt when it fails.
inline std::optional<std::string> output_of(const std::function<void(int out)>& child) {
  int out[2];
  if (::pipe(out) != 0) return std::nullopt;
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::close(out[0]);
    child(out[1]);
    _exit(127);
  }
  ::close(out[1]);
  std::string text;
  char piece[4096];
  for (ssize_t got; (got = ::read(out[0], piece, sizeof piece)) > 0;) text.append(piece, static_cast<std::size_t>(got));
  ::close(out[0]);
  int status = 0;
  ::waitpid(pid, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
  return text;
}

// What a tool prints, started from an argument list; nullopt when it fails.
inline std::optional<std::string> tool_output(std::vector<std::string> args) {
  return output_of([&args](int out) {
    ::dup2(out, STDOUT_FILENO);
    ::close(out);
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    ::execvp(argv[0], argv.data());
  });
}

// A file as `ls -l`, getfacl and getfattr show it, its bytes aside.
struct What_It_Is {
  uid_t owner;
  gid_t group;
  mode_t mode;
  nlink_t names;
  std::string access_list;
  std::string attributes;
  bool operator==(const What_It_Is&) const = default;
};

inline void PrintTo(const What_It_Is& w, std::ostream* os) {
  *os << w.owner << ":" << w.group << " mode " << std::oct << w.mode << std::dec << ", " << w.names
      << " name(s)\n" << w.access_list << w.attributes;
}

inline const std::string kToolFailed = "<the tool failed>\n";

// Two files compare alike: the line of getfattr that names the file is left out.
inline What_It_Is what_it_is(const fs::path& file) {
  struct stat st {};
  ::stat(file.c_str(), &st);
  std::string attributes =
      tool_output({"getfattr", "--dump", "--match=-", "--encoding=hex", "--absolute-names", file}).value_or(kToolFailed);
  if (attributes.rfind("# file: ", 0) == 0) attributes.erase(0, attributes.find('\n') + 1);
  return {st.st_uid, st.st_gid, st.st_mode & 07777, st.st_nlink,
          tool_output({"getfacl", "--omit-header", "--numeric", "--absolute-names", file}).value_or(kToolFailed), attributes};
}

// What the function `body`, run in a child process, gives.
inline std::string output_of_child(const std::function<std::string()>& body) {
  return output_of([&body](int out) {
           const std::string text = body();
           _exit(::write(out, text.data(), text.size()) == static_cast<ssize_t>(text.size()) ? 0 : 1);
         }).value_or("<the child failed>");
}

// The copy of an unfinished save that `user` of `group` (and the user,
// kUser, of the shared group too, as he saves), with the state folder
// `state_home`, is told of on opening `name`; "" for none. Whether
// the open doubts that the file is torn, in `may_be_saved_since` when given.
inline std::string told_as(uid_t user, gid_t group, const fs::path& state_home, const fs::path& name,
                           bool* may_be_saved_since = nullptr) {
  static const std::string kDoubt = "\n(may be saved since)";
  std::string told = output_of_child([&] {
    ::setenv("XDG_STATE_HOME", state_home.c_str(), 1);
    const gid_t shared[] = {kSharedGroup};
    if (user != ::geteuid() &&
        (::setgroups(user == kUser ? 1 : 0, shared) != 0 || ::setgid(group) != 0 || ::setuid(user) != 0))
      return std::string("<could not become ") + std::to_string(user) + ">";
    const std::optional<disk::UnfinishedSave> unfinished = disk::unfinished_save(name.string());
    if (!unfinished) return std::string();
    return unfinished->copy + (unfinished->may_be_saved_since ? kDoubt : "");
  });
  const bool doubted = told.size() > kDoubt.size() && told.ends_with(kDoubt);
  if (doubted) told.resize(told.size() - kDoubt.size());
  if (may_be_saved_since) *may_be_saved_since = doubted;
  return told;
}

// Polls `done` until it holds. What a test waits for is an event another
// program or thread brings about; the bound is a last resort for a test gone
// wrong, never a margin the test relies on.
inline bool comes_to_pass(const std::function<bool()>& done, int most_ms = 120000) {
  for (int waited = 0; waited < most_ms; waited += 10) {
    if (done()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return false;
}

// Whether the process `pid` (or a thread of this process, "self/task/TID")
// is held in the system call `number`.
inline bool held_in_call(const std::string& pid, long number) {
  std::ifstream in("/proc/" + pid + "/syscall");
  long call = -1;
  return in >> call && call == number;
}
inline bool held_in_call(pid_t pid, long number) { return held_in_call(std::to_string(pid), number); }

// Whether the process or thread waits asleep: the file layer's wait, a step
// at a time, for a lock another program holds.
inline bool asleep(const std::string& pid) {
  return held_in_call(pid, SYS_clock_nanosleep) || held_in_call(pid, SYS_nanosleep);
}
inline bool asleep(pid_t pid) { return asleep(std::to_string(pid)); }

// Whether another program holds a lock on the file: a save's, or a
// reader's against saves.
inline bool locked(const fs::path& file) {
  const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  struct flock lock {};
  lock.l_type = F_WRLCK;
  lock.l_whence = SEEK_SET;
  const bool held = fd >= 0 && ::fcntl(fd, F_OFD_GETLK, &lock) == 0 && lock.l_type != F_UNLCK;
  if (fd >= 0) ::close(fd);
  return held;
}

// Whether the process is stopped, by a signal or by its tracer (which also
// stops it for a moment as it takes it on).
inline bool stopped(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
  std::string stat((std::istreambuf_iterator<char>(in)), {});
  const std::size_t after_name = stat.rfind(") ");
  return after_name != std::string::npos && after_name + 2 < stat.size() &&
         (stat[after_name + 2] == 't' || stat[after_name + 2] == 'T');
}

inline std::string bytes_of(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

inline std::vector<std::string> entries(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

inline disk::FileError save(disk::LineFiles& files, const disk::FilePath& name, const std::vector<std::string>& lines) {
  const disk::OpenResult out = files.open(name, disk::FileMode::Output);
  if (!out.ok()) return out.error;
  disk::FileError first = disk::FileError::None;
  for (const std::string& line : lines) {
    const disk::FileError e = files.write_line(out.file_number, line);
    if (first == disk::FileError::None) first = e;
  }
  const disk::FileError closed = files.finish_save(out.file_number);
  return first != disk::FileError::None ? first : closed;
}

// Runs `body` in a child process, so that the test keeps its own user,
// limits and umask, and outlives a kill; the child's wait status.
inline int in_child(const std::function<int()>& body) {
  const pid_t child = ::fork();
  if (child == 0) _exit(body());
  int status = 0;
  ::waitpid(child, &status, 0);
  return status;
}

// Saves in a child process, which `become` first makes another user or a
// process of other limits; with room for that many bytes on the disk.
inline disk::FileError save_in_child(const std::function<bool()>& become, const fs::path& file,
                               const std::vector<std::string>& lines, std::optional<std::size_t> room = std::nullopt) {
  const int status = in_child([&] {
    if (!become()) return 100;
    disk::LineFiles files(file.parent_path().string());
    files.fail_writes_after(room);
    return static_cast<int>(save(files, disk::FilePath::on_disk(file.string()), lines));
  });
  if (!WIFEXITED(status) || WEXITSTATUS(status) >= 100) {
    ADD_FAILURE() << "the save did not run to its end in the child";
    return disk::FileError::Other;
  }
  return static_cast<disk::FileError>(WEXITSTATUS(status));
}

enum class Saver { Root, User };

inline const char* saver_tag(Saver saver) { return saver == Saver::Root ? "ByRoot" : "ByUser"; }
inline void PrintTo(Saver saver, std::ostream* os) { *os << saver_tag(saver); }

// A folder of the test's own (root), readable by all; beside it each saver
// has a state folder of his own (XDG_STATE_HOME), where the copies of saves
// in place go when they cannot stay beside their file.
class SaveFolder : public testing::Test {
 protected:
  SaveFolder() {
    static int made = 0;
    base = fs::temp_directory_path() / ("line-files-save-" + std::to_string(::getpid()) + "-" + std::to_string(++made));
    root = base / "files";
    fs::create_directories(root);
    for (const fs::path& folder : {base, root})
      fs::permissions(folder, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                  fs::perms::others_read | fs::perms::others_exec);
    for (const Saver saver : {Saver::Root, Saver::User}) {
      fs::create_directory(state_home(saver));
      const uid_t owner = saver == Saver::Root ? 0 : kUser;
      if (::geteuid() == 0 && ::chown(state_home(saver).c_str(), owner, owner) != 0) ADD_FAILURE() << "cannot give away " << state_home(saver);
      fs::permissions(state_home(saver), fs::perms::owner_all);
    }
    if (const char* was = std::getenv("XDG_STATE_HOME")) state_home_was = was;
    ::setenv("XDG_STATE_HOME", state_home(Saver::Root).c_str(), 1);
  }
  ~SaveFolder() override {
    if (state_home_was)
      ::setenv("XDG_STATE_HOME", state_home_was->c_str(), 1);
    else
      ::unsetenv("XDG_STATE_HOME");
    std::error_code ec;
    fs::remove_all(base, ec);
  }
  fs::path state_home(Saver saver) const { return base / (std::string("state-") + saver_tag(saver)); }
  // The program's state folder of each saver.
  fs::path state_folder(Saver saver) const { return state_home(saver) / "quandor"; }
  // Makes this process the saver, with his own state folder.
  bool become(Saver saver) const {
    if (::setenv("XDG_STATE_HOME", state_home(saver).c_str(), 1) != 0) return false;
    const gid_t groups[] = {kUserGroup, kSharedGroup};
    return saver == Saver::Root || (::setgroups(2, groups) == 0 && ::setgid(kUserGroup) == 0 && ::setuid(kUser) == 0);
  }
  static void put(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
  }
  fs::path base;
  fs::path root;  // in base, beside the state folders
  std::optional<std::string> state_home_was;
};

}  // namespace save_test
