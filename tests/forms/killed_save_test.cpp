// Saves killed at each system call they make, as root and as an ordinary
// user, on every road a save takes. Whatever a kill leaves is whole where
// it has a name: the file holds its old bytes or its new ones; or, written
// in place, it is torn, and then a copy of exactly its old bytes is told of
// by every name of the file and to its owner, who may read it and nobody
// else. The next save leaves nothing but the file and that copy, which
// stays the file's last whole bytes: no temporary file of any save is left.
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <iostream>
#include <map>

#include "forms/file_attributes.h"
#include "forms/save_copy.h"
#include "save_test_support.h"

namespace {

using namespace save_test;

enum class Kind {
  OtherName,          // a second name (hard link): written in place, the copy beside it
  OthersFile,         // another user's file that the user may write: in place, the copy beside it
  FolderNotWritable,  // in place, the copy in the user's state folder
  Replacing,          // a new file renamed over the old
  New,                // a new file given the name
};

// The road of a save's new files: as the file system gives it (unnamed
// files), as on one without unnamed files (named temporary files), or as on
// one without rename flags or hard links either, as FUSE file systems are.
enum class Road { Unnamed, Named, Plain };
const char* const kRoad_Args[] = {"unnamed", "named", "plain"};

struct Kill_Case {
  const char* tag;
  Kind kind;
  Saver saver;
  Road road = Road::Unnamed;
};

void PrintTo(const Kill_Case& c, std::ostream* os) { *os << c.tag; }

// A system call of the save: its name, and which call of that name it is
// since the program started, as strace counts them for a fault it injects.
struct Call {
  std::string name;
  int nth;
};

// 150 KB, copied in three pieces; the new bytes are fewer, so that a file
// written in place is cut to their length at the end.
const std::string kOld = joined(numbered_lines("old", 3000));
const std::vector<std::string> kNew_Lines = numbered_lines("new", 2000);
const std::string kNew = joined(kNew_Lines);
// What the save after the killed one writes.
const std::vector<std::string> kNext_Lines = numbered_lines("next", 2500);

// Neither the saver nor the file's owner.
constexpr uid_t kStranger = 1235;

// What a file is besides its bytes, but for the word of its copy that a
// save in place adds and the open after it takes away once the copy is
// needed no more (read here, not by getfacl and getfattr, as it is read
// after each of some hundred kills).
struct Status {
  uid_t owner;
  gid_t group;
  mode_t mode;
  nlink_t names;
  std::map<std::string, std::string> attributes;  // the access-control list among them
  bool operator==(const Status&) const = default;
};

void PrintTo(const Status& s, std::ostream* os) {
  *os << s.owner << ":" << s.group << " mode " << std::oct << s.mode << std::dec << ", " << s.names << " name(s),";
  for (const auto& [name, value] : s.attributes) *os << " " << name;
}

Status status_of(const fs::path& file) {
  struct stat st {};
  ::stat(file.c_str(), &st);
  const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  std::map<std::string, std::string> attributes = forms::extended_attributes(fd).value_or(
      std::map<std::string, std::string>{{"<attributes cannot be read>", ""}});
  if (fd >= 0) ::close(fd);
  attributes.erase(forms::Save_Copy_Pointer);
  return {st.st_uid, st.st_gid, st.st_mode & 07777, st.st_nlink, attributes};
}

class AKilledSave : public SaveFolder, public testing::WithParamInterface<Kill_Case> {
 protected:
  const Kill_Case& the_case() const { return GetParam(); }
  fs::path folder() const { return root / "folder"; }
  fs::path file() const { return folder() / "sheet.wss"; }
  fs::path other_name() const { return folder() / "other.wss"; }
  uid_t owner() const { return the_case().kind == Kind::OthersFile ? kOther : kUser; }
  bool in_place() const {
    const Kind kind = the_case().kind;
    return kind == Kind::OtherName || kind == Kind::OthersFile || kind == Kind::FolderNotWritable;
  }

  // A fresh folder with the file as the case has it, and empty state folders.
  void set_up() {
    std::error_code ec;
    fs::permissions(folder(), fs::perms::owner_all, ec);
    fs::remove_all(folder(), ec);
    for (const Saver saver : {Saver::Root, Saver::User}) fs::remove_all(state_folder(saver), ec);
    fs::create_directory(folder());
    const Kind kind = the_case().kind;
    if (kind != Kind::New) {
      put(file(), kOld);
      const bool others = kind == Kind::OthersFile;
      ASSERT_EQ(::chown(file().c_str(), owner(), others ? kForeignGroup : kUserGroup), 0);
      ASSERT_EQ(::chmod(file().c_str(), others ? 0600 : 0644), 0);
      if (others) {
        ASSERT_TRUE(tool_output({"setfacl", "--modify=user:2001:rw", file()})) << "setfacl failed";
      }
    }
    if (kind == Kind::OtherName) fs::create_hard_link(file(), other_name());
    ASSERT_EQ(::chmod(folder().c_str(), kind == Kind::FolderNotWritable ? 0555 : 0777), 0);
  }

  // Runs the save in the probe, under strace with `trace`; its wait status.
  int run_save(std::vector<std::string> trace) const {
    const uid_t uid = the_case().saver == Saver::Root ? 0 : kUser;
    const gid_t gid = the_case().saver == Saver::Root ? 0 : kUserGroup;
    std::vector<std::string> args = {"strace", "-qq"};
    args.insert(args.end(), trace.begin(), trace.end());
    for (const std::string& arg : {std::string(QUANDOR_SAVE_PROBE), std::to_string(uid), std::to_string(gid),
                                  folder().string(), file().filename().string(), std::string("new"),
                                  std::to_string(kNew_Lines.size()), std::string(kRoad_Args[static_cast<int>(the_case().road)])})
      args.push_back(arg);
    const std::string state = state_home(the_case().saver).string();
    return in_child([&] {
      ::setenv("XDG_STATE_HOME", state.c_str(), 1);
      // The leak check stops the program as a tracer would, which a traced
      // program cannot be.
      const char* asan = std::getenv("ASAN_OPTIONS");
      ::setenv("ASAN_OPTIONS", (std::string(asan ? asan : "") + ":detect_leaks=0").c_str(), 1);
      std::vector<char*> argv;
      for (std::string& arg : args) argv.push_back(arg.data());
      argv.push_back(nullptr);
      ::execvp(argv[0], argv.data());
      return 127;
    });
  }

  // The system calls of the save, traced once without a kill.
  std::vector<Call> calls_of_the_save() {
    set_up();
    const fs::path log = base / "trace.log";
    const int status = run_save({"-o", log.string()});
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the save failed: " << status;
    EXPECT_EQ(bytes_of(file()), kNew);
    std::ifstream in(log);
    std::map<std::string, int> made;
    std::vector<Call> calls;
    bool saving = false;
    for (std::string line; std::getline(in, line);) {
      const std::size_t paren = line.find('(');
      if (paren == std::string::npos || line.rfind("---", 0) == 0 || line.rfind("+++", 0) == 0) continue;
      if (line.find(kSave_Ends) != std::string::npos) break;
      const std::string name = line.substr(0, paren);
      const int nth = ++made[name];
      if (saving) calls.push_back({name, nth});
      if (line.find(kSave_Starts) != std::string::npos) saving = true;
    }
    EXPECT_TRUE(saving) << "the trace shows no save";
    return calls;
  }

  // The copy that `user` is told of on opening `name`; "" for none.
  std::string told(uid_t user, gid_t group, const fs::path& name) const {
    const fs::path state = user == 0 ? state_home(Saver::Root)
                           : user == kUser ? state_home(Saver::User)
                                           : base / ("state-of-" + std::to_string(user));
    return told_as(user, group, state, name);
  }

  // Whether `user` may read `path` and finds `bytes` there.
  static bool reads(uid_t user, gid_t group, const fs::path& path, const std::string& bytes) {
    return output_of_child([&] {
             if (::setgroups(0, nullptr) != 0 || ::setgid(group) != 0 || ::setuid(user) != 0) return std::string("no");
             std::ifstream in(path, std::ios::binary);
             if (!in) return std::string("no");
             return std::string(std::istreambuf_iterator<char>(in), {}) == bytes ? std::string("yes")
                                                                                  : std::string("other bytes");
           }) == "yes";
  }

  // How the kills left the file, for the test's summary.
  std::map<std::string, int> left;

  void check_what_the_kill_left(const Status& before, const std::vector<std::string>& listed) {
    const Kind kind = the_case().kind;
    const uid_t saver = the_case().saver == Saver::Root ? 0 : kUser;
    const gid_t saver_group = saver == 0 ? 0 : kUserGroup;
    const std::string now = fs::exists(file()) ? bytes_of(file()) : kOld;
    if (!fs::exists(file())) {
      EXPECT_EQ(kind, Kind::New) << "the file is gone";
    }
    // Where the name must be claimed before the new file is renamed over
    // it, a kill between the two leaves the claim: an empty file.
    const bool claimed = kind == Kind::New && the_case().road == Road::Plain && now.empty();
    const bool torn = now != kOld && now != kNew && !claimed;
    EXPECT_TRUE(!torn || in_place()) << "a file not written in place is torn";
    ++left[torn ? "torn" : claimed ? "claimed" : !fs::exists(file()) ? "not there" : now == kOld ? "old" : "new"];
    std::vector<fs::path> names = {file()};
    if (kind == Kind::OtherName) names.push_back(other_name());
    std::string copy;
    for (const fs::path& name : names) {
      const std::string copy_told = told(saver, saver_group, name);
      if (!torn) {
        EXPECT_EQ(copy_told, "") << "a copy is told of, but the file is whole; opened as " << name;
        continue;
      }
      ASSERT_NE(copy_told, "") << "the file is torn, but nothing is told opening it as " << name;
      EXPECT_EQ(bytes_of(copy_told), kOld) << "the copy told of is not the old file";
      if (copy.empty()) copy = copy_told;
      EXPECT_EQ(copy_told, copy) << "two names, two copies";
    }
    if (torn) {
      EXPECT_EQ(fs::path(copy).parent_path(), kind == Kind::FolderNotWritable ? state_folder(the_case().saver) : folder());
      if (kind == Kind::OthersFile) {
        EXPECT_EQ(told(kOther, kForeignGroup, file()), copy) << "the owner is not told";
        EXPECT_TRUE(reads(kOther, kForeignGroup, copy, kOld)) << "the owner cannot read the copy";
      }
      EXPECT_FALSE(reads(kStranger, kForeignGroup, copy, kOld)) << "the copy is open to others";
    }
    if (kind != Kind::New) {
      EXPECT_EQ(status_of(file()), before);
    }
    // Nothing of a new file is left but the new file whole.
    if (kind == Kind::New && the_case().road == Road::Unnamed && now == kOld) {
      EXPECT_EQ(entries(folder()), listed);
    }

    // The next save is whole; a copy of a torn file stays the file's last
    // whole bytes, and nothing else is left.
    EXPECT_EQ(save_in_child([this] { return become(the_case().saver); }, file(), kNext_Lines), FileError::None);
    EXPECT_EQ(bytes_of(file()), joined(kNext_Lines));
    std::vector<std::string> expected = listed;
    if (kind == Kind::New) expected.push_back(file().filename().string());
    if (torn && kind != Kind::FolderNotWritable) expected.push_back(file().filename().string() + "~");
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(entries(folder()), expected);
    if (fs::exists(state_folder(the_case().saver))) {
      EXPECT_EQ(entries(state_folder(the_case().saver)).size(), torn && kind == Kind::FolderNotWritable ? 1u : 0u);
    }
    if (torn) {
      EXPECT_EQ(bytes_of(copy), kOld);
      EXPECT_EQ(told(saver, saver_group, file()), copy);
    }
  }
};

TEST_P(AKilledSave, LeavesWholeFilesAndACopyOfATornFileThatEveryNameAndItsOwnerAreToldOf) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to act as other users";
  // Some thousand sanitized programs under strace would double the time of
  // the whole test run; the sanitizers watch the same saves in the other
  // save tests, and what a kill leaves does not depend on them.
  if (QUANDOR_SANITIZED) GTEST_SKIP() << "killed at each call in the build without sanitizers";
  if (!tool_output({"strace", "-V"})) GTEST_FAIL() << "strace is needed";
  const std::vector<Call> calls = calls_of_the_save();
  ASSERT_FALSE(calls.empty());
  for (const Call& call : calls) {
    SCOPED_TRACE("killed at " + call.name + " #" + std::to_string(call.nth));
    set_up();
    const Status before = status_of(file());
    const std::vector<std::string> listed = entries(folder());
    const int status = run_save({"-o", "/dev/null", "-e", "trace=" + call.name, "-e",
                                 "inject=" + call.name + ":signal=KILL:when=" + std::to_string(call.nth)});
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
        << "the save was not killed there (" << status << "): it made other calls than traced";
    check_what_the_kill_left(before, listed);
    if (HasFatalFailure()) return;
  }
  std::string summary = std::to_string(calls.size()) + " calls killed, the file left";
  for (const auto& [how, times] : left) summary += " " + how + " " + std::to_string(times);
  std::cout << summary << "\n";
}

INSTANTIATE_TEST_SUITE_P(
    EveryCall, AKilledSave,
    testing::Values(Kill_Case{"OtherName_ByRoot", Kind::OtherName, Saver::Root},
                    Kill_Case{"OtherName_ByUser", Kind::OtherName, Saver::User},
                    Kill_Case{"OthersFile_ByUser", Kind::OthersFile, Saver::User},
                    Kill_Case{"FolderNotWritable_ByUser", Kind::FolderNotWritable, Saver::User},
                    Kill_Case{"Replacing_ByRoot", Kind::Replacing, Saver::Root},
                    Kill_Case{"Replacing_ByUser", Kind::Replacing, Saver::User},
                    Kill_Case{"New_ByUser", Kind::New, Saver::User},
                    Kill_Case{"OtherName_ByUser_NamedTemporaryFiles", Kind::OtherName, Saver::User, Road::Named},
                    Kill_Case{"FolderNotWritable_ByUser_NamedTemporaryFiles", Kind::FolderNotWritable, Saver::User,
                              Road::Named},
                    Kill_Case{"Replacing_ByUser_NamedTemporaryFiles", Kind::Replacing, Saver::User, Road::Named},
                    Kill_Case{"New_ByUser_NamedTemporaryFiles", Kind::New, Saver::User, Road::Named},
                    Kill_Case{"New_ByUser_WithoutRenameFlagsOrLinks", Kind::New, Saver::User, Road::Plain}),
    [](const testing::TestParamInfo<Kill_Case>& info) { return std::string(info.param.tag); });

}  // namespace
