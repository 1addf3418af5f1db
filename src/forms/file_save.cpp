#include "forms/file_save.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <optional>

#include "core/line_text.h"
#include "forms/file_attributes.h"
#include "forms/plain_file.h"

namespace forms {

namespace {

constexpr std::size_t kChunk = 65536;

// The permissions a newly created file gets, as the process's umask gives them.
mode_t new_file_mode() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

std::string folder_of_file(const std::string& path) {
  const std::string folder = core::folder_of(path);
  return folder.empty() ? "." : folder;
}

// A new empty file beside `path`, for the process alone, named ".qd" and six
// characters of its own: short, so that it fits in a folder beside a name
// as long as the file system takes. -1 with errno when the folder takes no
// new file.
int new_file_beside(const std::string& path, std::string& name) {
  name = core::join_path(folder_of_file(path), ".qdXXXXXX");
  return ::mkostemp(name.data(), O_CLOEXEC);
}

// Copies every byte of `from` over the start of `to`; how many, or nullopt
// when a read or a write fails.
std::optional<off_t> copy_bytes(int from, int to) {
  std::string piece(kChunk, '\0');
  off_t at = 0;
  for (;;) {
    const ssize_t got = ::pread(from, piece.data(), piece.size(), at);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return std::nullopt;
    if (got == 0) return at;
    for (ssize_t put = 0; put < got;) {
      const ssize_t wrote = ::pwrite(to, piece.data() + put, static_cast<std::size_t>(got - put), at + put);
      if (wrote < 0 && errno == EINTR) continue;
      if (wrote <= 0) return std::nullopt;
      put += wrote;
    }
    at += got;
  }
}

}  // namespace

std::unique_ptr<FileSave> FileSave::begin(const std::string& disk_path, FileError& error) {
  std::unique_ptr<FileSave> save(new FileSave(disk_path));
  struct stat st;
  save->old_ = open_plain_file(disk_path, O_RDWR, error, st);
  if (save->old_ < 0 && error != FileError::FileNotFound) return nullptr;
  error = FileError::None;
  std::string temp;
  int fd = -1;
  if (save->old_ < 0) {
    fd = new_file_beside(disk_path, temp);
    if (fd >= 0 && ::fchmod(fd, new_file_mode()) != 0) {
      ::close(fd);
      ::unlink(temp.c_str());
      fd = -1;
    }
    if (fd < 0) {
      error = from_errno(errno);
      return nullptr;
    }
  } else {
    // A file of other names (hard links) too is written into, so that every
    // name shows the new bytes.
    if (st.st_nlink == 1) {
      fd = new_file_beside(disk_path, temp);
      // A folder that takes no new file may still let the file be written.
      if (fd < 0 && errno != EACCES && errno != EPERM) {
        error = from_errno(errno);
        return nullptr;
      }
      if (fd >= 0 && !give_what_it_is(save->old_, fd)) {
        ::close(fd);
        ::unlink(temp.c_str());
        fd = -1;
      }
    }
    if (fd < 0) {
      error = save->start_in_place();
      if (error != FileError::None) return nullptr;
      return save;
    }
  }
  save->stream_ = ::fdopen(fd, "wb");
  if (!save->stream_) {
    error = FileError::Other;
    ::close(fd);
    ::unlink(temp.c_str());
    return nullptr;
  }
  save->temp_ = std::move(temp);
  return save;
}

FileError FileSave::start_in_place() {
  // The old bytes are kept in a file of no name in the system's temporary
  // folder: it holds a file of any size, where memory might not; no other
  // user can open it; the system removes it however the program ends; and
  // the file's own folder may take no new file.
  kept_ = std::tmpfile();
  if (!kept_) return from_errno(errno);
  if (!copy_bytes(old_, ::fileno(kept_))) return FileError::WriteFailed;
  // The stream writes through a descriptor of its own, so that closing it
  // flushes whatever it still holds before the old bytes could go back.
  const int fd = ::fcntl(old_, F_DUPFD_CLOEXEC, 0);
  if (fd < 0) return from_errno(errno);
  // Opening a stream never truncates its file: the old bytes stay until
  // the new ones are written over them.
  stream_ = ::fdopen(fd, "wb");
  if (!stream_) {
    ::close(fd);
    return FileError::Other;
  }
  return FileError::None;
}

FileSave::~FileSave() {
  if (stream_) finish(FileError::WriteFailed);
  if (old_ >= 0) ::close(old_);
  if (kept_) std::fclose(kept_);
}

FileError FileSave::finish(FileError failed) {
  FileError error = failed;
  if ((std::fflush(stream_) != 0 || std::ferror(stream_)) && error == FileError::None) error = FileError::WriteFailed;
  error = kept_ ? finish_in_place(error) : finish_replacing(error);
  if (old_ >= 0) ::close(old_);
  old_ = -1;
  if (kept_) std::fclose(kept_);
  kept_ = nullptr;
  return error;
}

FileError FileSave::finish_replacing(FileError error) {
  const int fd = ::fileno(stream_);
  // Writing into a file may clear its set-id bits and capabilities: the new
  // file is given them once more.
  if (error == FileError::None && old_ >= 0 && !give_what_it_is(old_, fd)) error = FileError::AccessDenied;
  if (error == FileError::None && ::fsync(fd) != 0) error = FileError::WriteFailed;
  if (error == FileError::None && ::rename(temp_.c_str(), path_.c_str()) != 0) error = from_errno(errno);
  if (error == FileError::None)
    error = sync_folder(fd);
  else
    ::unlink(temp_.c_str());
  // Written and synced, or thrown away: closing loses nothing either way.
  std::fclose(stream_);
  stream_ = nullptr;
  return error;
}

FileError FileSave::finish_in_place(FileError error) {
  const off_t length = ::ftello(stream_);
  if (std::fclose(stream_) != 0 && error == FileError::None) error = FileError::WriteFailed;
  stream_ = nullptr;
  if (error == FileError::None && (length < 0 || ::ftruncate(old_, length) != 0 || ::fsync(old_) != 0))
    error = FileError::WriteFailed;
  if (error == FileError::None) return sync_folder(old_);
  // The old bytes back over whatever the new ones left; the failure is
  // reported all the same.
  if (const std::optional<off_t> size = copy_bytes(::fileno(kept_), old_)) ::ftruncate(old_, *size);
  ::fsync(old_);
  return error;
}

FileError FileSave::sync_folder(int fd_in_it) const {
  const int folder = ::open(folder_of_file(path_).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder < 0) {
    // A folder the process may not read cannot be opened to be synced: the
    // file system it is on is synced whole instead.
    return errno == EACCES && ::syncfs(fd_in_it) == 0 ? FileError::None : FileError::WriteFailed;
  }
  const bool synced = ::fsync(folder) == 0;
  ::close(folder);
  return synced ? FileError::None : FileError::WriteFailed;
}

}  // namespace forms
