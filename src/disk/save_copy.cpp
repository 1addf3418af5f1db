#include "disk/save_copy.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <utility>
#include <vector>

#include "core/line_text.h"
#include "disk/file_attributes.h"
#include "disk/plain_file.h"
#include "disk/save_temporary.h"

namespace disk {

namespace {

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

// The path with no link in it; nullopt when it cannot be resolved.
std::optional<std::string> real_path_of(const std::string& path) {
  char* resolved = ::realpath(path.c_str(), nullptr);
  if (!resolved) return std::nullopt;
  std::string real = resolved;
  std::free(resolved);
  return real;
}

// What the open file is, whatever its name; nullopt with errno when the
// system cannot say: every name of a file finds its copy by it, so a copy
// is never made, nor judged, without it.
std::optional<core::File_Identity> identity_of(int fd) {
  struct statx status {};
  if (::statx(fd, "", AT_EMPTY_PATH, STATX_INO | STATX_BTIME, &status) != 0) return std::nullopt;
  core::File_Identity identity;
  identity.device = makedev(status.stx_dev_major, status.stx_dev_minor);
  identity.inode = status.stx_ino;
  if (status.stx_mask & STATX_BTIME) {
    identity.born_seconds = status.stx_btime.tv_sec;
    identity.born_nanoseconds = status.stx_btime.tv_nsec;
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
// The mark's old bytes are the copy's.
int whole_copy(int file, const struct stat& of_file, core::Copy_Mark& mark, const std::string& folder,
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

bool keeps_no_attributes(int err) { return err == ENOTSUP || err == EOPNOTSUPP; }

// Sets the file's word of its copy and syncs it. A file system that keeps
// no attributes on the file lets the copy be found by its place alone.
FileError set_pointer(int file, const std::string& text) {
  if (::fsetxattr(file, Save_Copy_Pointer, text.data(), text.size(), 0) != 0)
    return keeps_no_attributes(errno) ? FileError::None : from_errno(errno);
  return ::fsync(file) == 0 ? FileError::None : FileError::WriteFailed;
}

// Removes the file's word `text` of its copy, where the user may, unless a
// later save has set another meanwhile.
void forget_pointer(int file, const std::string& text) {
  if (extended_attribute(file, Save_Copy_Pointer) == text) ::fremovexattr(file, Save_Copy_Pointer);
}

// The file whose earlier saves are judged.
struct Judged_File {
  int fd;
  struct stat status;
  core::File_Identity identity;
  std::string real_path;
  // False once something that could be a copy, or the file, could not be
  // read: then nothing is settled, for nothing is known.
  bool known = true;
  // Its bytes, read when a copy first needs them.
  std::optional<core::Byte_Count_And_Sum> bytes = std::nullopt;

  // Whether the file holds `a` or `b`; nullopt when it cannot be read.
  std::optional<bool> holds_one_of(const core::Byte_Count_And_Sum& a, const core::Byte_Count_And_Sum& b) {
    if (!bytes && known) bytes = bytes_of_file(fd);
    if (!bytes) known = false;
    if (!bytes) return std::nullopt;
    return *bytes == a || *bytes == b;
  }
};

// The mark of the open copy, when it is the program's whole copy of the
// file: marked for the file (which every name of it finds by its identity,
// and a file replaced by its path), and holding the bytes its mark says.
// The program's copies are for their owner alone to write (with an
// access-control list, the group bits are its mask): a mark on a file that
// others may write could be anybody's, for a writer of the file may make it
// a copy's name beside a link of his to the file.
std::optional<core::Copy_Mark> mark_of_copy(const CopyAtPlace& copy, Judged_File& file) {
  if (copy.reach() != CopyAtPlace::Reach::Open || same_file(copy.status(), file.status) ||
      (copy.status().st_mode & (S_IWGRP | S_IWOTH)))
    return std::nullopt;
  const std::optional<std::string> text = extended_attribute(copy.fd(), Unfinished_Save_Mark);
  if (!text && errno != ENODATA && !keeps_no_attributes(errno)) file.known = false;
  std::optional<core::Copy_Mark> mark = text ? core::Parse_Copy_Mark(*text) : std::nullopt;
  if (!mark || (mark->file != file.identity && mark->path != file.real_path) ||
      static_cast<std::uint64_t>(copy.status().st_size) != mark->old_bytes.length)
    return std::nullopt;
  const std::optional<core::Byte_Count_And_Sum> bytes = bytes_of_file(copy.fd());
  if (!bytes) file.known = false;
  if (bytes != mark->old_bytes) return std::nullopt;
  return mark;
}

// Judges the copy the file names; the file's last whole bytes when it is
// torn.
std::optional<EarlierSave> judge_named_copy(const core::Copy_Pointer& pointer, const std::string& text,
                                            Judged_File& file, EarlierCopy earlier) {
  const std::optional<bool> whole = file.holds_one_of(pointer.old_bytes, pointer.new_bytes);
  if (!whole) return std::nullopt;
  CopyAtPlace copy(pointer.copy);
  switch (copy.reach()) {
    case CopyAtPlace::Reach::Out_Of_Reach:
      // Another user's copy (his state folder), or one on a disk not there
      // now: the file says enough to tell of it; it is settled where it can
      // be reached.
      if (!*whole) return EarlierSave{pointer.copy, pointer, {}};
      return std::nullopt;
    case CopyAtPlace::Reach::Gone:
    case CopyAtPlace::Reach::Not_A_Copy:
      forget_pointer(file.fd, text);
      return std::nullopt;
    case CopyAtPlace::Reach::Open:
      break;
  }
  const std::optional<core::Copy_Mark> mark = mark_of_copy(copy, file);
  if (!file.known) {
    // The copy could not be read now: it is out of reach, and is told of as
    // such, for the file says enough.
    file.known = true;
    if (!*whole) return EarlierSave{pointer.copy, pointer, {}};
    return std::nullopt;
  }
  if (!mark || mark->old_bytes != pointer.old_bytes) {
    forget_pointer(file.fd, text);
    return std::nullopt;
  }
  if (!*whole) return EarlierSave{pointer.copy, pointer, {}};
  // A copy told of outlives the story; one whose own save wrote everything
  // (or nothing) was never needed. The file's word of a copy that this user
  // may not settle (another user's, in a folder where only a file's owner
  // may remove it) stays, so that its maker's next open or save settles it.
  const bool settled = pointer.earlier && earlier == EarlierCopy::Kept ? copy.unmark() : copy.remove();
  if (settled) forget_pointer(file.fd, text);
  return std::nullopt;
}

// The user's state folder for the program with no link in its path, when
// there is one.
std::optional<std::string> existing_state_folder() {
  const std::optional<std::string> folder = Save_Copy_Folder();
  return folder ? real_path_of(*folder) : std::nullopt;
}

// The places of the file's copies that its name gives, where something
// stands: beside it and in the user's state folder.
std::vector<std::string> own_copy_places(const std::string& real_path) {
  std::vector<std::string> places;
  struct stat st {};
  if (::lstat(beside_copy_path(real_path).c_str(), &st) == 0) places.push_back(beside_copy_path(real_path));
  const std::optional<std::string> folder = existing_state_folder();
  if (DIR* entries = folder ? ::opendir(folder->c_str()) : nullptr) {
    while (const dirent* entry = ::readdir(entries))
      if (is_state_copy_name_of(entry->d_name, real_path)) places.push_back(core::join_path(*folder, entry->d_name));
    ::closedir(entries);
  }
  return places;
}

}  // namespace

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
  const std::optional<core::File_Identity> identity = identity_of(file);
  if (!identity || ::fstat(file, &of_file) != 0) {
    error = from_errno(errno);
    return nullptr;
  }
  core::Copy_Mark mark{*identity, {}, new_bytes, real_path};
  const std::optional<std::string> state_folder = Save_Copy_Folder();
  // The names the copy may take: beside the file, else in the state folder.
  for (const bool beside : {true, false}) {
    std::optional<std::string> folder = beside ? core::folder_of(real_path) : std::optional<std::string>();
    // A name beside the file that is taken (an earlier copy, an editor's
    // backup) is not worth a copy's bytes.
    struct stat taken;
    if (beside && ::lstat(beside_copy_path(real_path).c_str(), &taken) == 0) continue;
    if (!beside && !(state_folder && make_folders(*state_folder) && (folder = real_path_of(*state_folder)))) {
      error = state_folder ? from_errno(errno) : FileError::PathNotFound;
      return nullptr;
    }
    std::string temp;
    const int fd = whole_copy(file, of_file, mark, *folder, seams, temp, error);
    if (fd < 0) continue;
    for (int n = 1; n <= (beside ? 1 : 1000); ++n) {
      const std::string path =
          beside ? beside_copy_path(real_path) : core::join_path(*folder, state_copy_name(real_path, n));
      error = give_new_name(fd, temp, path, seams);
      if (error == FileError::None) {
        const std::string pointer = core::Copy_Pointer_Text({mark.old_bytes, new_bytes, false, path});
        std::unique_ptr<SaveCopy> copy(new SaveCopy(fd, path, pointer));
        error = sync_folder(*folder, fd);
        // Every name of the file finds the copy from now on.
        if (error == FileError::None) error = set_pointer(file, pointer);
        if (error == FileError::None) return copy;
        copy->remove(file);
        return nullptr;
      }
      // A name already taken is never written over: the next one is tried.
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
  CopyAtPlace copy(path_);
  struct stat open {};
  // A copy that could not be removed stays named, for the next open or
  // save to settle; one whose name went to another file is gone.
  const CopyAtPlace::Reach reach = copy.reach();
  const bool opened = reach == CopyAtPlace::Reach::Open && ::fstat(fd_, &open) == 0;
  const bool there = opened && same_file(copy.status(), open);
  const bool gone = reach == CopyAtPlace::Reach::Gone || reach == CopyAtPlace::Reach::Not_A_Copy || (opened && !there);
  if (gone || (there && copy.remove())) forget_pointer(file, pointer_);
  ::close(fd_);
  fd_ = -1;
}

std::optional<EarlierSave> settle_earlier_saves(int fd, const std::string& real_path, FileError& error,
                                                EarlierCopy earlier) {
  error = FileError::None;
  const std::optional<core::File_Identity> identity = identity_of(fd);
  Judged_File file{fd, {}, identity.value_or(core::File_Identity{}), real_path};
  if (!identity || ::fstat(fd, &file.status) != 0) {
    error = from_errno(errno);
    return std::nullopt;
  }
  std::optional<EarlierSave> torn;
  std::string named;
  struct timespec newest {};
  const std::optional<std::string> text = extended_attribute(fd, Save_Copy_Pointer);
  const bool keeps_pointers = text || !keeps_no_attributes(errno);
  if (!text && errno != ENODATA && keeps_pointers) file.known = false;
  if (text) {
    const std::optional<core::Copy_Pointer> pointer = core::Parse_Copy_Pointer(*text);
    if (pointer && is_copy_place(pointer->copy, file.status)) {
      named = pointer->copy;
      torn = judge_named_copy(*pointer, *text, file, earlier);
    } else {
      forget_pointer(fd, *text);
    }
  }
  // A copy the file does not name: its save was killed before the file named
  // it, or a finished save ended its story; on a file system that keeps no
  // attributes, the only word of a copy there is.
  for (const std::string& place : file.known ? own_copy_places(real_path) : std::vector<std::string>()) {
    if (place == named) continue;
    CopyAtPlace copy(place);
    // In a folder others may write, anybody could put a file of the name there.
    const uid_t owner = copy.status().st_uid;
    if (copy.reach() != CopyAtPlace::Reach::Open ||
        (owner != ::geteuid() && owner != file.status.st_uid && owner != 0))
      continue;
    const std::optional<core::Copy_Mark> mark = mark_of_copy(copy, file);
    const std::optional<bool> whole = mark ? file.holds_one_of(mark->old_bytes, mark->new_bytes) : std::nullopt;
    if (!file.known) break;
    if (!whole) continue;
    if (keeps_pointers) {
      // A copy of what the file holds loses nothing when it goes.
      if (earlier == EarlierCopy::Removed || *file.holds_one_of(mark->old_bytes, mark->old_bytes))
        copy.remove();
      else
        copy.unmark();
    } else if (*whole) {
      copy.remove();
    } else {
      // Torn by its save, or saved since by another program: there is no
      // telling. The newest copy is told of; each stays till a save finishes.
      const struct timespec made = copy.status().st_mtim;
      if (!torn) {
        torn = EarlierSave{place, std::nullopt, {}};
        newest = made;
      } else if (made.tv_sec > newest.tv_sec || (made.tv_sec == newest.tv_sec && made.tv_nsec > newest.tv_nsec)) {
        torn->older.push_back(std::exchange(torn->copy, place));
        newest = made;
      } else {
        torn->older.push_back(place);
      }
    }
  }
  if (file.known) return torn;
  error = FileError::Other;
  return std::nullopt;
}

FileError keep_earlier_copy(int file, EarlierSave& earlier, const core::Byte_Count_And_Sum& new_bytes) {
  if (!earlier.pointer) return FileError::None;
  core::Copy_Pointer pointer = *earlier.pointer;
  pointer.new_bytes = new_bytes;
  pointer.earlier = true;
  const FileError error = set_pointer(file, core::Copy_Pointer_Text(pointer));
  if (error == FileError::None) earlier.pointer = pointer;
  return error;
}

void end_earlier_save(int file, const EarlierSave& earlier, EarlierCopy copies) {
  const auto settle = [copies](const std::string& path) {
    CopyAtPlace copy(path);
    if (copies == EarlierCopy::Kept || !copy.remove()) copy.unmark();
  };
  settle(earlier.copy);
  for (const std::string& older : earlier.older) settle(older);
  if (earlier.pointer) forget_pointer(file, core::Copy_Pointer_Text(*earlier.pointer));
}

void clear_save_leftovers(const std::string& real_path) {
  clear_temporaries(core::folder_of(real_path));
  if (const std::optional<std::string> state_folder = existing_state_folder()) clear_temporaries(*state_folder);
}

std::optional<UnfinishedSave> unfinished_save(const std::string& disk_path) {
  FileError error = FileError::None;
  struct stat status {};
  const int fd = open_plain_file(disk_path, O_RDONLY, error, status);
  if (fd < 0) return std::nullopt;
  // A save that begins meanwhile waits, so that no copy is judged while its
  // save makes it; a save that runs now is left alone.
  std::optional<UnfinishedSave> unfinished;
  if (hold_against_saves(fd)) unfinished = unfinished_save_of_held(fd, disk_path);
  ::close(fd);
  return unfinished;
}

std::optional<UnfinishedSave> unfinished_save_of_held(int fd, const std::string& disk_path) {
  const std::optional<std::string> real_path = real_path_of(disk_path);
  if (!real_path) return std::nullopt;
  clear_save_leftovers(*real_path);
  // What cannot be read is told of by nobody.
  FileError error = FileError::None;
  const std::optional<EarlierSave> earlier = settle_earlier_saves(fd, *real_path, error);
  if (!earlier) return std::nullopt;
  return UnfinishedSave{earlier->copy, !earlier->pointer};
}

std::optional<std::string> unfinished_save_copy(const std::string& disk_path) {
  const std::optional<UnfinishedSave> unfinished = unfinished_save(disk_path);
  if (!unfinished) return std::nullopt;
  return unfinished->copy;
}

}  // namespace disk
