// Saves that neither a kill, nor a shared folder, nor another user's link
// can harm: a new file is what the kernel makes of any program's new file,
// on every road a file system leaves; the copy of old bytes that a save in
// place keeps is believed only at its places and while the file names it,
// stays the file's last whole bytes through a second killed save, and is a
// plain file once a save finishes; and a link is followed only where the
// kernel itself would follow it. (Kills at each
// system call of a save: killed_save_test.cpp.)
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/xattr.h>

#include <csignal>
#include <tuple>

#include "disk/file_attributes.h"
#include "disk/save_copy.h"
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
    disk::LineFiles files(folder.string());
    disk::SaveSeams seams;
    seams.without_unnamed_files = !unnamed;
    files.set_save_seams(seams);
    return static_cast<int>(save(files, "new.unc", {"new budget"}));
  });
  ASSERT_TRUE(WIFEXITED(status)) << status;
  ASSERT_EQ(WEXITSTATUS(status), static_cast<int>(disk::FileError::None));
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

// The roads of a new file: as the file system gives it, as on one without
// unnamed files, and as on one without rename flags or hard links either
// (as FUSE file systems are), where the name is claimed before the new file
// is renamed over the claim.
struct Road_Case {
  const char* tag;
  bool unnamed, rename_flags, links;
};
const Road_Case kRoads[] = {{"Unnamed", true, true, true},
                            {"NamedTemporaryFile", false, true, true},
                            {"WithoutRenameFlagsOrLinks", false, false, false}};

disk::SaveSeams seams_of(const Road_Case& road) {
  disk::SaveSeams seams;
  seams.without_unnamed_files = !road.unnamed;
  seams.without_rename_flags = !road.rename_flags;
  seams.without_hard_links = !road.links;
  return seams;
}

// A new file is saved on every road, and nothing else is left; a name that
// appears while it is written is never written over: the save fails and
// the file that appeared stays as it is.
TEST_F(SaveFolder, ANewFileIsSavedOnEveryRoadButNeverOverANameTakenMeanwhile) {
  for (const Road_Case& road : kRoads) {
    SCOPED_TRACE(road.tag);
    disk::LineFiles files(root.string());
    files.set_save_seams(seams_of(road));
    EXPECT_EQ(save(files, "new.unc", kNew), disk::FileError::None);
    EXPECT_EQ(bytes_of(root / "new.unc"), "new\r\nbudget\r\n");
    EXPECT_EQ(entries(root), std::vector<std::string>{"new.unc"});
    fs::remove(root / "new.unc");

    const disk::OpenResult out = files.open("new.unc", disk::FileMode::Output);
    ASSERT_TRUE(out.ok());
    EXPECT_EQ(files.write_line(out.file_number, "mine"), disk::FileError::None);
    put(root / "new.unc", "theirs");
    EXPECT_NE(files.finish_save(out.file_number), disk::FileError::None);
    EXPECT_EQ(bytes_of(root / "new.unc"), "theirs");
    EXPECT_EQ(entries(root), std::vector<std::string>{"new.unc"});
    fs::remove(root / "new.unc");
  }
}

// On a FAT file system through FUSE (no unnamed files, rename flags, hard
// links, owners or attributes): a new file, then a second save of it, each
// whole, with nothing else left beside it or in the state folder.
TEST_F(SaveFolder, SavesOnAFuseFileSystem) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to mount a file system";
  const fs::path image = base / "fat.img", mounted = base / "fat";
  fs::create_directory(mounted);
  ASSERT_TRUE(tool_output({"truncate", "--size=8M", image})) << "truncate failed";
  ASSERT_TRUE(tool_output({"mkfs.vfat", image})) << "mkfs.vfat (package dosfstools) is needed";
  ASSERT_TRUE(tool_output({"fusefat", "-o", "rw+", image, mounted})) << "fusefat (package fusefat) could not mount";
  struct Unmount {
    fs::path at;
    ~Unmount() { tool_output({"umount", at}); }
  } unmount{mounted};
  disk::LineFiles files(mounted.string());
  EXPECT_EQ(save(files, "BUDGET.UNC", {"first", "save"}), disk::FileError::None);
  EXPECT_EQ(bytes_of(mounted / "BUDGET.UNC"), "first\r\nsave\r\n");
  EXPECT_EQ(save(files, "BUDGET.UNC", kNew), disk::FileError::None);
  EXPECT_EQ(bytes_of(mounted / "BUDGET.UNC"), "new\r\nbudget\r\n");
  EXPECT_EQ(entries(mounted), std::vector<std::string>{"BUDGET.UNC"});
  if (fs::exists(state_folder(Saver::Root))) {
    EXPECT_EQ(entries(state_folder(Saver::Root)), std::vector<std::string>{});
  }
}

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
  ASSERT_EQ(::setxattr((root / "budget2.unc~").c_str(), disk::Unfinished_Save_Mark, someone_else.data(),
                       someone_else.size(), 0),
            0);
  EXPECT_EQ(disk::unfinished_save_copy((root / "budget.unc").string()), std::nullopt);
  EXPECT_EQ(disk::unfinished_save_copy((root / "budget2.unc").string()), std::nullopt);
  disk::LineFiles files(root.string());
  std::optional<std::vector<std::string>> in_state_folder;
  disk::SaveSeams seams;
  seams.at_step = [&](disk::SaveStep step) {
    if (step == disk::SaveStep::OldBytesKept) in_state_folder = entries(state_folder(Saver::Root));
  };
  files.set_save_seams(seams);
  EXPECT_EQ(save(files, "budget.unc", {"new"}), disk::FileError::None);
  EXPECT_EQ(bytes_of(root / "budget2.unc"), "new\r\n");
  EXPECT_EQ(bytes_of(root / "budget.unc~"), "the editor's backup");
  ASSERT_TRUE(in_state_folder);
  ASSERT_EQ(in_state_folder->size(), 1u);
  EXPECT_EQ(in_state_folder->front().rfind("budget.unc~", 0), 0u) << in_state_folder->front();
  EXPECT_EQ(entries(state_folder(Saver::Root)), std::vector<std::string>{});
}

// In a folder where only a file's owner may remove it (sticky, as /tmp), an
// open clears what the user's own killed saves left, and only that, root's
// open too: another user's leftover stays for his own open to clear.
TEST_F(SaveFolder, AnOpenInAStickyFolderClearsOnlyTheUsersOwnLeftovers) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to give files to others";
  const fs::path shared = root / "shared";
  fs::create_directory(shared);
  ASSERT_EQ(::chmod(shared.c_str(), 01777), 0);
  put(shared / "budget.unc", "a budget\r\n");
  const fs::path mine = shared / ".qd0123abcd.AAAAAA", theirs = shared / ".qd0123abcd.BBBBBB";
  put(mine, "left by a killed save");
  put(theirs, "left by another user's killed save");
  ASSERT_EQ(::chown(theirs.c_str(), kUser, kUserGroup), 0);
  EXPECT_EQ(disk::unfinished_save_copy((shared / "budget.unc").string()), std::nullopt);
  EXPECT_EQ(entries(shared), (std::vector<std::string>{".qd0123abcd.BBBBBB", "budget.unc"}));
}

// ---- Copies of old bytes ----

// A copy of the file's bytes as a save in place makes it (SaveCopy::keep,
// beside the file or in the state folder), left as a kill leaves it once
// the save has torn the file: the save was writing `writing`.
void tear(const fs::path& file, const std::string& writing = "the bytes the save was writing\r\n") {
  const int fd = ::open(file.c_str(), O_RDWR | O_CLOEXEC);
  ASSERT_GE(fd, 0) << file;
  disk::FileError error = disk::FileError::None;
  ASSERT_TRUE(disk::SaveCopy::keep(fd, file.string(), {writing.size(), core::Byte_Sum().add(writing).value()}, {},
                                    error))
      << static_cast<int>(error);
  ASSERT_EQ(::pwrite(fd, "torn", 4, 0), 4);
  ::close(fd);
}

// A save of `name` in `folder`, in a child process killed once its new bytes
// are written and before the file is cut to their length; the wait status.
int killed_save(const fs::path& folder, const std::string& name, const std::vector<std::string>& lines) {
  return in_child([&] {
    disk::LineFiles files(folder.string());
    disk::SaveSeams seams;
    seams.at_step = [](disk::SaveStep step) {
      if (step == disk::SaveStep::NewBytesWritten) std::raise(SIGKILL);
    };
    files.set_save_seams(seams);
    save(files, name, lines);
    return 0;
  });
}

// The file's word of its copy.
std::optional<core::Copy_Pointer> pointer_of(const fs::path& file) {
  const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  const std::optional<std::string> text = disk::extended_attribute(fd, disk::Save_Copy_Pointer);
  ::close(fd);
  return text ? core::Parse_Copy_Pointer(*text) : std::nullopt;
}

void set_pointer(const fs::path& file, const core::Copy_Pointer& pointer) {
  const std::string text = core::Copy_Pointer_Text(pointer);
  ASSERT_EQ(::setxattr(file.c_str(), disk::Save_Copy_Pointer, text.data(), text.size(), 0), 0);
}

bool has_attribute(const fs::path& file, const char* name) {
  return ::getxattr(file.c_str(), name, nullptr, 0) >= 0;
}

// Two saves in place, each killed once its new bytes are written and before
// the file is cut to their length: the first leaves a copy of the old file,
// the second, of a file that may be torn, makes none, so the one copy told
// of is the old file.
TEST_F(SaveFolder, ASecondKilledSaveKeepsTheFirstCopy) {
  const std::string old = joined(numbered_lines("old", 300));
  put(root / "sheet.wss", old);
  fs::create_hard_link(root / "sheet.wss", root / "other.wss");
  for (const std::string word : {"first", "second"})
    ASSERT_TRUE(WIFSIGNALED(killed_save(root, "sheet.wss", numbered_lines(word, 100))))
        << word << " save was not killed";
  EXPECT_NE(bytes_of(root / "sheet.wss"), old);
  EXPECT_EQ(disk::unfinished_save_copy((root / "other.wss").string()), (root / "sheet.wss~").string());
  EXPECT_EQ(bytes_of(root / "sheet.wss~"), old);
  EXPECT_EQ(entries(root), (std::vector<std::string>{"other.wss", "sheet.wss", "sheet.wss~"}));
  EXPECT_FALSE(fs::exists(state_folder(Saver::Root)) && !fs::is_empty(state_folder(Saver::Root)));
}

// Once a save of a torn file finishes, written in place or replacing it,
// nothing is told of its copy any more: the copy stays beside the file as a
// plain file with the old bytes, and the file carries none of the program's
// words. The next save in place keeps a copy of the finished bytes.
class AFinishedSave : public SaveFolder, public testing::WithParamInterface<bool /*in place*/> {};

TEST_P(AFinishedSave, EndsTheStoryOfATornFile) {
  const bool in_place = GetParam();
  const fs::path file = root / "budget.unc", copy = root / "budget.unc~";
  const std::string old = joined(numbered_lines("old", 50)), finished = joined(numbered_lines("finished", 40));
  put(file, old);
  if (in_place) fs::create_hard_link(file, root / "other.unc");
  tear(file);
  ASSERT_EQ(disk::unfinished_save_copy(file.string()), copy.string());

  disk::LineFiles files(root.string());
  EXPECT_EQ(save(files, "budget.unc", numbered_lines("finished", 40)), disk::FileError::None);
  EXPECT_EQ(bytes_of(file), finished);
  EXPECT_EQ(disk::unfinished_save_copy(file.string()), std::nullopt);
  EXPECT_EQ(bytes_of(copy), old);
  EXPECT_FALSE(has_attribute(copy, disk::Unfinished_Save_Mark)) << "the copy keeps the program's mark";
  EXPECT_FALSE(has_attribute(file, disk::Save_Copy_Pointer)) << "the file still names a copy";
  if (!in_place) return;

  ASSERT_TRUE(WIFSIGNALED(killed_save(root, "budget.unc", numbered_lines("killed", 30)))) << "the save was not killed";
  const std::optional<std::string> told = disk::unfinished_save_copy(file.string());
  ASSERT_TRUE(told);
  EXPECT_EQ(fs::path(*told).parent_path(), state_folder(Saver::Root)) << "the name beside the file is taken";
  EXPECT_EQ(bytes_of(*told), finished);
}

INSTANTIATE_TEST_SUITE_P(Roads, AFinishedSave, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) {
                           return std::string(info.param ? "InPlace" : "Replacing");
                         });

// A copy is believed where the file names it (only who may write the file
// can) at a copy's place, whoever's it is there; a copy the file does not
// name is told of never, and in a folder that everyone may write it is
// left alone unless it is the user's, the file's owner's or root's (anybody
// may put a file of the name there). A file in the state folder is believed
// only with its mark.
TEST_F(SaveFolder, ACopyIsBelievedOnlyWhereTheFileNamesIt) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to act as other users";
  constexpr uid_t kStranger = 1235;
  const fs::path shared = root / "shared", file = shared / "budget.unc", copy = shared / "budget.unc~";
  fs::create_directory(shared);
  ASSERT_EQ(::chown(shared.c_str(), kOther, kOther), 0);
  ASSERT_EQ(::chmod(shared.c_str(), 01777), 0);
  put(file, "the budget as it was");
  ASSERT_EQ(::chown(file.c_str(), kUser, kUserGroup), 0);
  tear(file);
  const std::optional<core::Copy_Pointer> named = pointer_of(file);
  ASSERT_TRUE(named);
  ASSERT_EQ(named->copy, copy.string());

  struct Planted {
    const char* tag;
    uid_t owner;
    bool named_by_file;
    bool told;
    bool keeps_its_mark;
  };
  for (const Planted& p : {Planted{"the user's, named by the file", kUser, true, true, true},
                           Planted{"a stranger's, named by the file", kStranger, true, true, true},
                           Planted{"a stranger's, not named by the file", kStranger, false, false, true},
                           Planted{"the user's, not named by the file", kUser, false, false, false}}) {
    SCOPED_TRACE(p.tag);
    ASSERT_EQ(::chown(copy.c_str(), p.owner, p.owner), 0);
    ASSERT_EQ(::chmod(copy.c_str(), 0644), 0);
    if (p.named_by_file)
      set_pointer(file, *named);
    else
      ::removexattr(file.c_str(), disk::Save_Copy_Pointer);
    EXPECT_EQ(told_as(kUser, kUserGroup, state_home(Saver::User), file), p.told ? copy.string() : "");
    EXPECT_EQ(bytes_of(copy), "the budget as it was");
    EXPECT_EQ(has_attribute(copy, disk::Unfinished_Save_Mark), p.keeps_its_mark);
  }
  fs::remove(copy);

  // In the state folder: the user's copy, marked and named, is believed;
  // the same bytes without the mark are not, and the file names them no more.
  ASSERT_EQ(::chown(state_home(Saver::User).c_str(), kUser, kUserGroup), 0);
  const fs::path folder = state_home(Saver::User) / "quandor";
  fs::create_directory(folder);
  ASSERT_EQ(::chown(folder.c_str(), kUser, kUserGroup), 0);
  put(file, "the budget as it was");
  tear(file);
  const fs::path marked = folder / "budget.unc~0123456789abcdef";
  fs::rename(copy, marked);
  core::Copy_Pointer in_state_folder = *pointer_of(file);
  in_state_folder.copy = marked.string();
  set_pointer(file, in_state_folder);
  EXPECT_EQ(told_as(kUser, kUserGroup, state_home(Saver::User), file), marked.string());
  ::removexattr(marked.c_str(), disk::Unfinished_Save_Mark);
  EXPECT_EQ(told_as(kUser, kUserGroup, state_home(Saver::User), file), "") << "a copy without its mark is believed";
  EXPECT_FALSE(has_attribute(file, disk::Save_Copy_Pointer));
  EXPECT_EQ(bytes_of(marked), "the budget as it was");
}

// A writer of the file (not its owner) names another file as its copy, and
// marks that file as a copy of it: a file of the owner's that the writer may
// write but not remove, a file in a folder only root may write, a file of a
// copy's name reached through a link, and a file of the owner's that stands
// in a shared sticky folder as a copy's name beside another name of the file
// (a hard link the writer made). Whether the file's word makes
// the file look torn or whole, an open by the owner or by root tells of
// nothing, removes nothing and changes nothing there; the word is
// forgotten.
TEST_F(SaveFolder, AWordOfTheFileNamingAnotherFileIsForgotten) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to act as other users";
  const fs::path docs = root / "docs", file = docs / "budget.unc";
  const fs::path only_root = root / "only-root", writers = root / "writer", shared = root / "shared";
  for (const fs::path& folder : {docs, only_root, writers, shared}) fs::create_directory(folder);
  ASSERT_EQ(::chown(docs.c_str(), kOther, kOther), 0);
  ASSERT_EQ(::chmod(only_root.c_str(), 0700), 0);
  ASSERT_EQ(::chmod(shared.c_str(), 01777), 0);
  ASSERT_EQ(::chown(writers.c_str(), kUser, kUserGroup), 0);
  fs::create_directory_symlink(docs, writers / "quandor");
  const std::string budget = "the budget, whole\r\n";
  put(file, budget);
  const fs::path copy_name = docs / "budget.unc~0123456789abcdef";
  fs::create_hard_link(file, shared / "notes");
  for (const fs::path& target : {file, docs / "V.txt", copy_name, only_root / "secret.txt", shared / "notes~"}) {
    if (target != file) put(target, "bytes of " + target.filename().string());
    ASSERT_EQ(::chown(target.c_str(), target.parent_path() == only_root ? 0 : kOther, kOther), 0);
    ASSERT_EQ(::chmod(target.c_str(), 0600), 0);
    if (target.parent_path() != only_root) {
      ASSERT_TRUE(tool_output({"setfacl", "--modify=user:2001:rw", target})) << "setfacl failed";
    }
  }
  const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  struct statx identity {};
  ASSERT_EQ(::statx(fd, "", AT_EMPTY_PATH, STATX_INO | STATX_BTIME, &identity), 0);
  ::close(fd);
  const core::Byte_Count_And_Sum whole{budget.size(), core::Byte_Sum().add(budget).value()};

  struct Named {
    const char* tag;
    fs::path target;
    fs::path named_as;
  };
  for (const Named& n : {Named{"the owner's file", docs / "V.txt", docs / "V.txt"},
                         Named{"a file only root may write", only_root / "secret.txt", only_root / "secret.txt"},
                         Named{"a file of a copy's name through a link", copy_name,
                               writers / "quandor" / copy_name.filename()},
                         Named{"the owner's file beside a writer's name of the file", shared / "notes~",
                               shared / "notes~"}}) {
    for (const bool looks_torn : {true, false}) {
      for (const uid_t opener : {kOther, uid_t{0}}) {
        SCOPED_TRACE(std::string(n.tag) + (looks_torn ? ", the file looking torn" : ", the file looking whole") +
                     (opener == 0 ? ", opened by root" : ", opened by its owner"));
        const std::string bytes = bytes_of(n.target);
        const core::Byte_Count_And_Sum of_target{bytes.size(), core::Byte_Sum().add(bytes).value()};
        const core::Copy_Mark mark{{makedev(identity.stx_dev_major, identity.stx_dev_minor), identity.stx_ino,
                                    identity.stx_btime.tv_sec, identity.stx_btime.tv_nsec},
                                   of_target,
                                   whole,
                                   file.string()};
        const std::string mark_text = core::Copy_Mark_Text(mark);
        ASSERT_EQ(::setxattr(n.target.c_str(), disk::Unfinished_Save_Mark, mark_text.data(), mark_text.size(), 0), 0);
        set_pointer(file, {of_target, looks_torn ? of_target : whole, false, n.named_as.string()});

        const fs::path state = opener == 0 ? state_home(Saver::Root) : base / "state-of-owner";
        EXPECT_EQ(told_as(opener, kOther, state, file), "");
        EXPECT_EQ(bytes_of(n.target), bytes);
        EXPECT_TRUE(has_attribute(n.target, disk::Unfinished_Save_Mark));
        EXPECT_FALSE(has_attribute(file, disk::Save_Copy_Pointer)) << "the word is not forgotten";
        EXPECT_EQ(bytes_of(file), budget);
      }
    }
  }
}

// On a file system that keeps no attributes (ramfs), the file cannot name
// its copy: the copy of a torn file, in the state folder, is found by its
// name there and its mark, and once a save finishes it is a plain file.
TEST_F(SaveFolder, OnAFileSystemWithoutAttributesTheCopyIsFoundByItsName) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to mount a file system";
  const fs::path mounted = base / "ram";
  fs::create_directory(mounted);
  if (!tool_output({"mount", "-t", "ramfs", "none", mounted})) GTEST_SKIP() << "ramfs cannot be mounted here";
  struct Unmount {
    fs::path at;
    ~Unmount() { tool_output({"umount", at}); }
  } unmount{mounted};
  const fs::path file = mounted / "sheet.wss";
  const std::string old = joined(numbered_lines("old", 200));
  put(file, old);
  fs::create_hard_link(file, mounted / "other.wss");
  ASSERT_TRUE(WIFSIGNALED(killed_save(mounted, "sheet.wss", numbered_lines("first", 100))));
  const std::optional<std::string> told = disk::unfinished_save_copy(file.string());
  ASSERT_TRUE(told) << "the torn file's copy is not found";
  EXPECT_EQ(fs::path(*told).parent_path(), state_folder(Saver::Root));
  EXPECT_EQ(bytes_of(*told), old);

  disk::LineFiles files(mounted.string());
  EXPECT_EQ(save(files, "sheet.wss", numbered_lines("finished", 150)), disk::FileError::None);
  EXPECT_EQ(disk::unfinished_save_copy(file.string()), std::nullopt);
  EXPECT_EQ(bytes_of(*told), old);
  EXPECT_FALSE(has_attribute(*told, disk::Unfinished_Save_Mark));

  ASSERT_TRUE(WIFSIGNALED(killed_save(mounted, "sheet.wss", numbered_lines("second", 100))));
  const std::optional<std::string> told_again = disk::unfinished_save_copy(file.string());
  ASSERT_TRUE(told_again);
  EXPECT_EQ(bytes_of(*told_again), joined(numbered_lines("finished", 150)));
  EXPECT_EQ(entries(mounted), (std::vector<std::string>{"other.wss", "sheet.wss"}));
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

  EXPECT_EQ(save_in_child([&] { return become(c.saver); }, link, kNew), c.followed ? disk::FileError::None : disk::FileError::AccessDenied);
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
