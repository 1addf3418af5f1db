#pragma once
// The named copy of a file's old bytes that an in-place save keeps until
// its new bytes are written and synced. Whatever ends the program in the
// middle of such a save, the old bytes are on disk under a name a person
// can find, and the next open of the file says where.
// - Beside the file, as the desktop's editors keep a backup: the file's
//   name with "~" added. An editor's own backup of that name is never
//   written over nor taken for ours: ours carries the attribute
//   Unfinished_Save_Mark holding the file's real path.
// - Where the folder takes no new file, the name would be too long, the
//   name is taken or the attribute cannot be set: in the user's state
//   folder for the program (Save_Copy_Folder), under the file's name, cut
//   short, "~" and a hash of its real path (and "-2", "-3"... when one is
//   there already), so that the program finds it from the file alone.
// A copy has no wider access than the file: it belongs to the file's owner
// where the process may give it away, else to the saver, and only the
// owner may read it, as far as the file lets its owner.
#include <memory>
#include <optional>
#include <string>

#include "forms/line_files.h"

namespace forms {

/// The extended attribute that marks a copy as the program's own.
inline constexpr const char* Unfinished_Save_Mark = "user.quandor.unfinished-save";

/// The user's folder for the program's copies: $XDG_STATE_HOME/quandor, or
/// ~/.local/state/quandor; nullopt when the user has no home folder.
std::optional<std::string> Save_Copy_Folder();

class SaveCopy {
 public:
  /// Copies every byte of the open file `file`, whose real path (no link
  /// in it) is `real_path`, into a new named copy, synced with its folder;
  /// nullptr with the reason when no copy could be made.
  static std::unique_ptr<SaveCopy> keep(int file, const std::string& real_path, FileError& error);
  /// Closes the copy and leaves it where it is.
  ~SaveCopy();
  SaveCopy(const SaveCopy&) = delete;
  SaveCopy& operator=(const SaveCopy&) = delete;

  const std::string& path() const { return path_; }
  /// Writes the old bytes back over the file, cuts it to their length and
  /// syncs it; false when any of that failed.
  bool put_back(int file) const;
  /// Removes the copy, once the file holds whole bytes again, synced.
  void remove();

 private:
  SaveCopy(int fd, std::string path) : fd_(fd), path_(std::move(path)) {}
  int fd_;
  std::string path_;
};

/// The copy an unfinished save of the file `disk_path` left, beside it or in
/// the state folder; nullopt when there is none.
std::optional<std::string> unfinished_save_copy(const std::string& disk_path);

}  // namespace forms
