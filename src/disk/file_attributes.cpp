#include "disk/file_attributes.h"

#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <initializer_list>

namespace disk {

namespace {

// A list or value read into a buffer sized by a first call; grown again
// when it grew between the two calls.
template <class Read>
std::optional<std::string> read_sized(Read read) {
  for (;;) {
    const ssize_t size = read(nullptr, 0);
    if (size < 0) return std::nullopt;
    std::string bytes(static_cast<std::size_t>(size), '\0');
    const ssize_t got = read(bytes.data(), bytes.size());
    if (got >= 0) {
      bytes.resize(static_cast<std::size_t>(got));
      return bytes;
    }
    if (errno != ERANGE) return std::nullopt;
  }
}

// The access-control list as the kernel stores it in the attribute
// "system.posix_acl_access": a version, then entries of a tag, the
// permissions and a user or group, each little-endian, sorted by tag.
constexpr const char* kAccess_List = "system.posix_acl_access";
constexpr std::uint32_t kList_Version = 2;
constexpr std::uint16_t kOwner = 0x01, kUser = 0x02, kOwning_Group = 0x04, kMask = 0x10, kOthers = 0x20;
constexpr std::uint16_t kRead = 4, kWrite = 2;
constexpr std::uint32_t kNo_Id = 0xFFFFFFFFu;

void put_little_endian(std::string& bytes, std::uint32_t value, int size) {
  for (int i = 0; i < size; ++i) bytes += static_cast<char>((value >> (8 * i)) & 0xFF);
}

// The flags (chattr) that say how a file is kept, which a file's owner may
// set: compression, synchronous writes, no dumps, no access times, its
// data journalled and the like. Immutable and append-only are not among
// them: a file that has either refuses the save's own writes already.
constexpr int kKept_Flags = FS_SECRM_FL | FS_UNRM_FL | FS_COMPR_FL | FS_SYNC_FL | FS_NODUMP_FL | FS_NOATIME_FL |
                            FS_NOCOMP_FL | FS_JOURNAL_DATA_FL | FS_NOTAIL_FL | FS_NOCOW_FL | FS_DAX_FL;

int flags_of(int fd, bool& known) {
  int flags = 0;
  known = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
  return flags;
}

// Gives `to` the kept flags of `from`, no more, no fewer, as far as its file
// system and the process let it: a flag that may not be set (data
// journalling takes a privilege) stays off, and the others are set still.
void give_flags(int from, int to) {
  bool known = false;
  const int wanted = flags_of(from, known) & kKept_Flags;
  int has = known ? flags_of(to, known) : 0;
  if (!known || (has & kKept_Flags) == wanted) return;
  int all = (has & ~kKept_Flags) | wanted;
  if (::ioctl(to, FS_IOC_SETFLAGS, &all) == 0) return;
  for (unsigned bit = 1; bit <= static_cast<unsigned>(kKept_Flags) && known; bit <<= 1) {
    const int flag = static_cast<int>(bit);
    if (!(kKept_Flags & flag) || (has & flag) == (wanted & flag)) continue;
    int one = (has & ~flag) | (wanted & flag);
    if (::ioctl(to, FS_IOC_SETFLAGS, &one) == 0) has = flags_of(to, known);
  }
}

}  // namespace

bool only_owner_and_reader(int fd, uid_t reader) {
  struct Entry {
    std::uint16_t tag, permissions;
    std::uint32_t id;
  };
  std::string list;
  put_little_endian(list, kList_Version, 4);
  for (const Entry& e : {Entry{kOwner, kRead | kWrite, kNo_Id}, Entry{kUser, kRead, static_cast<std::uint32_t>(reader)},
                         Entry{kOwning_Group, 0, kNo_Id}, Entry{kMask, kRead, kNo_Id}, Entry{kOthers, 0, kNo_Id}}) {
    put_little_endian(list, e.tag, 2);
    put_little_endian(list, e.permissions, 2);
    put_little_endian(list, e.id, 4);
  }
  return ::fsetxattr(fd, kAccess_List, list.data(), list.size(), 0) == 0;
}

std::optional<std::string> extended_attribute(int fd, const char* name) {
  return read_sized([&](char* to, std::size_t size) { return ::fgetxattr(fd, name, to, size); });
}

std::optional<std::map<std::string, std::string>> extended_attributes(int fd) {
  std::map<std::string, std::string> attributes;
  const auto names = read_sized([&](char* to, std::size_t size) { return ::flistxattr(fd, to, size); });
  if (!names) {
    if (errno == ENOTSUP) return attributes;
    return std::nullopt;
  }
  for (std::size_t at = 0; at < names->size();) {
    const std::string name = names->c_str() + at;
    at += name.size() + 1;
    const auto value = extended_attribute(fd, name.c_str());
    if (!value) return std::nullopt;
    attributes.emplace(name, *value);
  }
  return attributes;
}

bool give_what_it_is(int from, int to) {
  // The program's own word of a file's saves belongs to that file alone.
  const auto users_own = [](std::optional<std::map<std::string, std::string>> attributes) {
    if (attributes) std::erase_if(*attributes, [](const auto& a) { return a.first.starts_with(Program_Attributes); });
    return attributes;
  };
  struct stat was, is;
  if (::fstat(from, &was) != 0 || ::fstat(to, &is) != 0) return false;
  // The owner first: giving a file away may clear its set-id bits. What is
  // so already is not set again: a file system that keeps no owners or
  // modes (FAT) refuses to set them, though its files are all alike.
  if ((is.st_uid != was.st_uid || is.st_gid != was.st_gid) && ::fchown(to, was.st_uid, was.st_gid) != 0) return false;
  give_flags(from, to);
  const auto wanted = users_own(extended_attributes(from));
  const auto had = extended_attributes(to);
  if (!wanted || !had) return false;
  // A new file may have come with an access-control list of its folder's.
  for (const auto& [name, value] : *had)
    if (!wanted->contains(name) && ::fremovexattr(to, name.c_str()) != 0) return false;
  for (const auto& [name, value] : *wanted)
    if (::fsetxattr(to, name.c_str(), value.data(), value.size(), 0) != 0) return false;
  // The mode last: with an access-control list its group bits are the
  // list's mask, which setting the list has just set.
  if (::fstat(to, &is) != 0 || ((is.st_mode & 07777) != (was.st_mode & 07777) && ::fchmod(to, was.st_mode & 07777) != 0))
    return false;
  return ::fstat(to, &is) == 0 && is.st_uid == was.st_uid && is.st_gid == was.st_gid &&
         (is.st_mode & 07777) == (was.st_mode & 07777) && extended_attributes(to) == wanted;
}

}  // namespace disk
