#include "forms/plain_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace forms {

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
  if (::fstat(fd, &status) != 0) {
    error = from_errno(errno);
  } else if ((error = refusal_of(status)) == FileError::None &&
             ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0) {
    error = from_errno(errno);
  }
  if (error == FileError::None) return fd;
  ::close(fd);
  return -1;
}

}  // namespace forms
