/*
 * Opens only regular files, mapping system errors to FileError values, and moves bytes with
 * positioned reads and writes that retry on interruption. Copying writes each piece read at the
 * same offset in the target, optionally adding it to a sum; sync_folder makes a folder's entries
 * durable.
 */
#include "forms/plain_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace forms {

// ENOTDIR means a part of the path is no folder, so it reads as PathNotFound; a full disk or an
// I/O error reads as WriteFailed.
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
  // The path may name another file by now than the one stat saw, so the open descriptor is judged
  // again; only a regular file gets O_NONBLOCK cleared, so its reads and writes block as usual.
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

std::optional<off_t> read_pieces(int fd, const std::function<bool(std::string_view piece, off_t at)>& take) {
  constexpr std::size_t kChunk = 65536;
  std::string piece(kChunk, '\0');
  off_t at = 0;
  for (;;) {
    const ssize_t got = ::pread(fd, piece.data(), piece.size(), at);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return std::nullopt;
    // A zero-byte read ends the file, and the offset reached is then the byte count; a take that
    // refuses a piece fails the whole read.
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

FileError sync_folder(const std::string& folder, int fd_in_it) {
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  // A folder that cannot be opened for lack of permission is made durable by syncing the whole
  // file system that holds the given file instead.
  if (fd < 0) return errno == EACCES && ::syncfs(fd_in_it) == 0 ? FileError::None : FileError::WriteFailed;
  const bool synced = ::fsync(fd) == 0;
  ::close(fd);
  return synced ? FileError::None : FileError::WriteFailed;
}

}  // namespace forms
