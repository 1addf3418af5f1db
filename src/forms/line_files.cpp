#include "forms/line_files.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include "core/line_text.h"

namespace fs = std::filesystem;

namespace forms {

struct LineFiles::OpenFile {
  FileMode mode = FileMode::Input;
  std::string bytes;     // input: the whole file
  std::size_t pos = 0;   // input: where the next line starts
  std::FILE* out = nullptr;
  bool write_failed = false;
};

std::string file_error_text(FileError e) {
  switch (e) {
    case FileError::None: return "";
    case FileError::FileNotFound: return "File not found";
    case FileError::PathNotFound: return "Path not found";
    case FileError::InputPastEnd: return "Input past end of file";
    case FileError::AccessDenied: return "Permission denied";
    case FileError::BadFileNumber: return "Bad file name or number";
    case FileError::WriteFailed: return "Device I/O error";
    case FileError::Other: return "File access error";
  }
  return "File access error";
}

namespace {
FileError from_errno(int err) {
  switch (err) {
    case ENOENT: return FileError::FileNotFound;
    case ENOTDIR: return FileError::PathNotFound;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR: return FileError::AccessDenied;
    case ENOSPC:
    case EIO: return FileError::WriteFailed;
    default: return FileError::Other;
  }
}
}  // namespace

LineFiles::LineFiles(std::string start_folder) : current_(std::move(start_folder)) {}

LineFiles::~LineFiles() { close_all(); }

bool LineFiles::folder_exists(const std::string& folder) const {
  std::error_code ec;
  return !folder.empty() && fs::is_directory(resolve(folder), ec);
}

FileError LineFiles::change_drive(const std::string& drive) {
  if (!folder_exists(drive)) return FileError::PathNotFound;
  // One drive: the current folder stays where it is when the drive exists.
  return FileError::None;
}

FileError LineFiles::change_folder(const std::string& folder) {
  if (!folder_exists(folder)) return FileError::PathNotFound;
  std::error_code ec;
  fs::path p = fs::weakly_canonical(fs::path(resolve(folder)), ec);
  current_ = ec ? resolve(folder) : p.string();
  return FileError::None;
}

std::string LineFiles::resolve(const std::string& name) const { return core::join_path(current_, name); }

bool LineFiles::exists(const std::string& name) const {
  std::error_code ec;
  return !name.empty() && fs::is_regular_file(resolve(name), ec);
}

OpenResult LineFiles::open(const std::string& name, FileMode mode) {
  if (name.empty()) return {0, FileError::BadFileNumber};
  const std::string path = resolve(name);
  std::error_code ec;
  const fs::path folder = fs::path(path).parent_path();
  if (!folder.empty() && !fs::is_directory(folder, ec)) return {0, FileError::PathNotFound};
  auto file = std::make_unique<OpenFile>();
  file->mode = mode;
  if (mode == FileMode::Input) {
    if (fs::is_directory(path, ec)) return {0, FileError::AccessDenied};
    std::ifstream in(path, std::ios::binary);
    if (!in) {
      if (!fs::exists(path, ec)) return {0, FileError::FileNotFound};
      return {0, FileError::AccessDenied};
    }
    std::ostringstream buffer;
    buffer << in.rdbuf();
    if (in.bad()) return {0, FileError::Other};
    file->bytes = buffer.str();
  } else {
    errno = 0;
    file->out = std::fopen(path.c_str(), mode == FileMode::Output ? "wb" : "ab");
    if (!file->out) return {0, from_errno(errno)};
  }
  const int number = next_number_++;
  files_[number] = std::move(file);
  return {number, FileError::None};
}

ReadResult LineFiles::read_line(int file_number) {
  auto it = files_.find(file_number);
  if (it == files_.end() || it->second->mode != FileMode::Input) return {"", FileError::BadFileNumber};
  OpenFile& f = *it->second;
  if (f.pos >= f.bytes.size()) return {"", FileError::InputPastEnd};
  core::Next_Line l = core::read_line_at(f.bytes, f.pos);
  f.pos = l.next;
  return {std::move(l.text), FileError::None};
}

bool LineFiles::eof(int file_number) const {
  auto it = files_.find(file_number);
  if (it == files_.end()) return true;
  return it->second->mode != FileMode::Input || it->second->pos >= it->second->bytes.size();
}

FileError LineFiles::write_line(int file_number, const std::string& line) {
  auto it = files_.find(file_number);
  if (it == files_.end() || !it->second->out) return FileError::BadFileNumber;
  OpenFile& f = *it->second;
  const std::string bytes = line + "\r\n";
  errno = 0;
  if (std::fwrite(bytes.data(), 1, bytes.size(), f.out) != bytes.size()) {
    f.write_failed = true;
    return FileError::WriteFailed;
  }
  return FileError::None;
}

FileError LineFiles::close(int file_number) {
  auto it = files_.find(file_number);
  if (it == files_.end()) return FileError::BadFileNumber;
  FileError result = FileError::None;
  OpenFile& f = *it->second;
  if (f.out) {
    if (std::fflush(f.out) != 0 || std::ferror(f.out)) f.write_failed = true;
    if (std::fclose(f.out) != 0) f.write_failed = true;
    f.out = nullptr;
    if (f.write_failed) result = FileError::WriteFailed;
  }
  files_.erase(it);
  return result;
}

FileError LineFiles::close_all() {
  FileError first = FileError::None;
  while (!files_.empty()) {
    FileError e = close(files_.begin()->first);
    if (first == FileError::None) first = e;
  }
  return first;
}

FileError LineFiles::remove(const std::string& name) {
  std::error_code ec;
  const std::string path = resolve(name);
  if (!fs::exists(path, ec)) return FileError::FileNotFound;
  // Deleting takes files only; an (empty) folder of the name stays.
  if (fs::is_directory(path, ec)) return FileError::AccessDenied;
  if (!fs::remove(path, ec)) return FileError::AccessDenied;
  return FileError::None;
}

std::optional<std::string> LineFiles::read_all(const std::string& name, FileError* error) const {
  std::error_code ec;
  const std::string path = resolve(name);
  std::ifstream in(path, std::ios::binary);
  if (!in || fs::is_directory(path, ec)) {
    if (error) *error = fs::exists(path, ec) ? FileError::AccessDenied : FileError::FileNotFound;
    return std::nullopt;
  }
  std::ostringstream buffer;
  buffer << in.rdbuf();
  if (error) *error = FileError::None;
  return buffer.str();
}

}  // namespace forms
