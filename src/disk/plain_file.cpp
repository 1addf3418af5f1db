#include "disk/plain_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>

namespace disk {

FileError from_errno(int err) {
  switch (err) {
    case ENOENT: return FileError::FileNotFound;
    case ENOTDIR: return FileError::PathNotFound;
    case EACCES:
    case EPERM:
    case EROFS: return FileError::AccessDenied;
    case EISDIR: return FileError::IsFolder;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
    case EIO: return FileError::WriteFailed;
    default: return FileError::Other;
  }
}

namespace {

FileError refusal_of(const struct stat& st) {
  if (S_ISREG(st.st_mode)) return FileError::None;
  return S_ISDIR(st.st_mode) ? FileError::IsFolder : FileError::AccessDenied;
}

}  // namespace

int open_plain_file(const std::string& disk_path, int flags, FileError& error, struct stat& status) {
  if (::stat(disk_path.c_str(), &status) != 0) {
    error = from_errno(errno);
    return -1;
  }
  // Opening a device may act on it (a terminal, a tape): it is judged first.
  if ((error = refusal_of(status)) != FileError::None) return -1;
  // O_NONBLOCK makes the open of a pipe put there since return at once.
  const int fd = ::open(disk_path.c_str(), flags | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    error = from_errno(errno);
    return -1;
  }
  int status_flags = -1;
  if (::fstat(fd, &status) != 0) {
    error = from_errno(errno);
  } else if ((error = refusal_of(status)) == FileError::None &&
             // Flags not read are not guessed: a guess could turn writes at
             // an offset into writes at the end.
             ((status_flags = ::fcntl(fd, F_GETFL)) == -1 || ::fcntl(fd, F_SETFL, status_flags & ~O_NONBLOCK) != 0)) {
    error = from_errno(errno);
  }
  if (error == FileError::None) return fd;
  ::close(fd);
  return -1;
}

std::optional<off_t> read_pieces(int fd, const std::function<bool(std::string_view piece, off_t at)>& take) {
  constexpr std::size_t kChunk = 65536;
  std::string piece(kChunk, '\0');
  off_t at = 0;
  for (;;) {
    const ssize_t got = ::pread(fd, piece.data(), piece.size(), at);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return std::nullopt;
    if (got == 0) return at;
    if (!take(std::string_view(piece.data(), static_cast<std::size_t>(got)), at)) return std::nullopt;
    at += got;
  }
}

bool write_at(int fd, std::string_view bytes, off_t at) {
  for (std::size_t put = 0; put < bytes.size();) {
    const ssize_t wrote = ::pwrite(fd, bytes.data() + put, bytes.size() - put, at + static_cast<off_t>(put));
    if (wrote < 0 && errno == EINTR) continue;
    if (wrote <= 0) return false;
    put += static_cast<std::size_t>(wrote);
  }
  return true;
}

std::optional<off_t> copy_file_bytes(int from, int to, core::Byte_Sum* sum) {
  return read_pieces(from, [to, sum](std::string_view piece, off_t at) {
    if (sum) sum->add(piece);
    return write_at(to, piece, at);
  });
}

int open_folder_without_links(const std::string& folder) {
  if (folder.empty() || folder.front() != '/') {
    errno = EINVAL;
    return -1;
  }
  int at = ::open("/", O_PATH | O_DIRECTORY | O_CLOEXEC);
  for (std::size_t begin = 1; at >= 0 && begin < folder.size();) {
    std::size_t end = folder.find('/', begin);
    if (end == std::string::npos) end = folder.size();
    const std::string name = folder.substr(begin, end - begin);
    begin = end + 1;
    if (name.empty()) continue;
    if (name == "." || name == "..") {
      ::close(at);
      errno = EINVAL;
      return -1;
    }
    const int flags = O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;
    int next = -1;
    // The last folder for reading where it may be read.
    if (begin >= folder.size()) next = ::openat(at, name.c_str(), O_RDONLY | flags);
    if (next < 0 && (begin < folder.size() || errno == EACCES)) next = ::openat(at, name.c_str(), O_PATH | flags);
    const int err = errno;
    ::close(at);
    at = next;
    errno = err;
  }
  if (at >= 0 && folder == "/") {
    ::close(at);
    at = ::open("/", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  }
  return at;
}

FileError sync_open_folder(int folder, int fd_in_it) {
  if (::fsync(folder) == 0) return FileError::None;
  // A folder opened only to reach what is in it cannot be synced alone, and
  // one whose sync failed may yet be synced with its whole file system.
  return ::syncfs(fd_in_it) == 0 ? FileError::None : FileError::WriteFailed;
}

namespace {

struct flock whole_file(short type) {
  struct flock lock {};
  lock.l_type = type;
  lock.l_whence = SEEK_SET;
  return lock;
}

}  // namespace

bool no_locks_here(int err) { return err == ENOLCK || err == EINVAL || err == EOPNOTSUPP || err == ENOSYS; }

bool wait_a_step(int& waited_ms) {
  constexpr int kStep_Ms = 10;
  if (waited_ms >= Longest_Save_Wait_Ms) return false;
  const timespec step{0, kStep_Ms * 1000000L};
  ::nanosleep(&step, nullptr);
  waited_ms += kStep_Ms;
  return true;
}

FileError lock_for_save(int fd) {
  for (int waited = 0;;) {
    struct flock lock = whole_file(F_WRLCK);
    if (::fcntl(fd, F_OFD_SETLK, &lock) == 0 || no_locks_here(errno)) return FileError::None;
    if ((errno != EAGAIN && errno != EACCES && errno != EINTR) || !wait_a_step(waited)) return FileError::Other;
  }
}

bool hold_against_saves(int fd) {
  struct flock lock = whole_file(F_RDLCK);
  return ::fcntl(fd, F_OFD_SETLK, &lock) == 0 || no_locks_here(errno);
}

FileError hold_for_reading(int fd) {
  for (int waited = 0;;) {
    struct flock lock = whole_file(F_RDLCK);
    if (::fcntl(fd, F_OFD_SETLK, &lock) == 0 || no_locks_here(errno)) return FileError::None;
    if (errno != EAGAIN && errno != EACCES && errno != EINTR) return FileError::Other;
    if (!wait_a_step(waited)) return FileError::BeingSaved;
  }
}

FileError sync_folder(const std::string& folder, int fd_in_it) {
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  bool synced = fd >= 0 && ::fsync(fd) == 0;
  if (fd >= 0) ::close(fd);
  // A folder the process may not read, or one that could not be opened or
  // synced, is synced with its whole file system: a name just given is
  // kept either way, and a save whose new bytes already have the file's
  // name is not called failed for a step that another road does as well.
  if (!synced) synced = ::syncfs(fd_in_it) == 0;
  return synced ? FileError::None : FileError::WriteFailed;
}

}  // namespace disk
