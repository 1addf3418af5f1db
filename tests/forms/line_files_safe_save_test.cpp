// Saves that neither a kill, nor a shared folder, nor another user's link
// can harm: a new file is what the kernel makes of any program's new file;
// a save killed at any point leaves the old bytes, in the file or in a
// named copy that the next open finds, and no partial file; and a link is
// followed only where the kernel itself would follow it.
#include <sys/stat.h>
#include <sys/xattr.h>

#include <csignal>
#include <tuple>

#include "forms/save_copy.h"
#include "save_test_support.h"

namespace {

using namespace save_test;

const std::vector<std::string> kNew = {"new", "budget"};

// ---- A new file ----

using New_File_Run = std::tuple<bool /*default list*/, mode_t /*umask*/, Saver, bool /*unnamed files*/>;

class ANewFile : public SaveFolder, public testing::WithParamInterface<New_File_Run> {};

// Compared with a file the kernel creates for any program that asks for
// 0666, in the same folder, by the same user with the same umask.
TEST_P(ANewFile, IsWhatTheKernelMakesOfAnyProgramsNewFile) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to act as another user";
  // Named one by one: a lambda below takes them.
  const bool default_list = std::get<0>(GetParam()), unnamed = std::get<3>(GetParam());
  const mode_t mask = std::get<1>(GetParam());
  const Saver saver = std::get<2>(GetParam());
  const fs::path folder = root / "folder";
  fs::create_directory(folder);
  ASSERT_EQ(::chmod(folder.c_str(), 0777), 0);
  // A second user and a group may write every new file of the folder,
  // others may not even read it.
  if (default_list &&
      !tool_output({"setfacl", "--default", "--modify=u::rwx,g::rwx,o::---,g:3001:rwx,u:1234:rwx", folder}))
    GTEST_SKIP() << "this file system refuses access-control lists";
  const fs::path made = folder / "kernel.unc", saved = folder / "new.unc";
  const int status = in_child([&] {
    if (!become(saver)) return 100;
    ::umask(mask);
    const int fd = ::open(made.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) return 101;
    ::close(fd);
    forms::LineFiles files(folder.string());
    forms::SaveSeams seams;
    seams.without_unnamed_files = !unnamed;
    files.set_save_seams(seams);
    return static_cast<int>(save(files, "new.unc", {"new budget"}));
  });
  ASSERT_TRUE(WIFEXITED(status)) << status;
  ASSERT_EQ(WEXITSTATUS(status), static_cast<int>(FileError::None));
  const What_It_Is expected = what_it_is(made);
  ASSERT_NE(expected.access_list, kToolFailed) << "getfacl (package acl) is needed";
  EXPECT_EQ(what_it_is(saved), expected);
  EXPECT_EQ(bytes_of(saved), "new budget\r\n");
  EXPECT_EQ(entries(folder), (std::vector<std::string>{"kernel.unc", "new.unc"}));
}

INSTANTIATE_TEST_SUITE_P(
    Folders, ANewFile,
    testing::Combine(testing::Bool(), testing::Values(mode_t{022}, mode_t{077}), testing::Values(Saver::Root, Saver::User),
                     testing::Bool()),
    [](const testing::TestParamInfo<New_File_Run>& info) {
      return std::string(std::get<0>(info.param) ? "DefaultList" : "NoDefaultList") + "_Umask0" +
             (std::get<1>(info.param) == 022 ? "22" : "77") + "_" + saver_tag(std::get<2>(info.param)) +
             (std::get<3>(info.param) ? "" : "_NamedTemporaryFile");
    });

// A name that appears while a new file is written is never written over:
// the save fails and the file that appeared stays as it is.
TEST_F(SaveFolder, ANameTakenMeanwhileIsNotWrittenOver) {
  for (const bool unnamed : {true, false}) {
    forms::LineFiles files(root.string());
    forms::SaveSeams seams;
    seams.without_unnamed_files = !unnamed;
    files.set_save_seams(seams);
    const forms::OpenResult out = files.open("new.unc", forms::FileMode::Output);
    ASSERT_TRUE(out.ok());
    EXPECT_EQ(files.write_line(out.file_number, "mine"), FileError::None);
    put(root / "new.unc", "theirs");
    EXPECT_NE(files.close(out.file_number), FileError::None) << unnamed;
    EXPECT_EQ(bytes_of(root / "new.unc"), "theirs") << unnamed;
    EXPECT_EQ(entries(root), std::vector<std::string>{"new.unc"}) << unnamed;
    fs::remove(root / "new.unc");
  }
}

// ---- A save killed part way ----

enum class Kind {
  OtherName,          // a second name (hard link): written in place, the copy beside it
  OthersFile,         // another user's file that the user may write: in place, the copy beside it
  FolderNotWritable,  // in place, the copy in the user's state folder
  Replacing,          // an unnamed new file renamed over the old
  New,                // an unnamed new file linked to the name
};

enum class Kill {
  AfterOpen,  // the file is open for the save, nothing written
  MidWrite,   // half the new bytes handed to the system
  Written,    // every new byte written, nothing synced
  Synced,     // the new bytes synced, the save not yet done
};

struct Kill_Case {
  const char* tag;
  Kind kind;
  Saver saver;
};

void PrintTo(const Kill_Case& c, std::ostream* os) { *os << c.tag; }
const char* const kKill_Names[] = {"AfterOpen", "MidWrite", "Written", "Synced"};
void PrintTo(Kill kill, std::ostream* os) { *os << kKill_Names[static_cast<int>(kill)]; }

using Kill_Run = std::tuple<Kill_Case, Kill>;

// Two megabytes of lines, the new ones fewer, so that a file written in
// place is cut to its new length at the end.
std::vector<std::string> budget_lines(const std::string& word, int count) {
  std::vector<std::string> lines;
  for (int i = 0; i < count; ++i) lines.push_back(word + " line " + std::to_string(i) + std::string(40, '.'));
  return lines;
}
const std::vector<std::string> kOldLines = budget_lines("old", 40000);
const std::vector<std::string> kNewLines = budget_lines("new", 30000);
std::string joined(const std::vector<std::string>& lines) {
  std::string bytes;
  for (const std::string& line : lines) bytes += line + "\r\n";
  return bytes;
}
const std::string kOldBudget = joined(kOldLines);
const std::string kNewBudget = joined(kNewLines);

class AKilledSave : public SaveFolder, public testing::WithParamInterface<Kill_Run> {};

TEST_P(AKilledSave, LeavesTheOldBytesInTheFileOrInANamedCopy) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to act as another user";
  const Kill_Case& c = std::get<0>(GetParam());
  const Kill kill = std::get<1>(GetParam());
  const fs::path folder = root / "folder";
  fs::create_directory(folder);
  const fs::path file = folder / "budget.unc";
  if (c.kind != Kind::New) {
    put(file, kOldBudget);
    const bool others = c.kind == Kind::OthersFile;
    ASSERT_EQ(::chown(file.c_str(), others ? kOther : kUser, others ? kForeignGroup : kUserGroup), 0);
    ASSERT_EQ(::chmod(file.c_str(), others ? 0600 : 0644), 0);
    if (others && !tool_output({"setfacl", "--modify=user:2001:rw", file}))
      GTEST_SKIP() << "this file system refuses access-control lists";
  }
  if (c.kind == Kind::OtherName) fs::create_hard_link(file, root / "other-name.unc");
  ASSERT_EQ(::chmod(folder.c_str(), c.kind == Kind::FolderNotWritable ? 0555 : 0777), 0);
  const What_It_Is before = what_it_is(file);
  const std::vector<std::string> listed = entries(folder);

  const int status = in_child([&] {
    if (!become(c.saver)) return 100;
    forms::LineFiles files(folder.string());
    forms::SaveSeams seams;
    seams.at_step = [kill](forms::SaveStep step) {
      if ((kill == Kill::Written && step == forms::SaveStep::NewBytesWritten) ||
          (kill == Kill::Synced && step == forms::SaveStep::NewBytesSynced))
        std::raise(SIGKILL);
    };
    files.set_save_seams(seams);
    const forms::OpenResult out = files.open("budget.unc", forms::FileMode::Output);
    if (!out.ok()) return 101;
    if (kill == Kill::AfterOpen) std::raise(SIGKILL);
    for (std::size_t i = 0; i < kNewLines.size(); ++i) {
      if (kill == Kill::MidWrite && i == kNewLines.size() / 2) std::raise(SIGKILL);
      files.write_line(out.file_number, kNewLines[i]);
    }
    files.close(out.file_number);
    return 102;
  });
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the child was not killed: " << status;

  // Looked for as the saver looks.
  ::setenv("XDG_STATE_HOME", state_home(c.saver).c_str(), 1);
  const bool in_place = c.kind == Kind::OtherName || c.kind == Kind::OthersFile || c.kind == Kind::FolderNotWritable;
  const std::optional<std::string> copy = forms::unfinished_save_copy(file.string());
  if (in_place) {
    ASSERT_TRUE(copy) << "no copy of the old bytes";
    EXPECT_EQ(fs::path(*copy).parent_path(), c.kind == Kind::FolderNotWritable ? state_folder(c.saver) : folder);
    EXPECT_EQ(bytes_of(*copy), kOldBudget);
    struct stat st {};
    ASSERT_EQ(::stat(copy->c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 077, 0u) << "the copy is open to others";
    // The file's owner may read it; an ordinary user cannot give it away.
    EXPECT_EQ(st.st_uid, c.saver == Saver::Root ? before.owner : kUser);
    // The file holds the old bytes, the new, or a mix of them that the copy
    // makes good.
    const std::string now = bytes_of(file);
    EXPECT_EQ(now == kOldBudget, kill == Kill::AfterOpen);
    EXPECT_EQ(now == kNewBudget, kill == Kill::Synced);
    std::vector<std::string> with_copy = listed;
    if (c.kind != Kind::FolderNotWritable) with_copy.push_back("budget.unc~");
    std::sort(with_copy.begin(), with_copy.end());
    EXPECT_EQ(entries(folder), with_copy);
  } else {
    EXPECT_EQ(copy, std::nullopt);
    EXPECT_EQ(fs::exists(file), c.kind != Kind::New);
    if (c.kind != Kind::New) {
      EXPECT_EQ(bytes_of(file), kOldBudget);
    }
    // Not even a name of the new file's own is left.
    EXPECT_EQ(entries(folder), listed);
  }
  if (c.kind != Kind::New) {
    EXPECT_EQ(what_it_is(file), before);
  }

  // The next save is whole, and the copy of the unfinished one stays, for
  // nothing of the user's is ever written over.
  EXPECT_EQ(save_in_child([&, saver = c.saver] { return become(saver); }, file, kNewLines), FileError::None);
  EXPECT_EQ(bytes_of(file), kNewBudget);
  if (copy) {
    EXPECT_EQ(bytes_of(*copy), kOldBudget);
    EXPECT_EQ(forms::unfinished_save_copy(file.string()), copy);
  }
  if (fs::exists(state_folder(c.saver))) {
    EXPECT_EQ(entries(state_folder(c.saver)).size(), c.kind == Kind::FolderNotWritable ? 1u : 0u);
  }
}

const Kill_Case kKilled[] = {
    {"OtherName_ByRoot", Kind::OtherName, Saver::Root},
    {"OtherName_ByUser", Kind::OtherName, Saver::User},
    {"OthersFile_ByUser", Kind::OthersFile, Saver::User},
    {"FolderNotWritable_ByUser", Kind::FolderNotWritable, Saver::User},
    {"Replacing_ByRoot", Kind::Replacing, Saver::Root},
    {"Replacing_ByUser", Kind::Replacing, Saver::User},
    {"New_ByUser", Kind::New, Saver::User},
};

INSTANTIATE_TEST_SUITE_P(Saves, AKilledSave,
                         testing::Combine(testing::ValuesIn(kKilled),
                                          testing::Values(Kill::AfterOpen, Kill::MidWrite, Kill::Written, Kill::Synced)),
                         [](const testing::TestParamInfo<Kill_Run>& info) {
                           return std::string(std::get<0>(info.param).tag) + "_Killed" +
                                  kKill_Names[static_cast<int>(std::get<1>(info.param))];
                         });

// The copy is the program's only when marked so: an editor's backup of the
// same name, or a copy marked for another file, is none, and is never
// written over; the save's own copy goes to the state folder then, and is
// removed once the save is done.
TEST_F(SaveFolder, AnEditorsBackupIsNeitherTakenForACopyNorWrittenOver) {
  put(root / "budget.unc", "old\r\n");
  fs::create_hard_link(root / "budget.unc", root / "budget2.unc");
  put(root / "budget.unc~", "the editor's backup");
  const std::string someone_else = (root / "other.unc").string();
  put(root / "budget2.unc~", "marked for another file");
  ASSERT_EQ(::setxattr((root / "budget2.unc~").c_str(), forms::Unfinished_Save_Mark, someone_else.data(),
                       someone_else.size(), 0),
            0);
  EXPECT_EQ(forms::unfinished_save_copy((root / "budget.unc").string()), std::nullopt);
  EXPECT_EQ(forms::unfinished_save_copy((root / "budget2.unc").string()), std::nullopt);
  forms::LineFiles files(root.string());
  std::optional<std::vector<std::string>> in_state_folder;
  forms::SaveSeams seams;
  seams.at_step = [&](forms::SaveStep step) {
    if (step == forms::SaveStep::OldBytesKept) in_state_folder = entries(state_folder(Saver::Root));
  };
  files.set_save_seams(seams);
  EXPECT_EQ(save(files, "budget.unc", {"new"}), FileError::None);
  EXPECT_EQ(bytes_of(root / "budget2.unc"), "new\r\n");
  EXPECT_EQ(bytes_of(root / "budget.unc~"), "the editor's backup");
  ASSERT_TRUE(in_state_folder);
  ASSERT_EQ(in_state_folder->size(), 1u);
  EXPECT_EQ(in_state_folder->front().rfind("budget.unc~", 0), 0u) << in_state_folder->front();
  EXPECT_EQ(entries(state_folder(Saver::Root)), std::vector<std::string>{});
}

// ---- Links ----

// A folder that every user may write and where only a file's owner may
// remove it, owned by kOther; the user's home folder, where the link points.
constexpr uid_t kStranger = 1235;

struct Link_Case {
  const char* tag;
  mode_t folder_mode;
  uid_t link_owner;
  Saver saver;
  bool followed;
};

void PrintTo(const Link_Case& c, std::ostream* os) { *os << c.tag; }

class ALink : public SaveFolder, public testing::WithParamInterface<Link_Case> {};

TEST_P(ALink, IsFollowedOnlyAsTheKernelWouldFollowIt) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to give links to others";
  const Link_Case& c = GetParam();
  const fs::path shared = root / "shared", home = root / "home";
  fs::create_directory(shared);
  fs::create_directory(home);
  ASSERT_EQ(::chown(shared.c_str(), kOther, kOther), 0);
  ASSERT_EQ(::chmod(shared.c_str(), c.folder_mode), 0);
  ASSERT_EQ(::chown(home.c_str(), kUser, kUserGroup), 0);
  const fs::path link = shared / "lab_results.unc", target = home / ".bash_login";
  fs::create_symlink(target, link);
  ASSERT_EQ(::lchown(link.c_str(), c.link_owner, c.link_owner), 0);

  EXPECT_EQ(save_in_child([&] { return become(c.saver); }, link, kNew), c.followed ? FileError::None : FileError::AccessDenied);
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(fs::read_symlink(link), target);
  if (c.followed) {
    EXPECT_EQ(bytes_of(target), "new\r\nbudget\r\n");
  } else {
    EXPECT_FALSE(fs::exists(fs::symlink_status(target)));
  }
  EXPECT_EQ(entries(home), c.followed ? std::vector<std::string>{".bash_login"} : std::vector<std::string>{});
  EXPECT_EQ(entries(shared), std::vector<std::string>{"lab_results.unc"});
}

INSTANTIATE_TEST_SUITE_P(Links, ALink,
                         testing::Values(Link_Case{"UsersOwnInASharedFolder", 01777, kUser, Saver::User, true},
                                         Link_Case{"FolderOwnersInASharedFolder", 01777, kOther, Saver::User, true},
                                         Link_Case{"AnothersInASharedFolder", 01777, kStranger, Saver::User, false},
                                         Link_Case{"AnothersInASharedFolder_ByRoot", 01777, kStranger, Saver::Root, false},
                                         Link_Case{"AnothersInAFolderNotSticky", 0777, kStranger, Saver::User, true},
                                         Link_Case{"AnothersInAStickyFolderOthersCannotWrite", 01775, kStranger,
                                                   Saver::User, true}),
                         [](const testing::TestParamInfo<Link_Case>& info) { return std::string(info.param.tag); });

}  // namespace
