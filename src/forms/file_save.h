#pragma once
// How a file of the program is written, so that neither a failure nor the
// save itself changes what the file is besides its bytes.
// - Replacing: the bytes go to a new file of a short name of its own in the
//   same folder (so any name the folder takes can be saved), which is given
//   everything the old file is (owner, group, access-control list and other
//   extended attributes, mode) and takes its place once every byte is
//   written and synced. A failure leaves the old file and removes the new.
// - In place: where the new file cannot be given all of that, where the old
//   file has other names (hard links) that must show the new bytes too, or
//   where the folder takes no new file, the bytes are written into the old
//   file itself. Its old bytes are copied aside first and put back when a
//   write, the truncation or the sync fails, so the file is then as it was.
// Either way the folder is synced before the save is said to be done.
#include <sys/types.h>

#include <cstdio>
#include <memory>
#include <string>

#include "forms/line_files.h"

namespace forms {

class FileSave {
 public:
  /// Starts the save of the plain file `disk_path` (its links followed
  /// already), there or not yet; nullptr with the reason when it cannot be
  /// written.
  static std::unique_ptr<FileSave> begin(const std::string& disk_path, FileError& error);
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
  explicit FileSave(std::string path) : path_(std::move(path)) {}
  FileError start_in_place();
  FileError finish_replacing(FileError error);
  FileError finish_in_place(FileError error);
  FileError sync_folder(int fd_in_it) const;

  std::string path_;
  // The old file, -1 when there was none.
  int old_ = -1;
  // Replacing: the new file's name.
  std::string temp_;
  std::FILE* stream_ = nullptr;
  // In place: the old bytes, kept aside until the new ones are synced.
  std::FILE* kept_ = nullptr;
};

}  // namespace forms
