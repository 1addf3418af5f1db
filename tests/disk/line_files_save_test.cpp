// Saving files on a shared system: a save leaves a file what it was besides
// its bytes (owner, group, mode, access-control list, extended attributes,
// other names), whether root or an ordinary user saves it, and a save that
// fails leaves its bytes too; only plain files are read or written.
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/xattr.h>

#include <csignal>
#include <cstring>
#include <tuple>

#include "../test_case_names.h"
#include "save_test_support.h"

namespace {

using namespace save_test;

struct File_Case {
  const char* tag;
  mode_t folder_mode;
  gid_t folder_group;
  std::string name;
  uid_t owner;
  gid_t group;
  mode_t mode;
  bool access_list = false;  // an entry user:4321:rw
  bool attribute = false;    // user.comment
  bool other_name = false;   // a hard link in another folder
};

const std::string kOld = "old budget, longer than the new one\r\n";
const std::vector<std::string> kNew = {"new", "budget", std::string(20, 'x')};
const std::string kNewBytes = "new\r\nbudget\r\n" + std::string(20, 'x') + "\r\n";
const std::string kLongestName = std::string(251, 'a') + ".unc";
std::string cjk_name() {
  std::string name;
  for (int i = 0; i < 83; ++i) name += "\xE6\x9C\xAC";  // 本
  return name + ".unc";
}

using Save_Run = std::tuple<File_Case, Saver, std::optional<std::size_t>>;

void PrintTo(const Save_Run& run, std::ostream* os) {
  const File_Case& c = std::get<0>(run);
  *os << c.tag << ": " << test_names::quoted(c.name) << " of " << c.owner << ":" << c.group << " mode 0" << std::oct
      << c.mode << " in a folder of group " << std::dec << c.folder_group << " mode 0" << std::oct << c.folder_mode
      << std::dec << (c.access_list ? ", with an access-control entry" : "")
      << (c.attribute ? ", with a user attribute" : "") << (c.other_name ? ", with another name" : "")
      << (std::get<1>(run) == Saver::Root ? ", saved by root" : ", saved by the user");
  if (std::get<2>(run)) *os << ", the disk full after " << *std::get<2>(run) << " bytes";
}

class ASaveKeepsTheFile : public SaveFolder, public testing::WithParamInterface<Save_Run> {};

TEST_P(ASaveKeepsTheFile, WhatItWasBesidesItsBytes) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to give files to others and to act as another user";
  const File_Case& c = std::get<0>(GetParam());
  const Saver saver = std::get<1>(GetParam());
  const std::optional<std::size_t> room = std::get<2>(GetParam());
  const fs::path folder = root / "folder";
  fs::create_directory(folder);
  const fs::path file = folder / c.name;
  put(file, kOld);
  // The owner before the mode: giving a file away clears its set-id bits.
  ASSERT_EQ(::chown(file.c_str(), c.owner, c.group), 0);
  ASSERT_EQ(::chmod(file.c_str(), c.mode), 0);
  if (c.access_list && !tool_output({"setfacl", "--modify=user:4321:rw", file}))
    GTEST_SKIP() << "this file system refuses access-control lists";
  const char comment[] = "checked by 4321";
  if (c.attribute && ::setxattr(file.c_str(), "user.comment", comment, std::strlen(comment), 0) != 0)
    GTEST_SKIP() << "this file system refuses user attributes";
  const fs::path other_name = root / "other" / "hard2.unc";
  if (c.other_name) {
    fs::create_directory(root / "other");
    fs::create_hard_link(file, other_name);
  }
  ASSERT_EQ(::chown(folder.c_str(), 0, c.folder_group), 0);
  ASSERT_EQ(::chmod(folder.c_str(), c.folder_mode), 0);
  const What_It_Is before = what_it_is(file);
  ASSERT_NE(before.access_list, kToolFailed) << "getfacl (package acl) is needed";
  ASSERT_NE(before.attributes, kToolFailed) << "getfattr (package attr) is needed";
  if (c.access_list) {
    ASSERT_NE(before.access_list.find("user:4321:rw-\n"), std::string::npos) << before.access_list;
  }
  const std::vector<std::string> listed = entries(folder);

  EXPECT_EQ(save_in_child([&] { return become(saver); }, file, kNew, room),
            room ? disk::FileError::WriteFailed : disk::FileError::None);
  EXPECT_EQ(what_it_is(file), before);
  const std::string expected = room ? kOld : kNewBytes;
  EXPECT_EQ(bytes_of(file), expected);
  if (c.other_name) {
    EXPECT_EQ(bytes_of(other_name), expected);
  }
  EXPECT_EQ(entries(folder), listed);
}

// Each file may be written by the user; root may write them all.
const File_Case kFiles[] = {
    {"AccessList", 0777, 0, "acl.unc", kUser, kForeignGroup, 0600, true},
    {"Attribute", 0777, 0, "comment.unc", kUser, kUserGroup, 0644, false, true},
    {"OtherName", 0777, 0, "hard.unc", kUser, kUserGroup, 0644, false, false, true},
    {"SharedGroupFolder", 02775, kSharedGroup, "shared.unc", kOther, kSharedGroup, 0664},
    {"GroupNotTheUsers", 0777, 0, "admin.unc", kUser, kForeignGroup, 0644},
    {"OthersFileOpenToAll", 0777, 0, "open.unc", kOther, kForeignGroup, 0666},
    {"FolderNotWritable", 0555, 0, "mine.unc", kUser, kUserGroup, 0644},
    {"StickyFolder", 01777, 0, "theirs.unc", kOther, kOther, 0666},
    {"FolderNotReadable", 0733, 0, "drop.unc", kUser, kUserGroup, 0644},
    {"SetIdBits", 0777, 0, "setid.unc", kUser, kSharedGroup, 06755},
    {"LongestName", 0777, 0, kLongestName, kUser, kUserGroup, 0644},
    {"CjkName", 0777, 0, cjk_name(), kUser, kUserGroup, 0644},
};

INSTANTIATE_TEST_SUITE_P(
    Files, ASaveKeepsTheFile,
    testing::Combine(testing::ValuesIn(kFiles), testing::Values(Saver::Root, Saver::User),
                     testing::Values(std::nullopt, std::optional<std::size_t>(30))),
    [](const testing::TestParamInfo<Save_Run>& info) {
      return std::string(std::get<0>(info.param).tag) + (std::get<1>(info.param) == Saver::Root ? "_ByRoot" : "_ByUser") +
             (std::get<2>(info.param) ? "_DiskFull" : "");
    });

// Written into in place, the file gets its old bytes back when the disk
// fills, however far the new bytes went, past the old end too.
TEST_F(SaveFolder, AFullDiskWhileWritingInPlaceLeavesTheOldBytes) {
  put(root / "hard.unc", "old\r\n");
  fs::create_hard_link(root / "hard.unc", root / "hard2.unc");
  disk::LineFiles files(root.string());
  for (std::size_t room : {std::size_t{0}, std::size_t{3}, std::size_t{7}, std::size_t{11}}) {
    files.fail_writes_after(room);
    EXPECT_EQ(save(files, "hard.unc", {"new line", "more"}), disk::FileError::WriteFailed) << room;
    EXPECT_EQ(bytes_of(root / "hard2.unc"), "old\r\n") << room;
    EXPECT_EQ(entries(root), (std::vector<std::string>{"hard.unc", "hard2.unc"})) << room;
  }
  files.fail_writes_after(std::nullopt);
  EXPECT_EQ(save(files, "hard.unc", {"new line", "more"}), disk::FileError::None);
  EXPECT_EQ(bytes_of(root / "hard2.unc"), "new line\r\nmore\r\n");
  EXPECT_EQ(fs::hard_link_count(root / "hard.unc"), 2u);
}

// A disk that refuses bytes for real (the process may write no file past
// 1000 bytes): the save is reported failed and the file keeps its old
// bytes, replaced or written in place.
TEST_F(SaveFolder, BytesTheSystemRefusesFailTheSave) {
  put(root / "alone.unc", "old\r\n");
  put(root / "linked.unc", "old\r\n");
  fs::create_hard_link(root / "linked.unc", root / "linked2.unc");
  auto with_a_file_size_limit = [] {
    const rlimit limit{1000, 1000};
    return std::signal(SIGXFSZ, SIG_IGN) != SIG_ERR && ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
  };
  for (const char* name : {"alone.unc", "linked.unc"}) {
    EXPECT_EQ(save_in_child(with_a_file_size_limit, root / name, {std::string(5000, 'x')}), disk::FileError::WriteFailed)
        << name;
    EXPECT_EQ(bytes_of(root / name), "old\r\n") << name;
  }
  EXPECT_EQ(bytes_of(root / "linked2.unc"), "old\r\n");
  EXPECT_EQ(entries(root), (std::vector<std::string>{"alone.unc", "linked.unc", "linked2.unc"}));
}

struct Not_A_File {
  const char* tag;
  const char* name;
  fs::file_type type;
};

void PrintTo(const std::tuple<Not_A_File, disk::FileMode>& run, std::ostream* os) {
  *os << std::get<0>(run).tag << " " << test_names::quoted(std::get<0>(run).name)
      << (std::get<1>(run) == disk::FileMode::Input ? ", opened to read" : ", opened to write");
}

// A pipe (held open at both ends, so that an open that waited would show
// as a wrong answer rather than hang the test), a link to it, a socket and
// a device: each is refused at once, for reading and for writing, and
// stays what it is.
class NoPlainFile : public SaveFolder, public testing::WithParamInterface<std::tuple<Not_A_File, disk::FileMode>> {
 protected:
  void SetUp() override {
    ASSERT_EQ(::mkfifo((root / "pipe.unc").c_str(), 0666), 0);
    pipe_ends = ::open((root / "pipe.unc").c_str(), O_RDWR | O_NONBLOCK);
    ASSERT_GE(pipe_ends, 0);
    fs::create_symlink("pipe.unc", root / "link.unc");
    socket_fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string socket_path = (root / "socket.unc").string();
    ASSERT_LT(socket_path.size(), sizeof address.sun_path);
    std::strcpy(address.sun_path, socket_path.c_str());
    ASSERT_EQ(::bind(socket_fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  }
  void TearDown() override {
    ::close(pipe_ends);
    ::close(socket_fd);
  }
  int pipe_ends = -1;
  int socket_fd = -1;
};

TEST_P(NoPlainFile, IsRefusedAtOnce) {
  const auto& [node, mode] = GetParam();
  const fs::path path = fs::path(node.name).is_absolute() ? fs::path(node.name) : root / node.name;
  if (!fs::exists(fs::symlink_status(path))) GTEST_SKIP() << path << " is not on this system";
  disk::LineFiles files(root.string());
  const std::vector<std::string> listed = entries(root);
  EXPECT_EQ(files.open(disk::FilePath::on_disk(path.string()), mode).error, disk::FileError::AccessDenied);
  EXPECT_EQ(files.open_count(), 0);
  EXPECT_EQ(fs::status(path).type(), node.type);
  EXPECT_EQ(entries(root), listed);
}

INSTANTIATE_TEST_SUITE_P(
    Nodes, NoPlainFile,
    testing::Combine(testing::Values(Not_A_File{"Pipe", "pipe.unc", fs::file_type::fifo},
                                     Not_A_File{"LinkToAPipe", "link.unc", fs::file_type::fifo},
                                     Not_A_File{"Socket", "socket.unc", fs::file_type::socket},
                                     Not_A_File{"Device", "/dev/null", fs::file_type::character}),
                     testing::Values(disk::FileMode::Input, disk::FileMode::Output)),
    [](const testing::TestParamInfo<std::tuple<Not_A_File, disk::FileMode>>& info) {
      return std::string(std::get<0>(info.param).tag) +
             (std::get<1>(info.param) == disk::FileMode::Input ? "_Read" : "_Written");
    });

}  // namespace
