#pragma once
// The copy of a file's old bytes that a save writing into the file itself
// keeps until its new bytes are written and synced. Whatever ends the
// program in the middle of such a save, the old bytes are on disk, whole,
// under a name a person can find, and the next open of the file, by any of
// its names and by its owner, says where, until a save of the file finishes.
// - A copy is written, synced and marked (core::Copy_Mark) before it is
//   given its name, so a copy under a name is whole.
// - It stands at one of the places save_copy_places.h names: beside the
//   file, else in the saver's state folder. A copy is believed only there.
// - The file names its copy (core::Copy_Pointer) with the bytes the copy
//   holds and the bytes the save writes: the file is torn while it holds
//   neither. The open tells of a copy only while the file names it and is
//   torn, also where the copy is out of the opener's reach (another user's
//   state folder, a home not mounted now). The word is forgotten only once
//   the copy is shown not to be at its place.
// - A save of a torn file makes no copy of it: the copy stands as its last
//   whole bytes, and the file names it for this save. Once any save of the
//   file finishes, the file names no copy; a copy that was told of stays
//   where it is as a plain file of the user's (its mark taken off), or, for
//   a file the program only writes (EarlierCopy::Removed), is removed; one
//   that never was (its save wrote everything) is removed. The file's word
//   of a copy is forgotten only once the copy is settled: where the user
//   who opens the file may not remove or unmark it (another user's copy in
//   a sticky folder), the word stays for the copy's maker to settle.
// - A file on a file system that keeps no attributes cannot name its copy:
//   only the saver's own opens and saves find it, by its place and its
//   mark, and they cannot tell a file its save tore from one that another
//   program has saved since. Such a file is always copied anew before a
//   save writes into it, so that whatever it held stays somewhere whole, and
//   its opens tell of the newest copy with that doubt.
// - A copy may be read by the saver and the file's owner only, never by
//   anybody the file keeps out, and written by its own owner alone: a file
//   that others may write is never taken for one.
// - Nothing elsewhere is ever read as a copy, changed or removed: a word of
//   the file that names another file is forgotten.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/save_copy_mark.h"
#include "disk/line_files.h"
#include "disk/save_copy_places.h"

namespace disk {

/// The extended attribute that marks a copy as the program's own: the text
/// of its core::Copy_Mark.
inline constexpr const char* Unfinished_Save_Mark = "user.quandor.unfinished-save";
/// The extended attribute by which a file names the copy of its old bytes
/// while a save writes into it: the text of a core::Copy_Pointer.
inline constexpr const char* Save_Copy_Pointer = "user.quandor.save-copy";

/// The length and sum of every byte of the open file `fd`; nullopt when it
/// cannot be read.
std::optional<core::Byte_Count_And_Sum> bytes_of_file(int fd);

class SaveCopy {
 public:
  /// Copies every byte of the open file `file`, whose real path (no link in
  /// it) is `real_path`, into a new copy, synced, marked, then named and
  /// named by the file with the bytes the save is about to write
  /// (`new_bytes`); nullptr with the reason when no copy could be made.
  static std::unique_ptr<SaveCopy> keep(int file, const std::string& real_path,
                                        const core::Byte_Count_And_Sum& new_bytes, const SaveSeams& seams,
                                        FileError& error);
  /// Closes the copy and leaves it where it is.
  ~SaveCopy();
  SaveCopy(const SaveCopy&) = delete;
  SaveCopy& operator=(const SaveCopy&) = delete;

  const std::string& path() const { return path_; }
  /// Writes the old bytes back over the file, cuts it to their length and
  /// syncs it; false when any of that failed.
  bool put_back(int file) const;
  /// Removes the copy and the file's word of it, once the file holds whole
  /// bytes again, synced.
  void remove(int file);

 private:
  SaveCopy(int fd, std::string path, std::string pointer)
      : fd_(fd), path_(std::move(path)), pointer_(std::move(pointer)) {}
  int fd_;
  std::string path_;
  // The file's word of the copy, as set.
  std::string pointer_;
};

/// The copy that holds a torn file's last whole bytes; on a file system that
/// keeps no word of the copy, the newest copy of the file's saves that did
/// not finish, and the file may be torn or may have been saved since.
struct EarlierSave {
  std::string copy;
  /// The file's word of it; nullopt in a file system that keeps none.
  std::optional<core::Copy_Pointer> pointer;
  /// Without a word of the file: the older copies of saves that did not
  /// finish, which end with `copy` once a save finishes.
  std::vector<std::string> older;
};

/// Settles what earlier saves of the open file `file` (real path
/// `real_path`) left: a copy whose save wrote everything is removed, one
/// whose story a finished save ended loses its mark (or, where `earlier` says
/// so, is removed), a word of the file that names no copy at a copy's place
/// is forgotten. The file's word of a copy is forgotten only once the copy is
/// settled: a copy that this user may not remove or unmark (another user's,
/// in a sticky folder) stays named, for its maker's next open or save to
/// settle. Gives the copy of the file's last whole bytes when the file is
/// torn; nullopt when it is whole. Where the file or a copy of it cannot be
/// read, nothing is settled: nullopt with Other in `error`. The caller holds
/// the file against other programs' saves (its save lock, or
/// hold_against_saves), so that no save makes a copy while it is judged.
std::optional<EarlierSave> settle_earlier_saves(int file, const std::string& real_path, FileError& error,
                                                EarlierCopy earlier = EarlierCopy::Kept);

/// A save in place of the torn file `file`, which names the copy of its last
/// whole bytes, begins: the file names that copy for this save, which writes
/// `new_bytes`, so that a kill once the save has written everything tells of
/// nothing.
FileError keep_earlier_copy(int file, EarlierSave& earlier, const core::Byte_Count_And_Sum& new_bytes);

/// A save of the file that was torn finished: the earlier copies stay where
/// they are as plain files (or, where `copies` says so, are removed), and the
/// open file `file` (the old file, in a save that replaced it) names none of
/// them any more.
void end_earlier_save(int file, const EarlierSave& earlier, EarlierCopy copies);

/// Clears the temporary files that saves stopped part way left in the folder
/// of the file of real path `real_path` and in the user's state folder.
void clear_save_leftovers(const std::string& real_path);

/// Clears what saves stopped part way left (clear_save_leftovers), settles
/// the earlier saves of the file `disk_path`, and gives the copy that holds
/// its last whole bytes, to be told of; nullopt when there is none, or when
/// another program's save of the file runs now (nothing is settled then).
std::optional<UnfinishedSave> unfinished_save(const std::string& disk_path);
/// As unfinished_save, of the file `disk_path` open as `fd` and held against
/// other programs' saves by the caller (hold_for_reading).
std::optional<UnfinishedSave> unfinished_save_of_held(int fd, const std::string& disk_path);
/// The copy that unfinished_save gives, alone.
std::optional<std::string> unfinished_save_copy(const std::string& disk_path);

}  // namespace disk
