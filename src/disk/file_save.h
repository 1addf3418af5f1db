#pragma once
// How a file of the program is written, so that neither a failure, nor a
// kill or crash in the middle, nor the save itself changes what the file
// is besides its bytes.
// - New: the bytes go to a file the kernel creates with the mode any
//   program asks for (0666), so that the umask or the folder's default
//   access-control list applies as to any other new file. It has no name
//   until every byte is written and synced, and is then given the file's
//   name, never over a file that appeared there meanwhile.
// - Replacing: the bytes go to a new file of no name in the same folder,
//   which is given everything the old file is (owner, group, access-control
//   list and other extended attributes but the program's own, mode) and,
//   once every byte is written and synced, a short name of its own only to
//   take the old file's place at once. A failure or a kill leaves the old file and nothing else.
// - In place: where the new file cannot be given all of that, where the old
//   file has other names (hard links) that must show the new bytes too, or
//   where the folder takes no new file, the bytes are written into the old
//   file itself. They are gathered first, so that the old bytes are kept in
//   a whole named copy (save_copy.h) that knows what the file will hold,
//   before a byte of the file changes. The copy is put back when a write,
//   the truncation or the sync fails, and removed once the new bytes are
//   synced; a kill leaves it for the next open to tell of. A torn file (a
//   save of it did not finish) is not worth a copy: its earlier copy stays
//   its last whole bytes until this save finishes, and its bytes are put
//   back from memory on a failure. A file that can name no copy (its file
//   system keeps no attributes) is copied all the same, for whether it is
//   torn or was saved by another program since cannot be told.
// One save of a file runs at a time: a save holds the old file's save lock
// (plain_file.h) from its start to its end, so a save in place of another
// program is waited for, never mixed with. Where the file system has no
// unnamed files, a named temporary file beside the file stands in for one
// (save_temporary.h). Either way the folder is synced before the save is
// said to be done; where that sync fails once the new bytes have the name
// (new or replacing), the save is said to be done on a disk that reported
// an error (SavedDiskError), for the old bytes are gone by then; in place,
// the old bytes are put back and the save fails. What killed saves left in
// the folder is cleared as the next save begins, and the file's earlier
// saves are settled.
#include <sys/types.h>

#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

#include "disk/line_files.h"
#include "disk/save_copy.h"

namespace disk {

class FileSave {
 public:
  /// Starts the save of the plain file `disk_path` (its links followed
  /// already), there or not yet; nullptr with the reason when it cannot be
  /// written.
  static std::unique_ptr<FileSave> begin(const std::string& disk_path, const SaveSeams& seams, EarlierCopy earlier,
                                         FileError& error);
  /// A save never finished leaves the old file as it was.
  ~FileSave();
  FileSave(const FileSave&) = delete;
  FileSave& operator=(const FileSave&) = delete;

  /// Where the new bytes are written.
  std::FILE* stream() const { return stream_; }
  /// Puts the new bytes in place, or, when `failed` is an error (a write
  /// that did not go through), leaves the old file as it was; the first
  /// error met.
  FileError finish(FileError failed);

 private:
  FileSave(std::string path, const SaveSeams& seams, EarlierCopy earlier_copy);
  FileError open_old_file(struct stat& st);
  FileError start_new_file(mode_t mode);
  FileError start_in_place();
  FileError finish_new_file(FileError error);
  FileError finish_in_place(FileError error);
  FileError put_in_place(int fd);
  FileError write_in_place(std::string_view bytes);
  void reached(SaveStep step) const;

  std::string path_;
  // The path with no link in it, also of a file not there yet: the temporary
  // files and the copy of a save are named after it.
  std::string real_path_;
  std::string folder_;
  SaveSeams seams_;
  // The old file, -1 when there was none; its save lock held while it is open.
  int old_ = -1;
  // The copy of the old file's last whole bytes, when a save that did not
  // finish tore it, and what becomes of it once this save finishes.
  std::optional<EarlierSave> earlier_;
  EarlierCopy earlier_copy_;
  // A new file: its name while it has one (a named temporary file).
  std::string temp_;
  std::FILE* stream_ = nullptr;
  // In place: the new bytes, gathered until the old ones are kept.
  bool in_place_ = false;
  char* gathered_ = nullptr;
  std::size_t gathered_size_ = 0;
};

}  // namespace disk
