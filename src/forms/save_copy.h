#pragma once
// The copy of a file's old bytes that a save writing into the file itself
// keeps until its new bytes are written and synced. Whatever ends the
// program in the middle of such a save, the old bytes are on disk, whole,
// under a name a person can find, and the next open of the file, by any of
// its names and by its owner, says where.
// - A copy is written, synced and marked (core::Copy_Mark) before it is
//   given its name, so a copy under a name is whole; the open believes one
//   only when its mark is there and its length and sum match its bytes.
// - Beside the file, as the desktop's editors keep a backup: the file's
//   name with "~" added, never over a file of that name. Where that cannot
//   be (the folder takes no new file, the name would be too long or is
//   taken, the mark cannot be set): in the user's state folder for the
//   program (Save_Copy_Folder), under the file's name, cut short, "~" and a
//   sum of its real path.
// - The file names its copy (Save_Copy_Pointer), so every name of the file
//   finds it wherever it is; a copy beside the file is found by its name too,
//   and one in the state folder by its mark.
// - One copy per file: while a copy stands the file may be torn, so a later
//   save in place keeps no copy of its bytes, and the copy stays the file's
//   last whole bytes until the user removes it. A copy is needed no more
//   once the file holds the bytes its save was writing, or the copy's own.
// - A copy may be read by the saver and the file's owner only, never by
//   anybody the file keeps out.
// - A copy is believed when the file names it (only who may write the file
//   can), or when it belongs to the user, the file's owner or root: in a
//   folder others may write, anybody could put a file of that name there.
#include <memory>
#include <optional>
#include <string>

#include "core/save_copy_mark.h"
#include "forms/line_files.h"

namespace forms {

/// The extended attribute that marks a copy as the program's own: the text
/// of its core::Copy_Mark.
inline constexpr const char* Unfinished_Save_Mark = "user.quandor.unfinished-save";
/// The extended attribute by which a file names the copy of its old bytes
/// while a save writes into it: the copy's path.
inline constexpr const char* Save_Copy_Pointer = "user.quandor.save-copy";

/// The user's folder for the program's copies: $XDG_STATE_HOME/quandor, or
/// ~/.local/state/quandor; nullopt when the user has no home folder.
std::optional<std::string> Save_Copy_Folder();

/// The length and sum of every byte of the open file `fd`; nullopt when it
/// cannot be read.
std::optional<core::Byte_Count_And_Sum> bytes_of_file(int fd);

class SaveCopy {
 public:
  /// Copies every byte of the open file `file`, whose real path (no link in
  /// it) is `real_path`, into a new copy, synced, marked with the bytes the
  /// save is about to write (`new_bytes`), then named and named by the file;
  /// nullptr with the reason when no copy could be made.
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
  SaveCopy(int fd, std::string path) : fd_(fd), path_(std::move(path)) {}
  int fd_;
  std::string path_;
};

/// Whether a copy of the open file `file` (real path `real_path`) stands
/// that holds its last whole bytes, or that a save running now keeps: the
/// file may be torn, and its bytes are not worth a copy.
bool save_copy_stands(int file, const std::string& real_path);

/// Settles what saves of the file `disk_path` stopped part way left behind:
/// removes their temporary files and the copies no longer needed, then gives
/// the copy that holds the file's last whole bytes, to be told of; nullopt
/// when there is none.
std::optional<std::string> unfinished_save_copy(const std::string& disk_path);

}  // namespace forms
