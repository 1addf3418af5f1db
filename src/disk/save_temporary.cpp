#include "disk/save_temporary.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string_view>
#include <vector>

#include "core/line_text.h"
#include "core/save_copy_mark.h"
#include "disk/plain_file.h"

namespace disk {

namespace {

constexpr std::string_view kLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr std::size_t kRandom = 6;

// The name every temporary file of a save of the file `real_path` begins
// with, in whatever folder: ".qd", eight hexadecimal digits and ".".
std::string temporary_prefix(const std::string& real_path) {
  return ".qd" + core::Sum_Text(core::Byte_Sum().add(real_path).value()).substr(0, 8) + ".";
}

// The name under which the kernel lets a process link a file of no name
// into a folder.
std::string name_in_proc(int fd) { return "/proc/self/fd/" + std::to_string(fd); }

// Gives `make` a temporary name of its own in `folder` until one is not
// taken; what `make` returned (negative with errno when it failed). Short,
// so that it fits in a folder beside a name as long as the file system takes.
template <class Make>
int with_unique_name(const std::string& folder, const std::string& real_path, std::string& name, Make make) {
  const std::string prefix = core::join_path(folder.empty() ? "." : folder, temporary_prefix(real_path));
  for (int tries = 0; tries < 100; ++tries) {
    unsigned char random[kRandom];
    if (::getrandom(random, sizeof random, 0) != static_cast<ssize_t>(sizeof random)) return -1;
    name = prefix;
    for (const unsigned char r : random) name += kLetters[r % kLetters.size()];
    const int made = make(name);
    if (made >= 0 || errno != EEXIST) return made;
  }
  return -1;
}

// ".qd", eight hexadecimal digits, "." and the random characters.
bool is_temporary_name(std::string_view entry) {
  constexpr std::size_t kPrefix = 3 + 8 + 1;
  return entry.size() == kPrefix + kRandom && entry.substr(0, 3) == ".qd" &&
         entry.substr(3, 8).find_first_not_of("0123456789abcdef") == std::string_view::npos && entry[11] == '.' &&
         entry.find_first_not_of(kLetters, kPrefix) == std::string_view::npos;
}

// Locks a new file of the save's own for as long as it is open; false when
// it cannot be locked on a file system that keeps locks.
bool lock_new_file(int fd) { return ::flock(fd, LOCK_EX | LOCK_NB) == 0 || no_locks_here(errno); }

// The folder held while a named temporary file is made in it and locked
// (shared), so that no cleaning sees the file before its lock, or while a
// new file takes a name that no other file may have (alone). A cleaning or a
// name holds the folder for a moment only; one that holds it longer (a
// stopped program) is waited for no more than a save waits for another save.
class Folder_Hold {
 public:
  Folder_Hold(const std::string& folder, int how)
      : fd_(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    for (int waited = 0; fd_ >= 0 && ::flock(fd_, how | LOCK_NB) != 0 && errno == EWOULDBLOCK && wait_a_step(waited);) {
    }
  }
  ~Folder_Hold() {
    if (fd_ >= 0) ::close(fd_);
  }
  Folder_Hold(const Folder_Hold&) = delete;
  Folder_Hold& operator=(const Folder_Hold&) = delete;

 private:
  int fd_;
};

// On a file system that neither renames without replacing nor links (FAT
// through FUSE), the new file is renamed to the name once the name is seen
// free, while the folder is held alone: the program's other saves take names
// there only while they hold it too, so none of theirs is written over. The
// name is never claimed first by an exclusive create, for a program stopped
// between the claim and the rename would leave an empty file under the name.
// 0, or -1 with errno.
int rename_to_free_name(const std::string& name, const std::string& target) {
  const Folder_Hold alone(core::folder_of(target), LOCK_EX);
  struct stat taken {};
  if (::lstat(target.c_str(), &taken) == 0) {
    errno = EEXIST;
    return -1;
  }
  if (errno != ENOENT) return -1;
  return ::rename(name.c_str(), target.c_str());
}

// Opens a file that a killed save may have left, to learn whether a save
// still holds it; -1 when it cannot be opened. Its owner may have left it
// for writing only.
int open_to_look(int folder, const std::string& name) {
  for (const int access : {O_RDONLY, O_WRONLY}) {
    const int fd = ::openat(folder, name.c_str(), access | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd >= 0 || errno != EACCES) return fd;
  }
  return -1;
}

}  // namespace

int make_temporary(const std::string& folder, const std::string& real_path, mode_t mode, const SaveSeams& seams,
                   std::string& name, FileError& error) {
  name.clear();
  int fd = -1;
  // A file of no name can be given one only by a link.
  if (!seams.without_unnamed_files && !seams.without_hard_links) {
    fd = ::open(folder.empty() ? "." : folder.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, mode);
    // Without /proc the file could never be given a name.
    if (fd >= 0 && ::access(name_in_proc(fd).c_str(), F_OK) != 0) {
      ::close(fd);
      fd = -1;
      errno = EOPNOTSUPP;
    }
    if (fd < 0 && errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) {
      error = from_errno(errno);
      return -1;
    }
  }
  // Locked while the save runs, and let go by the system whatever ends it. A
  // file system without locks leaves the file to be cleared by nobody.
  if (fd >= 0) {
    if (lock_new_file(fd)) {
      error = FileError::None;
      return fd;
    }
    error = from_errno(errno);
    ::close(fd);
    return -1;
  }
  const Folder_Hold hold(folder, LOCK_SH);
  fd = with_unique_name(folder, real_path, name, [mode](const std::string& path) {
    return ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
  });
  if (fd >= 0 && lock_new_file(fd)) {
    error = FileError::None;
    return fd;
  }
  error = from_errno(errno);
  if (fd >= 0) {
    ::close(fd);
    ::unlink(name.c_str());
  }
  name.clear();
  return -1;
}

FileError name_temporary(int fd, const std::string& folder, const std::string& real_path, std::string& name) {
  const std::string unnamed = name_in_proc(fd);
  if (with_unique_name(folder, real_path, name, [&unnamed](const std::string& path) {
        return ::linkat(AT_FDCWD, unnamed.c_str(), AT_FDCWD, path.c_str(), AT_SYMLINK_FOLLOW);
      }) == 0)
    return FileError::None;
  const int err = errno;
  name.clear();
  return from_errno(err);
}

FileError give_new_name(int fd, std::string& name, const std::string& target, const SaveSeams& seams) {
  if (name.empty()) {
    return ::linkat(AT_FDCWD, name_in_proc(fd).c_str(), AT_FDCWD, target.c_str(), AT_SYMLINK_FOLLOW) == 0
               ? FileError::None
               : from_errno(errno);
  }
  int moved = -1;
  if (seams.without_rename_flags)
    errno = EINVAL;
  else
    moved = ::renameat2(AT_FDCWD, name.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE);
  // A file system that cannot rename without replacing links the new name
  // instead, which fails just the same when the name is taken.
  if (moved != 0 && (errno == EINVAL || errno == ENOSYS)) {
    if (seams.without_hard_links)
      errno = EPERM;
    else
      moved = ::link(name.c_str(), target.c_str());
    if (moved == 0) {
      ::unlink(name.c_str());
    } else if (errno == EPERM || errno == EOPNOTSUPP || errno == ENOSYS) {
      moved = rename_to_free_name(name, target);
    }
  }
  if (moved != 0) return from_errno(errno);
  name.clear();
  return FileError::None;
}

void remove_temporary(std::string& name) {
  if (!name.empty()) ::unlink(name.c_str());
  name.clear();
}

void clear_temporaries(const std::string& folder) {
  // Most folders hold none: they are looked at as they are named, and only
  // one that holds some is reached again with no link on the way.
  std::vector<std::string> left;
  if (DIR* entries = ::opendir(folder.c_str())) {
    while (const dirent* entry = ::readdir(entries))
      if (is_temporary_name(entry->d_name)) left.push_back(entry->d_name);
    ::closedir(entries);
  }
  if (left.empty()) return;
  const int at = open_folder_without_links(folder);
  if (at < 0) return;
  struct stat of_folder {};
  // Alone in the folder, so that no temporary file is taken before its lock:
  // a save holds the folder while it makes and locks one.
  if (::flock(at, LOCK_EX | LOCK_NB) != 0 || ::fstat(at, &of_folder) != 0) {
    ::close(at);
    return;
  }
  const uid_t user = ::geteuid();
  for (const std::string& name : left) {
    struct stat named {}, opened {};
    // Only a plain file is opened: opening a device may act on it. Where
    // only a file's owner may remove it, root too takes only its own.
    if (::fstatat(at, name.c_str(), &named, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(named.st_mode) ||
        ((of_folder.st_mode & S_ISVTX) && named.st_uid != user))
      continue;
    const int fd = open_to_look(at, name);
    if (fd < 0) continue;
    // A running save holds its file locked; a killed one's lock went with it.
    if (::fstat(fd, &opened) == 0 && same_file(named, opened) && ::flock(fd, LOCK_EX | LOCK_NB) == 0 &&
        ::fstatat(at, name.c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0 && same_file(named, opened))
      ::unlinkat(at, name.c_str(), 0);
    ::close(fd);
  }
  ::close(at);
}

}  // namespace disk
