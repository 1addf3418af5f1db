// Saves stopped at each system call they make, as root and as an ordinary
// user, on every road a save takes: killed there, or given an error there.
// Whatever a kill leaves is whole where it has a name: the file holds its
// old bytes or its new ones; or, written in place, it is torn, and then a
// copy of exactly its old bytes is told of by every name of the file and to
// its owner, also where the copy stands in the saver's own state folder;
// nobody else may read it. An open of any file of the folder leaves no
// temporary file of a save. The next save finishes, and from then on nothing
// is told: the copy stays as a plain file. A save given an error says so
// and leaves the old bytes whole, or says it is done and holds the new ones.
// All this holds as well of the save after a finished save of a torn file,
// whose earlier copy is never told of again. On FAT through FUSE a new file
// is whole or not there. On a file system that keeps no attributes, where
// the file cannot name its copy and only the saver finds it, the saver is
// told with the doubt that another program may have saved the file since,
// and a finished save of the file's owner after a torn one is kept whole by
// the next save, wherever that is stopped. Two saves in place of one file
// at once never mix, and no open removes a running save's new file or copy.
// A copy whose place is out of reach for a while is told of all along. In a
// folder where only a file's owner may remove a file (sticky, as /tmp), a
// copy that was no longer needed, which the file's owner opening the file
// first may not remove, is removed by the saver's next open.
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <fstream>
#include <iostream>
#include <map>
#include <thread>

#include "disk/file_attributes.h"
#include "disk/plain_file.h"
#include "disk/save_copy.h"
#include "probe_hold.h"
#include "save_test_support.h"
#include "traced_calls.h"

namespace {

using namespace save_test;

enum class Kind {
  OtherName,          // a second name (hard link): written in place, the copy beside it
  OthersFile,         // another user's file that the user may write: in place, the copy beside it
  FolderNotWritable,  // in place, the copy in the user's state folder
  // another user's file in a folder that takes no new file from the user:
  // in place, the copy in the user's state folder, out of the owner's reach
  OthersFileInFolderNotWritable,
  // another user's file in a folder that anybody may write, where only a
  // file's owner may remove it (sticky, as /tmp): in place, the copy beside
  // it, which the file's owner may read but not remove; the owner opens the
  // file before the saver does
  OthersFileInStickyFolder,
  Replacing,  // a new file renamed over the old
  New,        // a new file given the name
};

// The road of a save's new files: as the file system gives it (unnamed
// files), as on one without unnamed files (named temporary files), or as on
// one without rename flags or hard links either, as FUSE file systems are.
enum class Road { Unnamed, Named, Plain };
const char* const kRoad_Args[] = {"unnamed", "named", "plain"};

// What the save stopped at a call meets there.
enum class Fault { Kill, Error };

// What the file went through before the save that is stopped.
enum class Earlier {
  Nothing,
  // A save of the saver's tore it, then one of his finished.
  Torn_Then_Saved,
  // A save of the saver's tore it, then one of its owner's finished.
  Torn_Then_Saved_By_Owner,
};

// Where the file's folder is: the test's own, a FAT file system through
// FUSE (no unnamed files, rename flags, hard links, owners or attributes), or
// a bind mount that keeps no extended attributes.
enum class Mount { Own, Fat, Without_Attributes };

struct Kill_Case {
  const char* tag;
  Kind kind;
  Saver saver;
  Road road = Road::Unnamed;
  Fault fault = Fault::Kill;
  Earlier earlier = Earlier::Nothing;
  Mount mount = Mount::Own;
};

void PrintTo(const Kill_Case& c, std::ostream* os) { *os << c.tag; }

using Call = Traced_Call;

// 150 KB, copied in three pieces; the new bytes are fewer, so that a file
// written in place is cut to their length at the end.
const std::vector<std::string> kOld_Lines = numbered_lines("old", 3000);
const std::string kOld = joined(kOld_Lines);
const std::vector<std::string> kNew_Lines = numbered_lines("new", 2000);
const std::string kNew = joined(kNew_Lines);
// What the save after the stopped one writes.
const std::vector<std::string> kNext_Lines = numbered_lines("next", 2500);
// The file before the finished save that came after a torn one.
const std::string kEarlier = joined(numbered_lines("earlier", 1000));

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

std::map<std::string, std::string> attributes_of(const fs::path& file) {
  const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  std::map<std::string, std::string> attributes = disk::extended_attributes(fd).value_or(
      std::map<std::string, std::string>{{"<attributes cannot be read>", ""}});
  if (fd >= 0) ::close(fd);
  return attributes;
}

Status status_of(const fs::path& file) {
  struct stat st {};
  ::stat(file.c_str(), &st);
  std::map<std::string, std::string> attributes = attributes_of(file);
  attributes.erase(disk::Save_Copy_Pointer);
  return {st.st_uid, st.st_gid, st.st_mode & 07777, st.st_nlink, attributes};
}

bool is_temporary(const std::string& name) { return name.rfind(".qd", 0) == 0; }

// A folder with the file to save, run by the program that saves it
// (save_probe) as root or as the user.
class ProbeFolder : public SaveFolder {
 protected:
  ~ProbeFolder() override {
    if (mounted) tool_output({"umount", folder()});
  }
  fs::path folder() const { return root / "folder"; }
  fs::path file() const { return folder() / "sheet.wss"; }
  fs::path other_name() const { return folder() / "other.wss"; }
  // Another file of the folder, which is opened to see what an open of any
  // file clears.
  fs::path neighbour() const { return folder() / "neighbour.wss"; }

  static uid_t uid_of(Saver saver) { return saver == Saver::Root ? 0 : kUser; }
  static gid_t gid_of(Saver saver) { return saver == Saver::Root ? 0 : kUserGroup; }

  // Mounts the file system `mount` on the folder; why not, when FUSE is not
  // there to mount it.
  std::optional<std::string> mount_folder(Mount mount) {
    if (mount == Mount::Own) return std::nullopt;
    if (!fs::exists("/dev/fuse")) return "FUSE is not available here (no /dev/fuse)";
    fs::create_directory(folder());
    const fs::path image = base / "fat.img", backing = base / "backing";
    if (mount == Mount::Fat) {
      EXPECT_TRUE(tool_output({"truncate", "--size=8M", image}) && tool_output({"mkfs.vfat", image}))
          << "mkfs.vfat (package dosfstools) is needed";
      mounted = tool_output({"fusefat", "-o", "rw+", image, folder()}).has_value();
      EXPECT_TRUE(mounted) << "fusefat (package fusefat) could not mount";
    } else {
      fs::create_directory(backing);
      mounted = tool_output({"bindfs", "--xattr-none", backing, folder()}).has_value();
      EXPECT_TRUE(mounted) << "bindfs (package bindfs) could not mount";
    }
    return std::nullopt;
  }
  bool mounted = false;

  // A fresh folder with the file (unless `kind` is New) and empty state
  // folders. On a file system that keeps no access-control list, another
  // user's file is written by the user through their shared group.
  void set_up(Kind kind, const std::string& bytes = kOld) {
    std::error_code ec;
    fs::create_directory(folder(), ec);
    fs::permissions(folder(), fs::perms::owner_all, ec);
    for (const fs::directory_entry& entry : fs::directory_iterator(folder())) fs::remove_all(entry.path(), ec);
    for (const Saver saver : {Saver::Root, Saver::User}) fs::remove_all(state_folder(saver), ec);
    put(neighbour(), "a neighbour\r\n");
    const bool others = kind == Kind::OthersFile || kind == Kind::OthersFileInFolderNotWritable ||
                        kind == Kind::OthersFileInStickyFolder;
    const bool lists = !mounted;
    if (kind != Kind::New) {
      put(file(), bytes);
      ASSERT_EQ(::chown(file().c_str(), others ? kOther : kUser,
                        !others ? kUserGroup : lists ? kForeignGroup : kSharedGroup),
                0);
      ASSERT_EQ(::chmod(file().c_str(), !others ? 0644 : lists ? 0600 : 0660), 0);
      if (others && lists) {
        ASSERT_TRUE(tool_output({"setfacl", "--modify=user:2001:rw", file()})) << "setfacl failed";
      }
    }
    if (kind == Kind::OtherName) fs::create_hard_link(file(), other_name());
    const bool not_writable = kind == Kind::FolderNotWritable || kind == Kind::OthersFileInFolderNotWritable;
    // FAT keeps no modes: everybody may write everything.
    const int moded =
        ::chmod(folder().c_str(), not_writable ? 0555 : kind == Kind::OthersFileInStickyFolder ? 01777 : 0777);
    ASSERT_TRUE(moded == 0 || kind == Kind::New) << "the folder keeps no mode";
  }

  // Starts the probe saving `count` lines of `word` as the file, under
  // strace with `trace` (without strace when it is empty); its process.
  pid_t start_save(Saver saver, Road road, const std::string& word, std::size_t count,
                   const std::vector<std::string>& trace) const {
    return start_probe(saver, {word, std::to_string(count), kRoad_Args[static_cast<int>(road)]}, trace);
  }
  // Starts the probe opening the file.
  pid_t start_open(Saver saver, const std::vector<std::string>& trace) const {
    return start_probe(saver, {"open"}, trace);
  }
  pid_t start_probe(Saver saver, const std::vector<std::string>& what, const std::vector<std::string>& trace) const {
    std::vector<std::string> args;
    if (!trace.empty()) {
      args = {"strace", "-qq"};
      args.insert(args.end(), trace.begin(), trace.end());
    }
    for (const std::string& arg : {std::string(QUANDOR_SAVE_PROBE), std::to_string(uid_of(saver)),
                                   std::to_string(gid_of(saver)), folder().string(), file().filename().string()})
      args.push_back(arg);
    args.insert(args.end(), what.begin(), what.end());
    const std::string state = state_home(saver).string();
    const pid_t pid = ::fork();
    if (pid == 0) {
      ::setenv("XDG_STATE_HOME", state.c_str(), 1);
      without_leak_check();
      std::vector<char*> argv;
      for (std::string& arg : args) argv.push_back(arg.data());
      argv.push_back(nullptr);
      ::execvp(argv[0], argv.data());
      _exit(127);
    }
    return pid;
  }
  static int wait_for(pid_t pid) {
    int status = 0;
    ::waitpid(pid, &status, 0);
    return status;
  }
  int run_save(Saver saver, Road road, const std::vector<std::string>& trace) const {
    return wait_for(start_save(saver, road, "new", kNew_Lines.size(), trace));
  }

  // The system calls of the save, traced once without a fault.
  std::vector<Call> calls_of_the_save(Saver saver, Road road) {
    const fs::path log = base / "trace.log";
    const int status = run_save(saver, road, {"-o", log.string()});
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the save failed: " << status;
    EXPECT_EQ(bytes_of(file()), kNew);
    bool saving = false;
    std::vector<Call> calls = calls_between_marks(log.string(), saving);
    EXPECT_TRUE(saving) << "the trace shows no save";
    return calls;
  }

  // The copy that `user` is told of on opening `name`; "" for none.
  std::string told(uid_t user, gid_t group, const fs::path& name, bool* may_be_saved_since = nullptr) const {
    return told_as(user, group, state_home_of(user), name, may_be_saved_since);
  }
  std::string told(Saver saver, const fs::path& name, bool* may_be_saved_since = nullptr) const {
    return told(uid_of(saver), gid_of(saver), name, may_be_saved_since);
  }
  fs::path state_home_of(uid_t user) const {
    return user == 0 ? state_home(Saver::Root)
           : user == kUser ? state_home(Saver::User)
                           : base / ("state-of-" + std::to_string(user));
  }

  // Makes this process the owner of another user's file, of the user's
  // shared group too.
  bool become_owner() const {
    const gid_t groups[] = {kForeignGroup, kSharedGroup};
    return ::setenv("XDG_STATE_HOME", state_home_of(kOther).c_str(), 1) == 0 && ::setgroups(2, groups) == 0 &&
           ::setgid(kForeignGroup) == 0 && ::setuid(kOther) == 0;
  }

  // The temporary files of saves in the folder and the saver's state folder.
  std::vector<std::string> temporaries(Saver saver) const {
    std::vector<std::string> left;
    for (const fs::path& where : {folder(), state_folder(saver)})
      if (fs::exists(where))
        for (const std::string& name : entries(where))
          if (is_temporary(name)) left.push_back(name);
    return left;
  }
};

class AKilledSave : public ProbeFolder, public testing::WithParamInterface<Kill_Case> {
 protected:
  const Kill_Case& the_case() const { return GetParam(); }
  Saver saver() const { return the_case().saver; }
  bool in_place() const {
    const Kind kind = the_case().kind;
    return kind != Kind::Replacing && kind != Kind::New;
  }
  bool others_file() const {
    return the_case().kind == Kind::OthersFile || the_case().kind == Kind::OthersFileInFolderNotWritable ||
           the_case().kind == Kind::OthersFileInStickyFolder;
  }
  bool without_attributes() const { return the_case().mount == Mount::Without_Attributes; }
  bool copy_in_state_folder() const {
    const Kind kind = the_case().kind;
    // A finished save's earlier copy keeps the name beside the file, and a
    // file system without attributes keeps no mark of a copy there.
    return kind == Kind::FolderNotWritable || kind == Kind::OthersFileInFolderNotWritable ||
           the_case().earlier != Earlier::Nothing || without_attributes();
  }

  // The file as the case has it before the save that is stopped: after a
  // save killed part way and a save that finished, the finished one's bytes
  // are the old bytes, and the torn file's copy stands beside it, or in the
  // saver's state folder where the file system keeps no attributes.
  void set_up_case() {
    const Kind kind = the_case().kind;
    if (the_case().earlier == Earlier::Nothing) {
      set_up(kind);
      return;
    }
    set_up(kind, kEarlier);
    const fs::path file_path = file();
    const int torn = in_child([&] {
      if (!become(saver())) return 100;
      const int fd = ::open(file_path.c_str(), O_RDWR | O_CLOEXEC);
      disk::FileError error = disk::FileError::None;
      if (fd < 0 || !disk::SaveCopy::keep(fd, file_path.string(), {1, 1}, {}, error)) return 101;
      const std::string half(kEarlier.size() / 2, 'x');
      return ::pwrite(fd, half.data(), half.size(), 0) == static_cast<ssize_t>(half.size()) ? 0 : 102;
    });
    ASSERT_TRUE(WIFEXITED(torn) && WEXITSTATUS(torn) == 0) << "the file was not torn: " << torn;
    if (earlier_copy.empty()) {
      bool doubted = false;
      earlier_copy = told(saver(), file(), &doubted);
      ASSERT_EQ(fs::path(earlier_copy).parent_path(), without_attributes() ? state_folder(saver()) : folder());
      EXPECT_EQ(doubted, without_attributes());
    }
    const bool by_owner = the_case().earlier == Earlier::Torn_Then_Saved_By_Owner;
    ASSERT_EQ(save_in_child([this, by_owner] { return by_owner ? become_owner() : become(saver()); }, file(),
                            kOld_Lines),
              disk::FileError::None);
    ASSERT_EQ(bytes_of(file()), kOld);
  }
  // The torn file's copy (told of once: it is made alike each time).
  std::string earlier_copy;

  // How the faults left the file, for the test's summary.
  std::map<std::string, int> left;

  void check_what_the_fault_left(const Status& before, const std::vector<std::string>& listed, int status) {
    const Kind kind = the_case().kind;
    const std::string now = fs::exists(file()) ? bytes_of(file()) : kOld;
    // An error the save met: it says done and holds the new bytes, or says
    // it failed and holds the old ones, whole. An error the save could not
    // meet (the memory refused it) ends it as a kill would.
    if (WIFEXITED(status)) {
      if (WEXITSTATUS(status) == 0) {
        EXPECT_EQ(now, kNew) << "the save said done";
      } else {
        EXPECT_EQ(now, kOld) << "the save said it failed (" << WEXITSTATUS(status) << ")";
      }
    }
    if (!fs::exists(file())) {
      EXPECT_EQ(kind, Kind::New) << "the file is gone";
    }
    // A new file is whole or not there at all, never empty.
    const bool torn = now != kOld && now != kNew;
    EXPECT_TRUE(!torn || in_place()) << "a file not written in place is torn (" << now.size() << " bytes)";
    ++left[torn ? "torn" : !fs::exists(file()) ? "not there" : now == kOld ? "old" : "new"];
    // Where the file names no copy, the saver cannot tell a torn file from
    // one saved since by another program, and says so: the copy his save
    // left before the owner's save is told of until a save of his has
    // written everything (and, stopped after that, may be still).
    const bool doubt = without_attributes();
    const bool earlier_told = doubt && the_case().earlier == Earlier::Torn_Then_Saved_By_Owner;
    std::vector<fs::path> names = {file()};
    if (kind == Kind::OtherName) names.push_back(other_name());
    // The owner, who may not remove the saver's copy beside the file, opens
    // it first: a copy no longer needed is still removed by the saver's open.
    const bool sticky = kind == Kind::OthersFileInStickyFolder;
    if (sticky) told(kOther, kForeignGroup, file());
    std::string copy;
    for (const fs::path& name : names) {
      bool doubted = false;
      const std::string copy_told = told(saver(), name, &doubted);
      if (!copy_told.empty()) {
        EXPECT_EQ(doubted, doubt) << "the doubt of a copy told of, opened as " << name;
      }
      if (!torn) {
        if (!earlier_told || (now == kNew && copy_told.empty())) {
          EXPECT_EQ(copy_told, "") << "a copy is told of, but the file is whole; opened as " << name;
        } else {
          EXPECT_EQ(copy_told, earlier_copy) << "the copy of the saver's torn file is not told of";
        }
        continue;
      }
      ASSERT_NE(copy_told, "") << "the file is torn, but nothing is told opening it as " << name;
      EXPECT_EQ(bytes_of(copy_told), kOld) << "the copy told of is not the old file";
      if (copy.empty()) copy = copy_told;
      EXPECT_EQ(copy_told, copy) << "two names, two copies";
    }
    if (sticky && !torn) {
      EXPECT_FALSE(fs::exists(folder() / "sheet.wss~")) << "the saver's open left a copy no longer needed";
    }
    if (torn) {
      EXPECT_EQ(fs::path(copy).parent_path(), copy_in_state_folder() ? state_folder(saver()) : folder());
      if (others_file()) {
        EXPECT_EQ(told(kOther, kForeignGroup, file()), doubt ? "" : copy)
            << "the owner is not told, or told of what the file cannot name";
      }
      if (kind == Kind::OthersFile && !copy_in_state_folder()) {
        EXPECT_TRUE(reads(kOther, kForeignGroup, copy, kOld)) << "the owner cannot read the copy";
      }
      EXPECT_FALSE(reads(kStranger, kForeignGroup, copy, kOld)) << "the copy is open to others";
    }
    if (kind != Kind::New) {
      EXPECT_EQ(status_of(file()), before);
    }
    // Nothing of a new file is left but the new file whole.
    if (kind == Kind::New && the_case().road == Road::Unnamed && !mounted && now == kOld) {
      EXPECT_EQ(entries(folder()), listed);
    }
    // An open of any file of the folder clears what the save left but its copy.
    EXPECT_EQ(told(saver(), neighbour()), "");
    EXPECT_EQ(temporaries(saver()), std::vector<std::string>{});

    // The next save is whole, and ends the story: nothing is told, and the
    // copies of the torn file stay as plain files with the old bytes.
    EXPECT_EQ(save_in_child([this] { return become(saver()); }, file(), kNext_Lines), disk::FileError::None);
    EXPECT_EQ(bytes_of(file()), joined(kNext_Lines));
    for (const fs::path& name : names) {
      EXPECT_EQ(told(saver(), name), "") << "told of a copy after a save finished, opened as " << name;
    }
    std::vector<std::string> expected = listed;
    if (kind == Kind::New) expected.push_back(file().filename().string());
    if (torn && !copy_in_state_folder()) expected.push_back(file().filename().string() + "~");
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(entries(folder()), expected);
    const bool earlier_in_state_folder = the_case().earlier != Earlier::Nothing && without_attributes();
    if (fs::exists(state_folder(saver()))) {
      EXPECT_EQ(entries(state_folder(saver())).size(),
                std::size_t{torn && copy_in_state_folder()} + std::size_t{earlier_in_state_folder});
    }
    if (torn) {
      EXPECT_EQ(bytes_of(copy), kOld);
      EXPECT_FALSE(attributes_of(copy).contains(disk::Unfinished_Save_Mark)) << "the copy keeps the program's mark";
    }
    if (!earlier_copy.empty()) {
      EXPECT_EQ(bytes_of(earlier_copy), kEarlier);
      EXPECT_EQ(attributes_of(earlier_copy).count(disk::Unfinished_Save_Mark), 0u);
    }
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
};

TEST_P(AKilledSave, LeavesWholeFilesAndACopyOfATornFileThatEveryNameAndItsOwnerAreToldOf) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to act as other users";
  // Some thousand sanitized programs under strace would double the time of
  // the whole test run; the sanitizers watch the same saves in the other
  // save tests, and what a kill leaves does not depend on them.
  if (QUANDOR_SANITIZED) GTEST_SKIP() << "killed at each call in the build without sanitizers";
  if (!tool_output({"strace", "-V"})) GTEST_FAIL() << "strace is needed";
  if (const std::optional<std::string> why = mount_folder(the_case().mount)) GTEST_SKIP() << *why;
  if (HasFailure()) return;
  set_up_case();
  if (HasFatalFailure()) return;
  const std::vector<Call> calls = calls_of_the_save(saver(), the_case().road);
  ASSERT_FALSE(calls.empty());
  const bool kill = the_case().fault == Fault::Kill;
  for (const Call& call : calls) {
    SCOPED_TRACE((kill ? "killed at " : "an error at ") + call.name + " #" + std::to_string(call.nth));
    set_up_case();
    if (HasFatalFailure()) return;
    const Status before = status_of(file());
    const std::vector<std::string> listed = entries(folder());
    const std::string fault = kill ? "signal=KILL" : "error=EIO";
    const int status = run_save(saver(), the_case().road,
                                {"-o", "/dev/null", "-e", "trace=" + call.name, "-e",
                                 "inject=" + call.name + ":" + fault + ":when=" + std::to_string(call.nth)});
    if (kill) {
      ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
          << "the save was not killed there (" << status << "): it made other calls than traced";
    }
    check_what_the_fault_left(before, listed, status);
    if (HasFatalFailure()) return;
  }
  std::string summary = std::to_string(calls.size()) + (kill ? " calls killed" : " calls failed") + ", the file left";
  for (const auto& [how, times] : left) summary += " " + how + " " + std::to_string(times);
  std::cout << summary << "\n";
}

INSTANTIATE_TEST_SUITE_P(
    EveryCall, AKilledSave,
    testing::Values(
        Kill_Case{"OtherName_ByRoot", Kind::OtherName, Saver::Root},
        Kill_Case{"OtherName_ByUser", Kind::OtherName, Saver::User},
        Kill_Case{"OthersFile_ByUser", Kind::OthersFile, Saver::User},
        Kill_Case{"FolderNotWritable_ByUser", Kind::FolderNotWritable, Saver::User},
        Kill_Case{"OthersFileInFolderNotWritable_ByUser", Kind::OthersFileInFolderNotWritable, Saver::User},
        Kill_Case{"OthersFileInStickyFolder_ByUser", Kind::OthersFileInStickyFolder, Saver::User},
        Kill_Case{"Replacing_ByRoot", Kind::Replacing, Saver::Root},
        Kill_Case{"Replacing_ByUser", Kind::Replacing, Saver::User},
        Kill_Case{"New_ByUser", Kind::New, Saver::User},
        Kill_Case{"OtherName_ByUser_NamedTemporaryFiles", Kind::OtherName, Saver::User, Road::Named},
        Kill_Case{"FolderNotWritable_ByUser_NamedTemporaryFiles", Kind::FolderNotWritable, Saver::User, Road::Named},
        Kill_Case{"Replacing_ByUser_NamedTemporaryFiles", Kind::Replacing, Saver::User, Road::Named},
        Kill_Case{"New_ByUser_NamedTemporaryFiles", Kind::New, Saver::User, Road::Named},
        Kill_Case{"New_ByUser_WithoutRenameFlagsOrLinks", Kind::New, Saver::User, Road::Plain},
        Kill_Case{"New_ByRoot_OnFat", Kind::New, Saver::Root, Road::Unnamed, Fault::Kill, Earlier::Nothing,
                  Mount::Fat},
        Kill_Case{"OtherName_ByUser_AfterAFinishedSave", Kind::OtherName, Saver::User, Road::Unnamed, Fault::Kill,
                  Earlier::Torn_Then_Saved},
        Kill_Case{"OthersFile_ByUser_AfterTheOwnersFinishedSave", Kind::OthersFile, Saver::User, Road::Unnamed,
                  Fault::Kill, Earlier::Torn_Then_Saved_By_Owner},
        Kill_Case{"OthersFile_ByUser_WithoutAttributes", Kind::OthersFile, Saver::User, Road::Unnamed, Fault::Kill,
                  Earlier::Nothing, Mount::Without_Attributes},
        Kill_Case{"OthersFile_ByUser_AfterTheOwnersFinishedSave_WithoutAttributes", Kind::OthersFile, Saver::User,
                  Road::Unnamed, Fault::Kill, Earlier::Torn_Then_Saved_By_Owner, Mount::Without_Attributes},
        Kill_Case{"OtherName_ByUser_Errors", Kind::OtherName, Saver::User, Road::Unnamed, Fault::Error}),
    [](const testing::TestParamInfo<Kill_Case>& info) { return std::string(info.param.tag); });

// One save in place held before it cuts the file to the length of its new
// bytes, which are many, until another program saving fewer waits for it:
// the second waits for the first, and the file is one save's bytes, whole.
TEST_F(ProbeFolder, TwoSavesInPlaceAtOnceNeverMix) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to act as the user";
  set_up(Kind::OtherName);
  const std::vector<std::string> first_lines = numbered_lines("first", 2800);
  const std::vector<std::string> second_lines = numbered_lines("second", 1500);
  const std::string first = joined(first_lines), second = joined(second_lines);
  Probe_Hold hold;
  ::setenv(kProbe_Hold, hold.setting().c_str(), 1);
  const pid_t held = start_save(Saver::User, Road::Unnamed, "first", first_lines.size(), {});
  ::unsetenv(kProbe_Hold);
  hold.started();
  ASSERT_TRUE(hold.reached()) << "the first save never wrote its bytes";
  ASSERT_EQ(bytes_of(file()).compare(0, first.size(), first), 0) << "the first save did not write its bytes";
  const pid_t waiting = start_save(Saver::User, Road::Unnamed, "second", second_lines.size(), {});
  const bool waited = comes_to_pass([&] { return asleep(waiting); });
  hold.let_go();
  const int second_status = wait_for(waiting);
  const int first_status = wait_for(held);
  EXPECT_TRUE(waited) << "the second save never waited for the first";
  ASSERT_TRUE(WIFEXITED(first_status) && WIFEXITED(second_status)) << first_status << " " << second_status;
  EXPECT_EQ(WEXITSTATUS(first_status), 0);
  // The second waits for the first, or gives up after a while and says so.
  EXPECT_EQ(bytes_of(file()), WEXITSTATUS(second_status) == 0 ? second : first);
  EXPECT_EQ(told(Saver::User, file()), "");
  EXPECT_EQ(entries(folder()), (std::vector<std::string>{"neighbour.wss", "other.wss", "sheet.wss"}));
  EXPECT_FALSE(fs::exists(state_folder(Saver::User)) && !fs::is_empty(state_folder(Saver::User)));
}

// A save in place that the system cannot tell what the file is (its
// identity, by which every name of the file finds its copy), killed once it
// has torn the file: the failure is no success. The save stops there and
// says so, or both names of the torn file tell of its copy.
TEST_F(ProbeFolder, ASaveThatCannotTellWhatTheFileIsKeepsNoCopyBlind) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to act as the user";
  if (!tool_output({"strace", "-V"})) GTEST_FAIL() << "strace is needed";
  set_up(Kind::OtherName);
  std::vector<Call> looks = calls_of_the_save(Saver::User, Road::Unnamed);
  std::erase_if(looks, [](const Call& call) { return call.name != "statx"; });
  ASSERT_FALSE(looks.empty()) << "the save never asks what the file is";
  for (const Call& look : looks) {
    SCOPED_TRACE("an error at statx #" + std::to_string(look.nth));
    set_up(Kind::OtherName);
    const int status = run_save(Saver::User, Road::Unnamed,
                                {"-o", "/dev/null", "-e", "trace=statx,ftruncate", "-e",
                                 "inject=statx:error=EIO:when=" + std::to_string(look.nth), "-e",
                                 "inject=ftruncate:signal=KILL"});
    if (WIFEXITED(status)) {
      EXPECT_NE(WEXITSTATUS(status), 0) << "the save said done";
      EXPECT_EQ(bytes_of(file()), kOld);
      continue;
    }
    for (const fs::path& name : {file(), other_name()}) {
      EXPECT_EQ(told(Saver::User, name), (folder() / "sheet.wss~").string()) << "opened as " << name;
    }
  }
}

// A torn file's copy stands in the saver's state folder, and the saver's
// home is not there for a while (a disk not mounted): every open meanwhile,
// root's, the owner's and the saver's, tells of the copy and leaves the
// file's word of it; once the home is back every open still tells of it and
// the copy keeps its mark. So it is while the copy cannot be read.
TEST_F(ProbeFolder, ACopyOutOfReachForAWhileIsToldOfAllAlong) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to act as other users";
  if (!tool_output({"strace", "-V"})) GTEST_FAIL() << "strace is needed";
  set_up(Kind::OthersFileInFolderNotWritable);
  const int status =
      run_save(Saver::User, Road::Unnamed, {"-o", "/dev/null", "-e", "trace=ftruncate", "-e", "inject=ftruncate:signal=KILL"});
  ASSERT_TRUE(WIFSIGNALED(status)) << "the save was not killed: " << status;
  const std::string copy = told(Saver::User, file());
  ASSERT_EQ(fs::path(copy).parent_path(), state_folder(Saver::User));
  const fs::path home = state_home(Saver::User), away = base / "not-mounted";
  fs::rename(home, away);
  for (const bool back : {false, true}) {
    for (const uid_t opener : {uid_t{0}, kOther, kUser}) {
      SCOPED_TRACE(std::string(back ? "the home back" : "the home not there") + ", opened by " + std::to_string(opener));
      EXPECT_EQ(told(opener, opener == kUser ? kUserGroup : kForeignGroup, file()), copy);
      EXPECT_TRUE(attributes_of(file()).contains(disk::Save_Copy_Pointer)) << "the file's word is forgotten";
    }
    if (!back) fs::rename(away, home);
  }
  // A copy whose mark cannot be read for a moment is out of reach as well
  // (the file's word of it is read by the first two calls). The leak check
  // stops the program as a tracer would, which a traced program cannot be.
  EXPECT_EQ(tool_output({"env", "ASAN_OPTIONS=detect_leaks=0", "strace", "-qq", "-o", "/dev/null", "-e", "trace=fgetxattr", "-e",
                         "inject=fgetxattr:error=EIO:when=3+", QUANDOR_SAVE_PROBE, "0", "0", folder(),
                         file().filename(), "open"}),
            copy);
  EXPECT_TRUE(attributes_of(file()).contains(disk::Save_Copy_Pointer)) << "the file's word is forgotten";
  EXPECT_TRUE(attributes_of(copy).contains(disk::Unfinished_Save_Mark)) << "the copy lost its mark";
  EXPECT_EQ(bytes_of(copy), kOld);
}

// The flags that say how a file is kept (chattr) stay with it across a save
// that replaces it, as far as the saver may set them: a flag he may not set
// is left off and the save is done all the same, with the others set (the
// system refusing a setting is made to refuse here, where the privilege a
// flag takes may be nobody's). An immutable file is not saved and stays as
// it was.
enum class Refused { None, First, Every };  // of the save's settings of flags

struct Flags_Case {
  const char* tag;
  Saver saver;
  int flags;  // of the file before the save
  int kept;   // of the file after it
  bool saved;
  Refused refused = Refused::None;
};
void PrintTo(const Flags_Case& c, std::ostream* os) { *os << c.tag; }

class AFlaggedFile : public ProbeFolder, public testing::WithParamInterface<Flags_Case> {
 protected:
  ~AFlaggedFile() override { set_flags(0); }
  // The file's flags; -1 when its file system keeps none.
  int flags() const {
    const int fd = ::open(file().c_str(), O_RDONLY | O_CLOEXEC);
    int flags = 0;
    const bool known = fd >= 0 && ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (fd >= 0) ::close(fd);
    return known ? flags : -1;
  }
  // Sets the given flags of the file besides those its file system set; the
  // errno of the failure, 0 when they are set.
  int set_flags(int wanted) const {
    const int fd = ::open(file().c_str(), O_RDONLY | O_CLOEXEC);
    int flags = 0;
    int err = fd >= 0 && ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0 ? 0 : errno;
    flags = (flags & ~kChanged) | wanted;
    if (err == 0 && ::ioctl(fd, FS_IOC_SETFLAGS, &flags) != 0) err = errno;
    if (fd >= 0) ::close(fd);
    return err;
  }
  static constexpr int kChanged = FS_NODUMP_FL | FS_NOATIME_FL | FS_JOURNAL_DATA_FL | FS_IMMUTABLE_FL;
};

TEST_P(AFlaggedFile, KeepsItsFlagsAcrossASaveThatReplacesIt) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to act as the user and to set flags";
  const Flags_Case& c = GetParam();
  set_up(Kind::Replacing);
  if (HasFatalFailure()) return;
  if (const int err = set_flags(c.flags)) GTEST_SKIP() << "these flags cannot be set here: " << std::strerror(err);
  std::vector<std::string> trace;
  if (c.refused != Refused::None) {
    if (!tool_output({"strace", "-V"})) GTEST_FAIL() << "strace is needed";
    const std::vector<Call> calls = calls_of_the_save(c.saver, Road::Unnamed);
    std::size_t at = 0;
    while (at < calls.size() && calls[at].line.find("FS_IOC_SETFLAGS") == std::string::npos) ++at;
    ASSERT_LT(at, calls.size()) << "the save sets no flags";
    set_up(Kind::Replacing);
    ASSERT_EQ(set_flags(c.flags), 0);
    trace = {"-o", "/dev/null", "-e", "trace=ioctl", "-e",
             "inject=ioctl:error=EPERM:when=" + std::to_string(calls[at].nth) + (c.refused == Refused::Every ? "+" : "")};
  }
  const int status = run_save(c.saver, Road::Unnamed, trace);
  ASSERT_TRUE(WIFEXITED(status)) << status;
  EXPECT_EQ(WEXITSTATUS(status) == 0, c.saved) << "the save's error: " << WEXITSTATUS(status);
  EXPECT_EQ(bytes_of(file()), c.saved ? kNew : kOld);
  EXPECT_EQ(flags() & kChanged, c.kept);
}

constexpr int kNoDumpNoAccessTimes = FS_NODUMP_FL | FS_NOATIME_FL;

INSTANTIATE_TEST_SUITE_P(
    Flags, AFlaggedFile,
    testing::Values(
        Flags_Case{"NoDumpNoAccessTimes_ByUser", Saver::User, kNoDumpNoAccessTimes, kNoDumpNoAccessTimes, true},
        Flags_Case{"NoDumpNoAccessTimes_ByRoot", Saver::Root, kNoDumpNoAccessTimes, kNoDumpNoAccessTimes, true},
        // Journalling a file's data takes a privilege the user has not.
        Flags_Case{"DataJournalled_ByUser", Saver::User, FS_NODUMP_FL | FS_JOURNAL_DATA_FL, FS_NODUMP_FL, true},
        Flags_Case{"AllAtOnceRefused_ByUser", Saver::User, kNoDumpNoAccessTimes, kNoDumpNoAccessTimes, true,
                   Refused::First},
        Flags_Case{"EveryOneRefused_ByUser", Saver::User, kNoDumpNoAccessTimes, 0, true, Refused::Every},
        Flags_Case{"Immutable_ByUser", Saver::User, FS_IMMUTABLE_FL, FS_IMMUTABLE_FL, false}),
    [](const testing::TestParamInfo<Flags_Case>& info) { return std::string(info.param.tag); });

// An open of the file in another program is stopped once it holds the file
// against saves and has read the file's word of its copy. Meanwhile a save
// in place begins, and is let go once it waits; it keeps its copy and then
// waits to write: it waits for the open, or the open leaves its copy be.
TEST_F(ProbeFolder, AnOpenLeavesTheCopyOfASaveBegunWhileItLooks) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to act as the user";
  if (!tool_output({"strace", "-V"})) GTEST_FAIL() << "strace is needed";
  set_up(Kind::OtherName);
  // With -D the process started is the open itself, its tracer apart.
  const pid_t open = start_open(Saver::User, {"-D", "-o", "/dev/null", "-e", "trace=fgetxattr", "-e",
                                              "inject=fgetxattr:signal=STOP:when=1"});
  ASSERT_TRUE(comes_to_pass([&] { return stopped(open) && locked(file()); })) << "the open was not held";
  int kept[2], go[2];
  ASSERT_EQ(::pipe(kept), 0);
  ASSERT_EQ(::pipe(go), 0);
  const std::string file_path = file().string();
  const pid_t save = ::fork();
  if (save == 0) {
    // The save as far as its copy, holding the file until the test has looked.
    ::close(kept[0]);
    ::close(go[1]);
    disk::FileError error = disk::FileError::None;
    const int fd = become(Saver::User) ? ::open(file_path.c_str(), O_RDWR | O_CLOEXEC) : -1;
    if (fd < 0 || disk::lock_for_save(fd) != disk::FileError::None ||
        !disk::SaveCopy::keep(fd, file_path, {1, 1}, {}, error) || ::write(kept[1], "k", 1) != 1)
      _exit(1);
    char done = 0;
    _exit(::read(go[0], &done, 1) == 1 ? 0 : 2);
  }
  ::close(kept[1]);
  ::close(go[0]);
  // The save waits for the open, which goes on only then.
  const bool save_waited = comes_to_pass([&] { return asleep(save); });
  ::kill(open, SIGCONT);
  char word = 0;
  const bool copy_kept = ::read(kept[0], &word, 1) == 1;
  const int open_status = wait_for(open);
  const fs::path copy = folder() / "sheet.wss~";
  const bool copy_stands = fs::exists(copy) && bytes_of(copy) == kOld;
  const bool told_the_save = ::write(go[1], "g", 1) == 1;
  ::close(go[1]);
  ::close(kept[0]);
  const int save_status = wait_for(save);
  ASSERT_TRUE(copy_kept && told_the_save) << "the save kept no copy: " << save_status;
  EXPECT_TRUE(save_waited) << "the save never waited for the open";
  EXPECT_TRUE(WIFEXITED(open_status) && WEXITSTATUS(open_status) == 0) << open_status;
  EXPECT_TRUE(copy_stands) << "the open removed the copy of a save that runs";
}

// On a file system without unnamed files, a save's new file has a name
// before it is locked; an open of the file in another program right then
// (the save stopped between the two) leaves it be, and the save finishes.
TEST_F(ProbeFolder, AnOpenLeavesARunningSavesNewFileBeforeItsLock) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to act as the user";
  if (!tool_output({"strace", "-V"})) GTEST_FAIL() << "strace is needed";
  set_up(Kind::Replacing);
  const std::vector<Call> calls = calls_of_the_save(Saver::User, Road::Named);
  // The file made under a temporary name, and locked next.
  std::optional<Call> made;
  for (std::size_t i = 1; i < calls.size() && !made; ++i)
    if (calls[i].name == "flock" && calls[i - 1].line.find("O_EXCL") != std::string::npos &&
        calls[i - 1].line.find("/.qd") != std::string::npos)
      made = calls[i - 1];
  ASSERT_TRUE(made) << "no new file made under a name and locked";
  set_up(Kind::Replacing);
  // With -D the process started is the save itself, its tracer apart.
  const pid_t held = start_save(Saver::User, Road::Named, "new", kNew_Lines.size(),
                                {"-D", "-o", "/dev/null", "-e", "trace=" + made->name, "-e",
                                 "inject=" + made->name + ":signal=STOP:when=" + std::to_string(made->nth)});
  ASSERT_TRUE(comes_to_pass([&] { return stopped(held) && !temporaries(Saver::User).empty(); }))
      << "the save was not held once its new file appeared";
  EXPECT_EQ(told(Saver::User, file()), "");
  EXPECT_EQ(told(Saver::User, neighbour()), "");
  ::kill(held, SIGCONT);
  const int status = wait_for(held);
  ASSERT_TRUE(WIFEXITED(status)) << status;
  EXPECT_EQ(WEXITSTATUS(status), 0) << "the save failed";
  EXPECT_EQ(bytes_of(file()), kNew);
  EXPECT_EQ(entries(folder()), (std::vector<std::string>{"neighbour.wss", "sheet.wss"}));
}

}  // namespace
