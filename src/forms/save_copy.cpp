#include "forms/save_copy.h"

#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "core/line_text.h"
#include "forms/plain_file.h"

namespace forms {

namespace {

// The longest part of a file's name kept in a copy's name in the state
// folder: with "~", the hash and a number it stays within the 255 bytes a
// name may have.
constexpr std::size_t kName_Kept = 200;

bool absolute(const char* path) { return path && path[0] == '/'; }

// The folder that holds the program's state, as the desktop's conventions
// place it; nullopt without a home folder.
std::optional<std::string> state_home() {
  if (const char* state = std::getenv("XDG_STATE_HOME"); absolute(state)) return std::string(state);
  const char* home = std::getenv("HOME");
  if (!absolute(home)) {
    const passwd* user = ::getpwuid(::geteuid());
    home = user ? user->pw_dir : nullptr;
  }
  if (!absolute(home)) return std::nullopt;
  return core::join_path(home, ".local/state");
}

// A 64-bit FNV-1a hash, so that the same path gives the same name in every
// build and run of the program.
std::string path_hash(const std::string& path) {
  std::uint64_t hash = 14695981039346656037ull;
  for (const char c : path) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 1099511628211ull;
  }
  char hex[17];
  std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(hash));
  return hex;
}

// The name a copy of the file takes in the state folder, before any number.
std::string state_name(const std::string& real_path) {
  std::string name = core::file_name_of(real_path);
  if (name.size() > kName_Kept) {
    name.resize(kName_Kept);
    // Cut between characters, so that the name shows as the file's does.
    while (!name.empty() && (static_cast<unsigned char>(name.back()) & 0xC0) == 0x80) name.pop_back();
    if (!name.empty() && static_cast<unsigned char>(name.back()) >= 0xC0) name.pop_back();
  }
  return name + "~" + path_hash(real_path);
}

// The mark of a copy: the real path of its file; nullopt without one.
std::optional<std::string> mark_of(const std::string& path) {
  std::string value(PATH_MAX, '\0');
  const ssize_t got = ::lgetxattr(path.c_str(), Unfinished_Save_Mark, value.data(), value.size());
  if (got < 0) return std::nullopt;
  value.resize(static_cast<std::size_t>(got));
  return value;
}

bool plain_file_at(const std::string& path) {
  struct stat st;
  return ::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// Creates each missing folder down to `folder`, for the user alone, as the
// desktop's conventions want the state folder.
bool make_folders(const std::string& folder) {
  for (std::size_t at = folder.find('/', 1);; at = folder.find('/', at + 1)) {
    const std::string part = folder.substr(0, at);
    if (::mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) return false;
    if (at == std::string::npos) break;
  }
  struct stat st;
  return ::stat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// The old bytes into the new copy `fd` in `folder`, and both synced, so
// that the copy outlives a crash of the system too.
FileError fill(int fd, int file, const struct stat& of_file, const std::string& folder) {
  // The file's owner can read the copy; where the process may not give it
  // away, it stays the saver's, who could read the file.
  if (::fchown(fd, of_file.st_uid, of_file.st_gid) != 0 && errno != EPERM) return from_errno(errno);
  if (!copy_file_bytes(file, fd) || ::fsync(fd) != 0) return FileError::WriteFailed;
  return sync_folder(folder, fd);
}

}  // namespace

std::optional<std::string> Save_Copy_Folder() {
  const std::optional<std::string> home = state_home();
  if (!home) return std::nullopt;
  return core::join_path(*home, "quandor");
}

std::unique_ptr<SaveCopy> SaveCopy::keep(int file, const std::string& real_path, FileError& error) {
  struct stat st;
  if (::fstat(file, &st) != 0) {
    error = from_errno(errno);
    return nullptr;
  }
  // Nobody the file keeps out may read its old bytes.
  const mode_t mode = st.st_mode & 0600;
  constexpr int kNew = O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;
  const std::string beside = real_path + "~";
  if (const int fd = ::open(beside.c_str(), kNew, mode); fd >= 0) {
    if (::fsetxattr(fd, Unfinished_Save_Mark, real_path.data(), real_path.size(), XATTR_CREATE) == 0 &&
        fill(fd, file, st, core::folder_of(real_path)) == FileError::None)
      return std::unique_ptr<SaveCopy>(new SaveCopy(fd, beside));
    ::close(fd);
    ::unlink(beside.c_str());
  }
  const std::optional<std::string> folder = Save_Copy_Folder();
  if (!folder || !make_folders(*folder)) {
    error = folder ? from_errno(errno) : FileError::PathNotFound;
    return nullptr;
  }
  const std::string name = core::join_path(*folder, state_name(real_path));
  for (int n = 1;; ++n) {
    const std::string path = n == 1 ? name : name + "-" + std::to_string(n);
    const int fd = ::open(path.c_str(), kNew, mode);
    if (fd < 0 && errno == EEXIST && n < 1000) continue;
    if (fd < 0) {
      error = from_errno(errno);
      return nullptr;
    }
    // The name already tells whose copy it is; the mark only confirms it.
    ::fsetxattr(fd, Unfinished_Save_Mark, real_path.data(), real_path.size(), XATTR_CREATE);
    error = fill(fd, file, st, *folder);
    if (error == FileError::None) return std::unique_ptr<SaveCopy>(new SaveCopy(fd, path));
    ::close(fd);
    ::unlink(path.c_str());
    return nullptr;
  }
}

SaveCopy::~SaveCopy() {
  if (fd_ >= 0) ::close(fd_);
}

bool SaveCopy::put_back(int file) const {
  const std::optional<off_t> size = copy_file_bytes(fd_, file);
  return size && ::ftruncate(file, *size) == 0 && ::fsync(file) == 0;
}

void SaveCopy::remove() {
  // Only while the name is still this copy: in a folder others may write,
  // it may have been moved away and the name given to another file.
  struct stat named, open;
  if (::lstat(path_.c_str(), &named) == 0 && ::fstat(fd_, &open) == 0 && named.st_dev == open.st_dev &&
      named.st_ino == open.st_ino && ::unlink(path_.c_str()) == 0) {
    // A crash of the system must not bring the copy back with a word of an
    // unfinished save.
    sync_folder(core::folder_of(path_), fd_);
  }
  ::close(fd_);
  fd_ = -1;
}

std::optional<std::string> unfinished_save_copy(const std::string& disk_path) {
  char* resolved = ::realpath(disk_path.c_str(), nullptr);
  if (!resolved) return std::nullopt;
  const std::string real_path = resolved;
  std::free(resolved);
  const std::string beside = real_path + "~";
  if (plain_file_at(beside) && mark_of(beside) == real_path) return beside;
  const std::optional<std::string> folder = Save_Copy_Folder();
  if (!folder) return std::nullopt;
  DIR* entries = ::opendir(folder->c_str());
  if (!entries) return std::nullopt;
  const std::string name = state_name(real_path);
  std::optional<std::string> found;
  while (const dirent* entry = ::readdir(entries)) {
    const std::string_view entry_name = entry->d_name;
    if (entry_name.substr(0, name.size()) != name) continue;
    const std::string_view number = entry_name.substr(name.size());
    if (!number.empty() && (number.size() < 2 || number[0] != '-' ||
                            number.find_first_not_of("0123456789", 1) != std::string_view::npos))
      continue;
    const std::string path = core::join_path(*folder, entry_name);
    const std::optional<std::string> mark = mark_of(path);
    if (plain_file_at(path) && (!mark || *mark == real_path)) {
      found = path;
      break;
    }
  }
  ::closedir(entries);
  return found;
}

}  // namespace forms
