#include "forms/file_save.h"

#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>

#include "core/line_text.h"
#include "forms/file_attributes.h"
#include "forms/plain_file.h"

namespace forms {

namespace {

std::string folder_of_file(const std::string& path) {
  const std::string folder = core::folder_of(path);
  return folder.empty() ? "." : folder;
}

// The name under which the kernel lets a process link a file of no name
// into a folder.
std::string name_in_proc(int fd) { return "/proc/self/fd/" + std::to_string(fd); }

// Gives `make` a name of its own in `folder`, ".qd" and six random
// characters (short, so that it fits in a folder beside a name as long as
// the file system takes), until one is not taken; what `make` returned
// (negative with errno when it failed).
template <class Make>
int with_unique_name(const std::string& folder, std::string& name, Make make) {
  static constexpr char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  for (int tries = 0; tries < 100; ++tries) {
    unsigned char random[6];
    if (::getrandom(random, sizeof random, 0) != static_cast<ssize_t>(sizeof random)) return -1;
    name = core::join_path(folder, ".qd");
    for (const unsigned char r : random) name += kLetters[r % (sizeof kLetters - 1)];
    const int made = make(name);
    if (made >= 0 || errno != EEXIST) return made;
  }
  return -1;
}

}  // namespace

std::unique_ptr<FileSave> FileSave::begin(const std::string& disk_path, const SaveSeams& seams, FileError& error) {
  std::unique_ptr<FileSave> save(new FileSave(disk_path, seams));
  struct stat st;
  save->old_ = open_plain_file(disk_path, O_RDWR, error, st);
  if (save->old_ < 0 && error != FileError::FileNotFound) return nullptr;
  // A new file is what the system makes of any program's new file; one that
  // replaces another is first for the process alone, then what the old was.
  const bool replacing = save->old_ >= 0;
  // A file of other names (hard links) too is written into, so that every
  // name shows the new bytes.
  error = !replacing || st.st_nlink == 1 ? save->start_new_file(replacing ? 0600 : 0666) : FileError::AccessDenied;
  // A folder that takes no new file may still let the file be written.
  if (replacing && error == FileError::AccessDenied) error = save->start_in_place();
  if (error != FileError::None) return nullptr;
  return save;
}

FileError FileSave::start_new_file(mode_t mode) {
  const std::string folder = folder_of_file(path_);
  int fd = -1;
  if (!seams_.without_unnamed_files) {
    fd = ::open(folder.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, mode);
    // Without /proc the file could never be given a name.
    if (fd >= 0 && ::access(name_in_proc(fd).c_str(), F_OK) != 0) {
      ::close(fd);
      fd = -1;
      errno = EOPNOTSUPP;
    }
    if (fd < 0 && errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) return from_errno(errno);
  }
  if (fd < 0) {
    fd = with_unique_name(folder, temp_, [mode](const std::string& name) {
      return ::open(name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    });
    if (fd < 0) {
      temp_.clear();
      return from_errno(errno);
    }
  }
  if (old_ >= 0 && !give_what_it_is(old_, fd)) {
    ::close(fd);
    remove_temp();
    return FileError::AccessDenied;
  }
  stream_ = ::fdopen(fd, "wb");
  if (stream_) return FileError::None;
  ::close(fd);
  remove_temp();
  return FileError::Other;
}

FileError FileSave::start_in_place() {
  char* real_path = ::realpath(path_.c_str(), nullptr);
  if (!real_path) return from_errno(errno);
  FileError error = FileError::None;
  kept_ = SaveCopy::keep(old_, real_path, error);
  std::free(real_path);
  if (!kept_) return error;
  reached(SaveStep::OldBytesKept);
  // The stream writes through a descriptor of its own, so that closing it
  // flushes whatever it still holds before the old bytes could go back.
  const int fd = ::fcntl(old_, F_DUPFD_CLOEXEC, 0);
  // Opening a stream never truncates its file: the old bytes stay until
  // the new ones are written over them.
  if (fd >= 0 && (stream_ = ::fdopen(fd, "wb"))) return FileError::None;
  error = fd < 0 ? from_errno(errno) : FileError::Other;
  if (fd >= 0) ::close(fd);
  kept_->remove();
  kept_.reset();
  return error;
}

FileSave::~FileSave() {
  if (stream_) finish(FileError::WriteFailed);
  if (old_ >= 0) ::close(old_);
}

void FileSave::remove_temp() {
  if (!temp_.empty()) ::unlink(temp_.c_str());
  temp_.clear();
}

void FileSave::reached(SaveStep step) const {
  if (seams_.at_step) seams_.at_step(step);
}

FileError FileSave::finish(FileError failed) {
  FileError error = failed;
  if ((std::fflush(stream_) != 0 || std::ferror(stream_)) && error == FileError::None) error = FileError::WriteFailed;
  if (error == FileError::None) reached(SaveStep::NewBytesWritten);
  error = kept_ ? finish_in_place(error) : finish_new_file(error);
  if (old_ >= 0) ::close(old_);
  old_ = -1;
  return error;
}

FileError FileSave::finish_new_file(FileError error) {
  const int fd = ::fileno(stream_);
  // Writing into a file may clear its set-id bits and capabilities: the new
  // file is given them once more.
  if (error == FileError::None && old_ >= 0 && !give_what_it_is(old_, fd)) error = FileError::AccessDenied;
  if (error == FileError::None && ::fsync(fd) != 0) error = FileError::WriteFailed;
  if (error == FileError::None) reached(SaveStep::NewBytesSynced);
  if (error == FileError::None) error = put_in_place(fd);
  if (error == FileError::None) error = sync_folder(folder_of_file(path_), fd);
  remove_temp();
  // Written and synced, or thrown away: closing loses nothing either way.
  std::fclose(stream_);
  stream_ = nullptr;
  return error;
}

FileError FileSave::put_in_place(int fd) {
  const bool replacing = old_ >= 0;
  if (temp_.empty()) {
    const std::string unnamed = name_in_proc(fd);
    if (!replacing) {
      // A file that appeared under the name meanwhile is never written over.
      return ::linkat(AT_FDCWD, unnamed.c_str(), AT_FDCWD, path_.c_str(), AT_SYMLINK_FOLLOW) == 0
                 ? FileError::None
                 : from_errno(errno);
    }
    // No link goes over another file: the new one gets a name of its own
    // only to be renamed over the old at once.
    if (with_unique_name(folder_of_file(path_), temp_, [&unnamed](const std::string& name) {
          return ::linkat(AT_FDCWD, unnamed.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW);
        }) != 0) {
      temp_.clear();
      return from_errno(errno);
    }
  }
  const int moved = replacing ? ::rename(temp_.c_str(), path_.c_str())
                              : ::renameat2(AT_FDCWD, temp_.c_str(), AT_FDCWD, path_.c_str(), RENAME_NOREPLACE);
  if (moved == 0) {
    temp_.clear();
    return FileError::None;
  }
  // A file system that cannot rename without replacing links the new name
  // instead, which fails just the same when the name is taken.
  if (replacing || errno != EINVAL || ::link(temp_.c_str(), path_.c_str()) != 0) return from_errno(errno);
  return FileError::None;
}

FileError FileSave::finish_in_place(FileError error) {
  const off_t length = ::ftello(stream_);
  if (std::fclose(stream_) != 0 && error == FileError::None) error = FileError::WriteFailed;
  stream_ = nullptr;
  if (error == FileError::None && (length < 0 || ::ftruncate(old_, length) != 0 || ::fsync(old_) != 0))
    error = FileError::WriteFailed;
  if (error == FileError::None) error = sync_folder(folder_of_file(path_), old_);
  if (error == FileError::None) {
    reached(SaveStep::NewBytesSynced);
    kept_->remove();
  } else if (kept_->put_back(old_)) {
    // The old bytes are back over whatever the new ones left; the failure
    // is reported all the same. Bytes that could not go back stay in the
    // copy, for the next open to tell of.
    kept_->remove();
  }
  kept_.reset();
  return error;
}

}  // namespace forms
