#include "forms/line_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "core/codepage.h"
#include "core/field_buffer.h"
#include "core/line_text.h"

namespace fs = std::filesystem;

namespace forms {

namespace {

constexpr std::size_t kChunk = 65536;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

FileError from_errno(int err) {
  switch (err) {
    case ENOENT: return FileError::FileNotFound;
    case ENOTDIR: return FileError::PathNotFound;
    case EACCES:
    case EPERM:
    case EROFS: return FileError::AccessDenied;
    case EISDIR: return FileError::IsFolder;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
    case EIO: return FileError::WriteFailed;
    default: return FileError::Other;
  }
}

bool is_folder(const std::string& disk_path) {
  struct stat st;
  return ::stat(disk_path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// The folder a new file of the path goes into ("" for a bare name).
bool folder_of_path_exists(const std::string& disk_path) {
  const std::string folder = core::folder_of(disk_path);
  return folder.empty() || is_folder(folder);
}

// The permissions a newly created file gets, as the process's umask gives them.
mode_t new_file_mode() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

}  // namespace

struct LineFiles::OpenFile {
  FileMode mode = FileMode::Input;
  std::FILE* file = nullptr;
  // Input: the piece of the file read so far and not yet taken.
  std::string buffer;
  std::size_t pos = 0;
  bool utf8 = false;
  // Output: the file to replace and the new file written beside it (empty
  // when the target is no plain file, a device say, and is written directly).
  std::string target, temp;
  bool write_failed = false;

  // Reads the next piece once the last one is used up; false at the end.
  bool fill() {
    if (pos < buffer.size()) return true;
    buffer.resize(kChunk);
    const std::size_t got = file ? std::fread(buffer.data(), 1, kChunk, file) : 0;
    buffer.resize(got);
    pos = 0;
    return got > 0;
  }
};

std::string file_error_text(FileError e) {
  switch (e) {
    case FileError::None: return "";
    case FileError::FileNotFound: return "File not found";
    case FileError::PathNotFound: return "Path not found";
    case FileError::InputPastEnd: return "Input past end of file";
    case FileError::AccessDenied: return "Permission denied";
    case FileError::IsFolder: return "Is a folder";
    case FileError::BadFileNumber: return "Bad file name or number";
    case FileError::WriteFailed: return "Device I/O error";
    case FileError::Other: return "File access error";
  }
  return "File access error";
}

LineFiles::LineFiles(std::string start_folder) : current_(std::move(start_folder)) {}

LineFiles::~LineFiles() { close_all(); }

bool LineFiles::folder_exists(const FilePath& folder) const {
  return !folder.empty() && is_folder(disk_path(folder));
}

FileError LineFiles::change_drive(const std::string& drive) {
  if (!folder_exists(drive)) return FileError::PathNotFound;
  // One drive: the current folder stays where it is when the drive exists.
  return FileError::None;
}

FileError LineFiles::change_folder(const FilePath& folder) {
  if (!folder_exists(folder)) return FileError::PathNotFound;
  std::error_code ec;
  const fs::path p = fs::weakly_canonical(fs::path(disk_path(folder)), ec);
  if (ec) {
    current_ = resolve(folder.shown);
    return FileError::None;
  }
  current_ = DiskNames::from_disk(p.string());
  names.remember(current_, p.string());
  return FileError::None;
}

std::string LineFiles::resolve(const std::string& name) const { return core::join_path(current_, name); }

bool LineFiles::exists(const FilePath& name) const {
  struct stat st;
  return !name.empty() && ::stat(disk_path(name).c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

OpenResult LineFiles::open(const FilePath& name, FileMode mode) {
  if (name.empty()) return {0, FileError::BadFileNumber};
  const std::string path = disk_path(name);
  if (!folder_of_path_exists(path)) return {0, FileError::PathNotFound};
  auto file = std::make_unique<OpenFile>();
  file->mode = mode;
  struct stat st;
  const bool there = ::stat(path.c_str(), &st) == 0;
  if (there && S_ISDIR(st.st_mode)) return {0, FileError::IsFolder};
  if (mode == FileMode::Input) {
    if (!there) return {0, FileError::FileNotFound};
    // A device or pipe (/dev/zero, a FIFO) may never end: it is no file to read.
    if (!S_ISREG(st.st_mode)) return {0, FileError::AccessDenied};
    errno = 0;
    file->file = std::fopen(path.c_str(), "rb");
    if (!file->file) return {0, from_errno(errno)};
    // Whether the file is UTF-8 is judged over all of it, a piece at a time,
    // before the first line is taken.
    core::Utf8_Check check;
    while (file->fill()) {
      check.feed(file->buffer);
      file->pos = file->buffer.size();
    }
    const bool failed = std::ferror(file->file) != 0;
    file->utf8 = check.valid() && check.has_non_ascii();
    std::rewind(file->file);
    file->buffer.clear();
    file->pos = 0;
    if (failed) {
      std::fclose(file->file);
      return {0, FileError::Other};
    }
    if (file->utf8 && file->fill() && std::string_view(file->buffer).substr(0, 3) == kByteOrderMark)
      file->pos = kByteOrderMark.size();
  } else if (there && !S_ISREG(st.st_mode)) {
    // A device or pipe has nothing to replace: it is written directly.
    errno = 0;
    file->file = std::fopen(path.c_str(), "wb");
    if (!file->file) return {0, from_errno(errno)};
  } else {
    // A read-only file is refused as writing over it would be.
    if (there && ::access(path.c_str(), W_OK) != 0) return {0, from_errno(errno)};
    // A link keeps pointing at the file, which is the one replaced.
    file->target = path;
    if (char* real = there ? ::realpath(path.c_str(), nullptr) : nullptr) {
      file->target = real;
      std::free(real);
    }
    const std::string folder = core::folder_of(file->target);
    std::string temp = core::join_path(folder.empty() ? "." : folder, "." + core::file_name_of(file->target) + ".XXXXXX");
    errno = 0;
    const int fd = ::mkstemp(temp.data());
    if (fd < 0) return {0, from_errno(errno)};
    ::fchmod(fd, there ? (st.st_mode & 07777) : new_file_mode());
    file->temp = temp;
    file->file = ::fdopen(fd, "wb");
    if (!file->file) {
      ::close(fd);
      ::unlink(temp.c_str());
      return {0, FileError::Other};
    }
  }
  const int number = next_number_++;
  files_[number] = std::move(file);
  return {number, FileError::None};
}

ReadResult LineFiles::read_line(int file_number) {
  auto it = files_.find(file_number);
  if (it == files_.end() || it->second->mode != FileMode::Input) return {"", FileError::BadFileNumber};
  OpenFile& f = *it->second;
  if (!f.fill()) return {"", FileError::InputPastEnd};
  std::string line;
  for (;;) {
    const std::size_t end = f.buffer.find_first_of("\r\n", f.pos);
    const std::size_t stop = end == std::string::npos ? f.buffer.size() : end;
    const std::size_t room = Max_Line_Length - line.size();
    line.append(f.buffer, f.pos, std::min(stop - f.pos, room));
    f.pos = stop;
    if (end != std::string::npos) {
      const bool cr = f.buffer[f.pos++] == '\r';
      // CR LF is one end even when the LF comes in the next piece.
      if (cr && f.fill() && f.buffer[f.pos] == '\n') ++f.pos;
      break;
    }
    if (!f.fill()) break;
  }
  if (f.utf8) line = core::utf8_to_cp1252(line);
  return {std::move(line), FileError::None};
}

bool LineFiles::eof(int file_number) const {
  auto it = files_.find(file_number);
  if (it == files_.end()) return true;
  return it->second->mode != FileMode::Input || !it->second->fill();
}

FileError LineFiles::write_line(int file_number, const std::string& line) {
  return write_bytes(file_number, core::Single_Line_Text(line) + "\r\n");
}

FileError LineFiles::write_text(int file_number, const std::string& text) {
  return write_bytes(file_number, text + "\r\n");
}

FileError LineFiles::write_bytes(int file_number, const std::string& bytes) {
  auto it = files_.find(file_number);
  if (it == files_.end() || it->second->mode != FileMode::Output) return FileError::BadFileNumber;
  OpenFile& f = *it->second;
  std::size_t size = bytes.size();
  bool full = false;
  if (write_budget_) {
    full = size > *write_budget_;
    size = std::min(size, *write_budget_);
    *write_budget_ -= size;
  }
  if (std::fwrite(bytes.data(), 1, size, f.file) != size || full) {
    f.write_failed = true;
    return FileError::WriteFailed;
  }
  return FileError::None;
}

FileError LineFiles::close(int file_number) {
  auto it = files_.find(file_number);
  if (it == files_.end()) return FileError::BadFileNumber;
  std::unique_ptr<OpenFile> f = std::move(it->second);
  files_.erase(it);
  if (f->mode == FileMode::Input) {
    std::fclose(f->file);
    return FileError::None;
  }
  if (std::fflush(f->file) != 0 || std::ferror(f->file)) f->write_failed = true;
  if (!f->temp.empty() && ::fsync(::fileno(f->file)) != 0) f->write_failed = true;
  if (std::fclose(f->file) != 0) f->write_failed = true;
  if (f->write_failed) {
    if (!f->temp.empty()) ::unlink(f->temp.c_str());
    return FileError::WriteFailed;
  }
  if (!f->temp.empty() && std::rename(f->temp.c_str(), f->target.c_str()) != 0) {
    const FileError error = from_errno(errno);
    ::unlink(f->temp.c_str());
    return error;
  }
  return FileError::None;
}

FileError LineFiles::close_all() {
  FileError first = FileError::None;
  while (!files_.empty()) {
    FileError e = close(files_.begin()->first);
    if (first == FileError::None) first = e;
  }
  return first;
}

FileError LineFiles::remove(const FilePath& name) {
  const std::string path = disk_path(name);
  struct stat st;
  if (::lstat(path.c_str(), &st) != 0) return FileError::FileNotFound;
  // Deleting takes files only; an (empty) folder of the name stays.
  if (S_ISDIR(st.st_mode)) return FileError::IsFolder;
  if (::unlink(path.c_str()) != 0) return FileError::AccessDenied;
  return FileError::None;
}

std::optional<std::vector<std::string>> LineFiles::read_lines(const FilePath& name, std::size_t skip,
                                                               std::size_t max_lines, FileError* error) {
  const OpenResult opened = open(name, FileMode::Input);
  if (error) *error = opened.error;
  if (!opened.ok()) return std::nullopt;
  for (; skip > 0 && read_line(opened.file_number).ok(); --skip) {
  }
  std::vector<std::string> lines;
  while (lines.size() < max_lines) {
    ReadResult line = read_line(opened.file_number);
    if (!line.ok()) break;
    lines.push_back(std::move(line.line));
  }
  close(opened.file_number);
  return lines;
}

}  // namespace forms
