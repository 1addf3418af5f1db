#include "forms/save_copy.h"

#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <vector>

#include "core/line_text.h"
#include "forms/file_attributes.h"
#include "forms/plain_file.h"
#include "forms/save_temporary.h"

namespace forms {

namespace {

// The longest part of a file's name kept in a copy's name in the state
// folder: with "~", the sum and a number it stays within the 255 bytes a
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

// The name a copy of the file takes in the state folder, before any number.
std::string state_name(const std::string& real_path) {
  std::string name = core::file_name_of(real_path);
  if (name.size() > kName_Kept) {
    name.resize(kName_Kept);
    // Cut between characters, so that the name shows as the file's does.
    while (!name.empty() && (static_cast<unsigned char>(name.back()) & 0xC0) == 0x80) name.pop_back();
    if (!name.empty() && static_cast<unsigned char>(name.back()) >= 0xC0) name.pop_back();
  }
  return name + "~" + core::Sum_Text(core::Byte_Sum().add(real_path).value());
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

core::File_Identity identity_of(int fd) {
  core::File_Identity identity;
  struct statx status {};
  if (::statx(fd, "", AT_EMPTY_PATH, STATX_INO | STATX_BTIME, &status) == 0) {
    identity.device = makedev(status.stx_dev_major, status.stx_dev_minor);
    identity.inode = status.stx_ino;
    if (status.stx_mask & STATX_BTIME) {
      identity.born_seconds = status.stx_btime.tv_sec;
      identity.born_nanoseconds = status.stx_btime.tv_nsec;
    }
  }
  return identity;
}

// The copy may be read by the saver, who could read the file, and by the
// file's owner, as far as the file lets its owner; by nobody else.
bool for_saver_and_owner(int fd, const struct stat& of_file) {
  // Root gives it to the owner.
  if (::fchown(fd, of_file.st_uid, of_file.st_gid) == 0 || (errno == EPERM && of_file.st_uid == ::geteuid()))
    return ::fchmod(fd, of_file.st_mode & 0600) == 0;
  if (errno != EPERM || ::fchmod(fd, 0600) != 0) return false;
  // Another user's file: its owner reads the copy through an access-control
  // list, where the file system keeps one.
  if (of_file.st_mode & S_IRUSR) only_owner_and_reader(fd, of_file.st_uid);
  return true;
}

// A new copy of the file's bytes in `folder`, marked and synced but with no
// name of its own yet (or a temporary one, in `temp`); -1 with the reason.
int whole_copy(int file, const struct stat& of_file, core::Copy_Mark mark, const std::string& folder,
               const SaveSeams& seams, std::string& temp, FileError& error) {
  const int fd = make_temporary(folder, mark.path, 0600, seams, temp, error);
  if (fd < 0) return -1;
  core::Byte_Sum sum;
  std::optional<off_t> length;
  if (!for_saver_and_owner(fd, of_file)) {
    error = FileError::AccessDenied;
  } else if (!(length = copy_file_bytes(file, fd, &sum))) {
    error = FileError::WriteFailed;
  } else {
    mark.old_bytes = {static_cast<std::uint64_t>(*length), sum.value()};
    const std::string text = core::Copy_Mark_Text(mark);
    if (::fsetxattr(fd, Unfinished_Save_Mark, text.data(), text.size(), 0) != 0)
      error = from_errno(errno);
    else if (::fsync(fd) != 0)
      error = FileError::WriteFailed;
    else
      return fd;
  }
  ::close(fd);
  remove_temporary(temp);
  return -1;
}

// A place a copy was looked for: the one the file names, or a name.
struct Candidate {
  std::string path;
  bool named_by_file;
};

// Every place where a copy of the file may stand, the one it names first.
std::vector<Candidate> candidates_of(int file, const std::string& real_path) {
  std::vector<Candidate> found;
  const auto add = [&found](std::string path, bool named_by_file) {
    for (const Candidate& c : found)
      if (c.path == path) return;
    found.push_back({std::move(path), named_by_file});
  };
  if (const std::optional<std::string> named = extended_attribute(file, Save_Copy_Pointer); named && absolute(named->c_str()))
    add(*named, true);
  add(real_path + "~", false);
  if (const std::optional<std::string> folder = Save_Copy_Folder()) {
    if (DIR* entries = ::opendir(folder->c_str())) {
      while (const dirent* entry = ::readdir(entries))
        if (entry->d_name[0] != '.') add(core::join_path(*folder, entry->d_name), false);
      ::closedir(entries);
    }
  }
  return found;
}

// The file whose copies are judged.
struct Judged_File {
  int fd;
  struct stat status;
  core::File_Identity identity;
  std::string real_path;
  // Its bytes, read when a copy first needs them.
  std::optional<core::Byte_Count_And_Sum> bytes = std::nullopt;
  bool bytes_read = false;
};

enum class Copy_State {
  Gone,            // nothing is there
  None,            // nothing there is a whole copy of this file
  Needed,          // the file's last whole bytes
  Needed_No_More,  // the file holds what the copy's save was writing, or the copy's own bytes
  Being_Saved,     // the copy of a save running now
};

struct Judged_Copy {
  Copy_State state;
  struct stat status;  // of the copy, when there is one
};

Copy_State judge_open_copy(int fd, const struct stat& named, Judged_File& file) {
  struct stat opened {};
  if (::fstat(fd, &opened) != 0 || !same_file(named, opened) || same_file(opened, file.status)) return Copy_State::None;
  const std::optional<std::string> text = extended_attribute(fd, Unfinished_Save_Mark);
  const std::optional<core::Copy_Mark> mark = text ? core::Parse_Copy_Mark(*text) : std::nullopt;
  if (!mark || (mark->file != file.identity && mark->path != file.real_path) ||
      static_cast<std::uint64_t>(opened.st_size) != mark->old_bytes.length)
    return Copy_State::None;
  // A running save holds its copy locked (and named it only once whole).
  if (::flock(fd, LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK) return Copy_State::Being_Saved;
  if (bytes_of_file(fd) != mark->old_bytes) return Copy_State::None;
  if (!file.bytes_read) {
    file.bytes = bytes_of_file(file.fd);
    file.bytes_read = true;
  }
  return file.bytes && (*file.bytes == mark->new_bytes || *file.bytes == mark->old_bytes) ? Copy_State::Needed_No_More
                                                                                         : Copy_State::Needed;
}

Judged_Copy judge(const Candidate& candidate, Judged_File& file) {
  Judged_Copy judged{Copy_State::None, {}};
  if (::lstat(candidate.path.c_str(), &judged.status) != 0) {
    if (errno == ENOENT) judged.state = Copy_State::Gone;
    return judged;
  }
  // In a folder others may write, anybody may put a file of the name there.
  const uid_t owner = judged.status.st_uid;
  if (!S_ISREG(judged.status.st_mode) ||
      (!candidate.named_by_file && owner != ::geteuid() && owner != file.status.st_uid && owner != 0))
    return judged;
  const int fd = ::open(candidate.path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return judged;
  judged.state = judge_open_copy(fd, judged.status, file);
  ::close(fd);
  return judged;
}

// Removes the file's word of the copy `path`, where the user may.
void forget_pointer(int file, const std::string& path) {
  if (extended_attribute(file, Save_Copy_Pointer) == path) ::fremovexattr(file, Save_Copy_Pointer);
}

}  // namespace

std::optional<std::string> Save_Copy_Folder() {
  const std::optional<std::string> home = state_home();
  if (!home) return std::nullopt;
  return core::join_path(*home, "quandor");
}

std::optional<core::Byte_Count_And_Sum> bytes_of_file(int fd) {
  core::Byte_Sum sum;
  const std::optional<off_t> length = read_pieces(fd, [&sum](std::string_view piece, off_t) {
    sum.add(piece);
    return true;
  });
  if (!length) return std::nullopt;
  return core::Byte_Count_And_Sum{static_cast<std::uint64_t>(*length), sum.value()};
}

std::unique_ptr<SaveCopy> SaveCopy::keep(int file, const std::string& real_path,
                                         const core::Byte_Count_And_Sum& new_bytes, const SaveSeams& seams,
                                         FileError& error) {
  struct stat of_file {};
  if (::fstat(file, &of_file) != 0) {
    error = from_errno(errno);
    return nullptr;
  }
  const core::Copy_Mark mark{identity_of(file), {}, new_bytes, real_path};
  const std::string beside_folder = core::folder_of(real_path);
  const std::optional<std::string> state_folder = Save_Copy_Folder();
  // The names the copy may take: beside the file, else in the state folder.
  for (const bool beside : {true, false}) {
    if (!beside && (!state_folder || !make_folders(*state_folder))) {
      error = state_folder ? from_errno(errno) : FileError::PathNotFound;
      return nullptr;
    }
    const std::string folder = beside ? beside_folder : *state_folder;
    std::string temp;
    const int fd = whole_copy(file, of_file, mark, folder, seams, temp, error);
    if (fd < 0) continue;
    const std::string first = beside ? real_path + "~" : core::join_path(folder, state_name(real_path));
    for (int n = 1; n <= (beside ? 1 : 1000); ++n) {
      const std::string path = n == 1 ? first : first + "-" + std::to_string(n);
      error = give_new_name(fd, temp, path, seams);
      if (error == FileError::None) {
        std::unique_ptr<SaveCopy> copy(new SaveCopy(fd, path));
        error = sync_folder(folder, fd);
        // Every name of the file finds the copy from now on; a file system
        // without the attribute finds it by its name alone.
        if (error == FileError::None &&
            (::fsetxattr(file, Save_Copy_Pointer, path.data(), path.size(), 0) != 0 || ::fsync(file) == 0))
          return copy;
        copy->remove(file);
        if (error == FileError::None) error = FileError::WriteFailed;
        return nullptr;
      }
      // A name already taken is never written over: the next one is tried.
      struct stat taken;
      if (::lstat(path.c_str(), &taken) != 0) break;
    }
    ::close(fd);
    remove_temporary(temp);
  }
  return nullptr;
}

SaveCopy::~SaveCopy() {
  if (fd_ >= 0) ::close(fd_);
}

bool SaveCopy::put_back(int file) const {
  const std::optional<off_t> size = copy_file_bytes(fd_, file);
  return size && ::ftruncate(file, *size) == 0 && ::fsync(file) == 0;
}

void SaveCopy::remove(int file) {
  // Only while the name is still this copy: in a folder others may write,
  // it may have been moved away and the name given to another file.
  struct stat named, open;
  if (::lstat(path_.c_str(), &named) == 0 && ::fstat(fd_, &open) == 0 && same_file(named, open) &&
      ::unlink(path_.c_str()) == 0) {
    // A crash of the system must not bring the copy back with a word of an
    // unfinished save.
    sync_folder(core::folder_of(path_), fd_);
  }
  forget_pointer(file, path_);
  ::close(fd_);
  fd_ = -1;
}

bool save_copy_stands(int file, const std::string& real_path) {
  Judged_File judged{file, {}, identity_of(file), real_path};
  if (::fstat(file, &judged.status) != 0) return false;
  for (const Candidate& candidate : candidates_of(file, real_path)) {
    const Copy_State state = judge(candidate, judged).state;
    if (state == Copy_State::Needed || state == Copy_State::Being_Saved) return true;
  }
  return false;
}

std::optional<std::string> unfinished_save_copy(const std::string& disk_path) {
  char* resolved = ::realpath(disk_path.c_str(), nullptr);
  if (!resolved) return std::nullopt;
  const std::string real_path = resolved;
  std::free(resolved);
  FileError error = FileError::None;
  Judged_File file{-1, {}, {}, real_path};
  file.fd = open_plain_file(real_path, O_RDONLY, error, file.status);
  if (file.fd < 0) return std::nullopt;
  file.identity = identity_of(file.fd);
  clear_temporaries(core::folder_of(real_path), real_path);
  const std::optional<std::string> state_folder = Save_Copy_Folder();
  if (state_folder) clear_temporaries(*state_folder, real_path);
  std::optional<std::string> told;
  for (const Candidate& candidate : candidates_of(file.fd, real_path)) {
    const Judged_Copy judged = judge(candidate, file);
    switch (judged.state) {
      case Copy_State::Needed:
        if (!told) told = candidate.path;
        break;
      case Copy_State::Needed_No_More: {
        struct stat now;
        if (::lstat(candidate.path.c_str(), &now) == 0 && same_file(now, judged.status) &&
            ::unlink(candidate.path.c_str()) == 0)
          sync_folder(core::folder_of(candidate.path), file.fd);
        forget_pointer(file.fd, candidate.path);
        break;
      }
      case Copy_State::Gone:
        if (candidate.named_by_file) forget_pointer(file.fd, candidate.path);
        break;
      case Copy_State::None:
      case Copy_State::Being_Saved:
        break;
    }
  }
  ::close(file.fd);
  return told;
}

}  // namespace forms
