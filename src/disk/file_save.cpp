#include "disk/file_save.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "core/line_text.h"
#include "disk/file_attributes.h"
#include "disk/plain_file.h"
#include "disk/save_copy.h"
#include "disk/save_temporary.h"

namespace disk {

namespace {

std::string folder_of_file(const std::string& path) {
  const std::string folder = core::folder_of(path);
  return folder.empty() ? "." : folder;
}

// The path with no link in its folders; as given when the folder cannot be
// resolved.
std::string real_path_of(const std::string& path) {
  char* folder = ::realpath(folder_of_file(path).c_str(), nullptr);
  if (!folder) return path;
  const std::string real = core::join_path(folder, core::file_name_of(path));
  std::free(folder);
  return real;
}

// Every byte of the open file; nullopt when it cannot be read.
std::optional<std::string> read_all(int fd) {
  std::string bytes;
  if (!read_pieces(fd, [&bytes](std::string_view piece, off_t) {
        bytes.append(piece);
        return true;
      }))
    return std::nullopt;
  return bytes;
}

}  // namespace

FileSave::FileSave(std::string path, const SaveSeams& seams, EarlierCopy earlier_copy)
    : path_(std::move(path)),
      real_path_(real_path_of(path_)),
      folder_(folder_of_file(path_)),
      seams_(seams),
      earlier_copy_(earlier_copy) {}

std::unique_ptr<FileSave> FileSave::begin(const std::string& disk_path, const SaveSeams& seams, EarlierCopy earlier,
                                          FileError& error) {
  std::unique_ptr<FileSave> save(new FileSave(disk_path, seams, earlier));
  struct stat st;
  error = save->open_old_file(st);
  if (error != FileError::None && error != FileError::FileNotFound) return nullptr;
  // A new file is what the system makes of any program's new file; one that
  // replaces another is first for the process alone, then what the old was.
  const bool replacing = save->old_ >= 0;
  error = FileError::None;
  // What killed saves left goes first.
  clear_save_leftovers(save->real_path_);
  // A file whose earlier saves cannot be judged is not saved blind.
  if (replacing) save->earlier_ = settle_earlier_saves(save->old_, save->real_path_, error, earlier);
  if (error != FileError::None) return nullptr;
  // A file of other names (hard links) too is written into, so that every
  // name shows the new bytes.
  error = !replacing || st.st_nlink == 1 ? save->start_new_file(replacing ? 0600 : 0666) : FileError::AccessDenied;
  // A folder that takes no new file may still let the file be written.
  if (replacing && error == FileError::AccessDenied) error = save->start_in_place();
  if (error != FileError::None) return nullptr;
  return save;
}

FileError FileSave::open_old_file(struct stat& st) {
  // Another program's save of the file is waited for; one that replaced the
  // file meanwhile leaves a new file to be opened.
  for (int tries = 0; tries < 3; ++tries) {
    FileError error = FileError::None;
    old_ = open_plain_file(path_, O_RDWR, error, st);
    if (old_ < 0) return error;
    error = lock_for_save(old_);
    struct stat now {};
    if (error == FileError::None && ::stat(path_.c_str(), &now) == 0 && same_file(now, st)) return FileError::None;
    ::close(old_);
    old_ = -1;
    if (error != FileError::None) return error;
  }
  return FileError::Other;
}

FileError FileSave::start_new_file(mode_t mode) {
  FileError error = FileError::None;
  const int fd = make_temporary(folder_, real_path_, mode, seams_, temp_, error);
  if (fd < 0) return error;
  if (old_ >= 0 && !give_what_it_is(old_, fd)) {
    ::close(fd);
    remove_temporary(temp_);
    return FileError::AccessDenied;
  }
  stream_ = ::fdopen(fd, "wb");
  if (stream_) return FileError::None;
  ::close(fd);
  remove_temporary(temp_);
  return FileError::Other;
}

FileError FileSave::start_in_place() {
  stream_ = ::open_memstream(&gathered_, &gathered_size_);
  if (!stream_) return FileError::Other;
  in_place_ = true;
  return FileError::None;
}

FileSave::~FileSave() {
  if (stream_) finish(FileError::WriteFailed);
  if (old_ >= 0) ::close(old_);
}

void FileSave::reached(SaveStep step) const {
  if (seams_.at_step) seams_.at_step(step);
}

FileError FileSave::finish(FileError failed) {
  FileError error = failed;
  if ((std::fflush(stream_) != 0 || std::ferror(stream_)) && error == FileError::None) error = FileError::WriteFailed;
  error = in_place_ ? finish_in_place(error) : finish_new_file(error);
  if (old_ >= 0) ::close(old_);
  old_ = -1;
  return error;
}

FileError FileSave::finish_new_file(FileError error) {
  const int fd = ::fileno(stream_);
  if (error == FileError::None) reached(SaveStep::NewBytesWritten);
  // Writing into a file may clear its set-id bits and capabilities: the new
  // file is given them once more.
  if (error == FileError::None && old_ >= 0 && !give_what_it_is(old_, fd)) error = FileError::AccessDenied;
  if (error == FileError::None && ::fsync(fd) != 0) error = FileError::WriteFailed;
  if (error == FileError::None) reached(SaveStep::NewBytesSynced);
  if (error == FileError::None) error = put_in_place(fd);
  // From here the new bytes, synced, have the file's name, and the old ones
  // none: a failing sync of the name is told as what it is, a save done on
  // a disk that reported an error, never as a save that did not happen.
  if (error == FileError::None && sync_folder(folder_, fd) != FileError::None) error = FileError::SavedDiskError;
  // The file is whole: a copy of it torn before is a plain file from now on,
  // or gone.
  if (saved(error) && earlier_) end_earlier_save(old_, *earlier_, earlier_copy_);
  remove_temporary(temp_);
  // Written and synced, or thrown away: closing loses nothing either way.
  std::fclose(stream_);
  stream_ = nullptr;
  return error;
}

FileError FileSave::put_in_place(int fd) {
  if (old_ < 0) return give_new_name(fd, temp_, path_, seams_);
  // No link goes over another file: the new one gets a name of its own
  // only to be renamed over the old at once.
  if (temp_.empty())
    if (const FileError error = name_temporary(fd, folder_, real_path_, temp_); error != FileError::None) return error;
  if (::rename(temp_.c_str(), path_.c_str()) != 0) return from_errno(errno);
  temp_.clear();
  return FileError::None;
}

FileError FileSave::finish_in_place(FileError error) {
  // Closing the gathering stream leaves its bytes in gathered_.
  if (std::fclose(stream_) != 0 && error == FileError::None) error = FileError::WriteFailed;
  stream_ = nullptr;
  if (error == FileError::None) error = write_in_place(std::string_view(gathered_, gathered_size_));
  std::free(gathered_);
  gathered_ = nullptr;
  gathered_size_ = 0;
  return error;
}

FileError FileSave::write_in_place(std::string_view bytes) {
  const core::Byte_Count_And_Sum new_bytes{bytes.size(), core::Byte_Sum().add(bytes).value()};
  std::unique_ptr<SaveCopy> kept;
  // The bytes of a torn file, put back should this save fail: the earlier
  // copy stays its last whole bytes. A file that names no copy may have been
  // saved by another program since its save was stopped: its bytes are kept
  // anew.
  std::optional<std::string> torn;
  if (earlier_ && earlier_->pointer) {
    torn = read_all(old_);
    if (!torn) return FileError::Other;
    if (const FileError error = keep_earlier_copy(old_, *earlier_, new_bytes); error != FileError::None) return error;
  } else {
    FileError error = FileError::None;
    kept = SaveCopy::keep(old_, real_path_, new_bytes, seams_, error);
    if (!kept) return error;
  }
  reached(SaveStep::OldBytesKept);
  FileError error = write_at(old_, bytes, 0) ? FileError::None : FileError::WriteFailed;
  if (error == FileError::None) reached(SaveStep::NewBytesWritten);
  if (error == FileError::None && (::ftruncate(old_, static_cast<off_t>(bytes.size())) != 0 || ::fsync(old_) != 0))
    error = FileError::WriteFailed;
  if (error == FileError::None) error = sync_folder(folder_, old_);
  if (error == FileError::None) {
    reached(SaveStep::NewBytesSynced);
    if (kept) kept->remove(old_);
    if (earlier_) end_earlier_save(old_, *earlier_, earlier_copy_);
    return FileError::None;
  }
  // The old bytes go back over whatever the new ones left; the failure is
  // reported all the same. Bytes that could not go back stay in the copy,
  // for the next open to tell of.
  const bool back = kept ? kept->put_back(old_)
                         : write_at(old_, *torn, 0) && ::ftruncate(old_, static_cast<off_t>(torn->size())) == 0 &&
                               ::fsync(old_) == 0;
  if (back && kept) kept->remove(old_);
  return error;
}

}  // namespace disk
