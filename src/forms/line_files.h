#pragma once
// The program's text-file layer: a current drive and folder of its own (the
// process's working directory is never changed), files opened by bare name
// against that folder or by full path, whole lines read and written with
// CR LF ends, and errors returned as values.
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace forms {

enum class FileError { None, FileNotFound, PathNotFound, InputPastEnd, AccessDenied, BadFileNumber, WriteFailed, Other };

/// The desktop's wording of an error, for messages that show it.
std::string file_error_text(FileError e);

enum class FileMode { Input, Output, Append };

struct OpenResult {
  int file_number = 0;
  FileError error = FileError::None;
  bool ok() const { return error == FileError::None; }
};

struct ReadResult {
  std::string line;
  FileError error = FileError::None;
  bool ok() const { return error == FileError::None; }
};

class LineFiles {
 public:
  explicit LineFiles(std::string start_folder);
  ~LineFiles();

  const std::string& current_folder() const { return current_; }
  /// Changes the current drive. Linux has one drive, "/": a drive text names a
  /// folder, and one that names no existing folder fails as a missing folder.
  FileError change_drive(const std::string& drive);
  /// Changes the current folder; a missing folder gives PathNotFound.
  FileError change_folder(const std::string& folder);
  /// A name resolved against the current folder (a full path stays as it is).
  std::string resolve(const std::string& name) const;

  OpenResult open(const std::string& name, FileMode mode);
  ReadResult read_line(int file_number);
  bool eof(int file_number) const;
  FileError write_line(int file_number, const std::string& line);
  /// Closes one file; a write that failed is reported here too.
  FileError close(int file_number);
  /// Closes every open file; returns the first error a pending write had.
  FileError close_all();
  FileError remove(const std::string& name);
  bool exists(const std::string& name) const;
  bool folder_exists(const std::string& folder) const;
  int open_count() const { return static_cast<int>(files_.size()); }

  /// Whole-file helpers for the program's fixed files.
  std::optional<std::string> read_all(const std::string& name, FileError* error = nullptr) const;

 private:
  struct OpenFile;
  std::string current_;
  std::map<int, std::unique_ptr<OpenFile>> files_;
  int next_number_ = 1;
};

}  // namespace forms
