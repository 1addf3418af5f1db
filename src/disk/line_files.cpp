#include "disk/line_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <system_error>

#include "core/codepage.h"
#include "core/field_buffer.h"
#include "core/line_text.h"
#include "disk/file_save.h"
#include "disk/plain_file.h"
#include "disk/save_copy.h"

namespace fs = std::filesystem;

namespace disk {

namespace {

constexpr std::size_t kChunk = 65536;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool is_folder(const std::string& disk_path) {
  struct stat st;
  return ::stat(disk_path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// The folder a new file of the path goes into ("" for a bare name).
bool folder_of_path_exists(const std::string& disk_path) {
  const std::string folder = core::folder_of(disk_path);
  return folder.empty() || is_folder(folder);
}

// Whether the system would follow the link `link`, of status `st`: in a
// folder that others may write and where only a file's owner may remove it
// (sticky, as /tmp), a link is followed only when it belongs to the
// follower or to the folder's owner, so that no other user's link can turn
// a save into a write elsewhere.
bool may_follow(const std::string& link, const struct stat& st) {
  const uid_t follower = ::geteuid();
  if (st.st_uid == follower) return true;
  const std::string folder = core::folder_of(link);
  struct stat in;
  if (::stat(folder.empty() ? "." : folder.c_str(), &in) != 0) return false;
  const bool shared = (in.st_mode & S_ISVTX) && (in.st_mode & S_IWOTH);
  return !shared || st.st_uid == in.st_uid;
}

// The name of the file a path stands for: each symbolic link on the way is
// replaced by the name it holds (a relative one taken from the link's own
// folder), whether that file exists yet or not. As many links as the system
// follows; a longer chain or a loop fails as the system's would, and a link
// the system would not follow (may_follow) is refused.
FileError follow_links(std::string path, std::string& file) {
  constexpr int kMost_Links = 40;
  for (int followed = 0;; ++followed) {
    struct stat st;
    if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) {
      file = std::move(path);
      return FileError::None;
    }
    if (!may_follow(path, st)) return FileError::AccessDenied;
    if (followed == kMost_Links) return from_errno(ELOOP);
    std::string to(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : PATH_MAX) + 1, '\0');
    const ssize_t got = ::readlink(path.c_str(), to.data(), to.size());
    if (got < 0) return from_errno(errno);
    // A link changed between the two looks is looked at again.
    if (static_cast<std::size_t>(got) == to.size()) continue;
    to.resize(static_cast<std::size_t>(got));
    const std::string folder = core::folder_of(path);
    path = core::join_path(folder.empty() ? "." : folder, to);
  }
}

}  // namespace

struct LineFiles::OpenFile {
  FileMode mode = FileMode::Input;
  std::FILE* file = nullptr;
  // Input: the piece of the file read so far and not yet taken, and where
  // in the file it starts.
  std::string buffer;
  std::size_t pos = 0;
  std::uint64_t buffer_start = 0;
  std::uint64_t size = 0;
  // Undecided while every byte read is ASCII, which reads alike either way.
  // A UTF-16 file is known by its byte-order mark or its NULs and held
  // in the buffer as UTF-8, so its lines are found and converted as a UTF-8
  // file's are.
  enum class Encoding { Undecided, Utf8, Bytes, Utf16 } encoding = Encoding::Undecided;
  std::optional<core::Utf16_To_Utf8> utf16;
  std::uint64_t raw_read = 0;  // bytes of the file read into pieces so far
  bool read_failed = false;
  bool damaged = false;  // a line too long was met: nothing more is read
  // Output: the save under way, which owns the stream written to, and the
  // file it replaces, when there is one.
  std::unique_ptr<FileSave> save;
  std::optional<struct stat> replaced;
  bool write_failed = false;
  FileError write_error = FileError::None;

  // The error a write met, if any.
  FileError failure() const {
    if (!write_failed) return FileError::None;
    return write_error != FileError::None ? write_error : FileError::WriteFailed;
  }

  // Reads the next piece once the last one is used up; false at the end.
  bool fill() {
    if (damaged) return false;
    while (pos >= buffer.size()) {
      if (read_failed || !file) return false;
      buffer_start += buffer.size();
      buffer.resize(kChunk);
      const std::size_t got = std::fread(buffer.data(), 1, kChunk, file);
      buffer.resize(got);
      pos = 0;
      if (got < kChunk && std::ferror(file)) read_failed = true;
      const bool first_piece = raw_read == 0;
      raw_read += got;
      if (first_piece) judge_utf16();
      if (encoding == Encoding::Utf16) {
        if (!convert_utf16(got == 0)) return false;
        continue;
      }
      if (got == 0) return false;
      if (encoding == Encoding::Undecided) judge_encoding();
    }
    return true;
  }

  // A file that begins with the UTF-16 byte-order mark, either way round,
  // is UTF-16 (as spreadsheet programs save "Unicode text"), the mark
  // skipped. One without the mark is UTF-16 where read so it is text: its
  // NULs all in the same byte of a unit, and its line ends units of UTF-16,
  // whatever characters beyond Latin-1 its lines hold
  // (core::Unmarked_Utf16_Judge). A first piece whose NULs say UTF-16 but
  // that holds no line end (a first line longer than the piece) is judged on
  // up to Encoding_Look_Ahead bytes more. Read byte for byte, such a file
  // would put a NUL in every other character; an 8-bit file with a stray NUL
  // stays 8-bit.
  void judge_utf16() {
    const std::string_view start = std::string_view(buffer).substr(0, 2);
    if (start == "\xFF\xFE" || start == "\xFE\xFF") {
      encoding = Encoding::Utf16;
      utf16.emplace(start == "\xFE\xFF");
      pos = start.size();
      return;
    }
    core::Unmarked_Utf16_Judge judge;
    judge.feed(buffer);
    if (judge.wants_more())
      read_aside(Encoding_Look_Ahead, [&](std::string_view part) {
        judge.feed(part);
        return judge.wants_more();
      });
    const core::Utf16_Order order = judge.order();
    if (order == core::Utf16_Order::None) return;
    encoding = Encoding::Utf16;
    utf16.emplace(order == core::Utf16_Order::Big_Endian);
  }

  // The raw piece just read, from pos on, into UTF-8; at the end of the file
  // what is left of a cut character. False when nothing more comes.
  bool convert_utf16(bool at_end) {
    std::string text;
    text.reserve(buffer.size() - pos);  // Latin text needs half of it, CJK grows it once
    utf16->feed(std::string_view(buffer).substr(pos), text);
    if (at_end) utf16->finish(text);
    buffer = std::move(text);
    pos = 0;
    return !at_end || !buffer.empty();
  }

  // Reads up to `most` bytes past the piece aside, so the file is read on
  // from where it was, handing each part to `take` until it says it has
  // seen enough. True when the end of the file was reached; a failing disk
  // is noted, and reported when the lines come to it.
  template <class Take>
  bool read_aside(std::size_t most, Take take) {
    std::uint64_t offset = raw_read;
    std::string part(std::min(most, kChunk), '\0');
    while (most > 0 && offset < size) {
      const ssize_t got = ::pread(::fileno(file), part.data(), std::min(most, part.size()), static_cast<off_t>(offset));
      if (got < 0 && errno == EINTR) continue;
      if (got < 0) read_failed = true;
      if (got <= 0) return got == 0;
      offset += static_cast<std::uint64_t>(got);
      most -= static_cast<std::size_t>(got);
      if (!take(std::string_view(part.data(), static_cast<std::size_t>(got)))) break;
    }
    return offset >= size;
  }

  // The length of the line that starts at the next byte, when it ends within
  // `most` bytes (or at the end of the file); nullopt when it goes on
  // further. A line too long is known before any of it is kept.
  std::optional<std::size_t> line_length(std::size_t most) {
    const std::string_view in_piece = std::string_view(buffer).substr(pos);
    std::size_t length = std::min(in_piece.find_first_of("\r\n"), in_piece.size());
    if (length == in_piece.size() && length <= most) {
      if (encoding == Encoding::Utf16) {
        length += utf16_length_aside(most + 1 - length);
      } else {
        read_aside(most + 1 - length, [&](std::string_view part) {
          const std::size_t end = part.find_first_of("\r\n");
          length += std::min(end, part.size());
          return end == std::string_view::npos;
        });
      }
    }
    return length <= most ? std::optional(length) : std::nullopt;
  }

  // The UTF-8 bytes of a UTF-16 file from the end of the piece to the next
  // line end, counted up to `most`: a line is as long as its converted bytes.
  // A copy of the conversion reads aside, so the file's own stays where it is.
  std::size_t utf16_length_aside(std::size_t most) {
    core::Utf16_To_Utf8 aside = *utf16;
    std::size_t length = 0;
    bool ended = false;
    std::string text;
    auto count = [&] {
      const std::size_t end = text.find_first_of("\r\n");
      length += std::min(end, text.size());
      ended = end != std::string::npos;
      text.clear();
      return !ended && length < most;
    };
    // Two bytes of UTF-16 give at least one byte of UTF-8.
    const bool at_end = read_aside(2 * most + 2, [&](std::string_view part) {
      aside.feed(part, text);
      return count();
    });
    if (at_end && !ended && length < most) {
      aside.finish(text);
      count();
    }
    return length;
  }

  // Judges the file at its first non-ASCII byte, if this piece holds it, on
  // the bytes from there to Encoding_Look_Ahead further.
  void judge_encoding() {
    const auto non_ascii = std::find_if(buffer.begin(), buffer.end(),
                                        [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
    if (non_ascii == buffer.end()) return;
    const std::size_t first = static_cast<std::size_t>(non_ascii - buffer.begin());
    core::Utf8_Check check;
    const std::string_view in_piece = std::string_view(buffer).substr(first, Encoding_Look_Ahead);
    check.feed(in_piece);
    const bool at_end = read_aside(Encoding_Look_Ahead - in_piece.size(), [&](std::string_view part) {
      check.feed(part);
      return check.valid_so_far();
    });
    const bool utf8 = at_end ? check.valid() : check.valid_so_far();
    encoding = utf8 ? Encoding::Utf8 : Encoding::Bytes;
    if (utf8 && buffer_start == 0 && first == 0 && std::string_view(buffer).substr(0, 3) == kByteOrderMark)
      pos = kByteOrderMark.size();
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
    case FileError::LineTooLong: return "Line too long";
    case FileError::BeingSaved: return "File is being saved by another program";
    case FileError::SaveAbandoned: return "File not saved";
    case FileError::SavedDiskError: return "Device I/O error";
    case FileError::Other: return "File access error";
  }
  return "File access error";
}

LineFiles::LineFiles(const std::string& start_folder) : current_(FilePath::on_disk(start_folder)) {}

LineFiles::~LineFiles() { close_all(); }

bool LineFiles::folder_exists(const FilePath& folder) const {
  return !folder.empty() && is_folder(disk_path(folder));
}

FileError LineFiles::change_drive(const FilePath& drive) {
  if (!folder_exists(drive)) return FileError::PathNotFound;
  // One drive: the current folder stays where it is when the drive exists.
  return FileError::None;
}

FileError LineFiles::change_folder(const FilePath& folder) {
  if (!folder_exists(folder)) return FileError::PathNotFound;
  std::error_code ec;
  const fs::path p = fs::weakly_canonical(fs::path(disk_path(folder)), ec);
  current_ = ec ? full_path(folder) : FilePath::on_disk(p.string());
  return FileError::None;
}

std::string LineFiles::resolve(const std::string& name) const { return core::join_path(current_.shown, name); }

FilePath LineFiles::full_path(const FilePath& name) const {
  FilePath full;
  full.shown = resolve(name.shown);
  full.disk = disk_path(name);
  return full;
}

LineFiles::Existence LineFiles::existence(const FilePath& name) const {
  if (name.empty()) return Existence::No_File;
  struct stat st;
  if (::stat(disk_path(name).c_str(), &st) == 0) return S_ISREG(st.st_mode) ? Existence::File : Existence::No_File;
  // Only a name missing from its folder, or a folder on the way that is
  // none, shows that no file is there.
  return errno == ENOENT || errno == ENOTDIR ? Existence::No_File : Existence::Unknown;
}

OpenResult LineFiles::open(const FilePath& name, FileMode mode, EarlierCopy earlier) {
  if (name.empty()) return {0, FileError::BadFileNumber};
  const std::string path = disk_path(name);
  if (!folder_of_path_exists(path)) return {0, FileError::PathNotFound};
  auto file = std::make_unique<OpenFile>();
  file->mode = mode;
  std::optional<UnfinishedSave> unfinished;
  struct stat st;
  const bool there = ::stat(path.c_str(), &st) == 0;
  if (there && S_ISDIR(st.st_mode)) return {0, FileError::IsFolder};
  if (mode == FileMode::Input) {
    if (!there) return {0, FileError::FileNotFound};
    FileError error = FileError::None;
    bool held = false;
    const int fd = open_held_for_reading(path, error, st, held);
    if (fd < 0) return {0, error};
    // Held, the file is what the last save that finished or was stopped
    // made of it: a torn one is told of with its copy, and what earlier
    // saves left is settled. The program's own save of it has done that.
    if (held) unfinished = unfinished_save_of_held(fd, path);
    file->file = ::fdopen(fd, "rb");
    if (!file->file) {
      ::close(fd);
      return {0, FileError::Other};
    }
    // Nothing is read yet: the encoding is judged as the lines are taken.
    file->size = static_cast<std::uint64_t>(st.st_size);
  } else if (there && !S_ISREG(st.st_mode)) {
    // A pipe, socket or device is no file to save: writing to it could wait
    // for ever, or lose the bytes.
    return {0, FileError::AccessDenied};
  } else {
    // A read-only file is refused as writing over it would be.
    if (there && ::access(path.c_str(), W_OK) != 0) return {0, from_errno(errno)};
    // A link keeps pointing at the file, which is the one replaced, or
    // created beside it when it is not there yet.
    std::string target;
    if (const FileError e = follow_links(path, target); e != FileError::None) return {0, e};
    if (!folder_of_path_exists(target)) return {0, FileError::PathNotFound};
    FileError error = FileError::None;
    file->save = FileSave::begin(target, save_seams_, earlier, error);
    if (!file->save) return {0, error};
    file->file = file->save->stream();
    if (there) file->replaced = st;
  }
  const int number = next_number_++;
  files_[number] = std::move(file);
  return {number, FileError::None, std::move(unfinished)};
}

ReadResult LineFiles::read_line(int file_number, LineBytes bytes) {
  auto it = files_.find(file_number);
  if (it == files_.end() || it->second->mode != FileMode::Input) return {"", FileError::BadFileNumber};
  OpenFile& f = *it->second;
  if (f.damaged) return {"", FileError::LineTooLong};
  if (!f.fill()) return {"", f.read_failed ? FileError::Other : FileError::InputPastEnd};
  const std::optional<std::size_t> length = f.line_length(Max_Line_Length);
  if (!length) {
    f.damaged = true;
    return {"", FileError::LineTooLong};
  }
  std::string line;
  line.reserve(*length);
  core::Line_End line_end = core::Line_End::End_Of_Text;
  for (;;) {
    const std::size_t end = f.buffer.find_first_of("\r\n", f.pos);
    const std::size_t stop = end == std::string::npos ? f.buffer.size() : end;
    // A line that grew since it was measured is given up just the same.
    if (stop - f.pos > Max_Line_Length - line.size()) {
      f.damaged = true;
      return {"", FileError::LineTooLong};
    }
    line.append(f.buffer, f.pos, stop - f.pos);
    f.pos = stop;
    if (end != std::string::npos) {
      const bool cr = f.buffer[f.pos++] == '\r';
      line_end = cr ? core::Line_End::Cr : core::Line_End::Lf;
      // CR LF is one end even when the LF comes in the next piece.
      if (cr && f.fill() && f.buffer[f.pos] == '\n') {
        ++f.pos;
        line_end = core::Line_End::Cr_Lf;
      }
      break;
    }
    if (!f.fill()) break;
  }
  if (f.read_failed) return {"", FileError::Other};
  bool substituted = false;
  if (bytes == LineBytes::CodePage &&
      (f.encoding == OpenFile::Encoding::Utf8 || f.encoding == OpenFile::Encoding::Utf16))
    line = core::utf8_to_cp1252(line, substituted);
  // Whatever the encoding, a NUL of the file is no character: it never
  // reaches a box, a cell or a file written from them.
  if (core::nuls_to_question_marks(line)) substituted = true;
  return {std::move(line), FileError::None, substituted, line_end};
}

bool LineFiles::eof(int file_number) const {
  auto it = files_.find(file_number);
  if (it == files_.end()) return true;
  return it->second->mode != FileMode::Input || !it->second->fill();
}

FileError LineFiles::write_line(int file_number, const std::string& line) {
  if (line.size() > Max_Line_Length) {
    auto it = files_.find(file_number);
    if (it == files_.end() || it->second->mode != FileMode::Output) return FileError::BadFileNumber;
    it->second->write_failed = true;
    it->second->write_error = FileError::LineTooLong;
    return FileError::LineTooLong;
  }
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

int LineFiles::open_held_for_reading(const std::string& path, FileError& error, struct stat& st, bool& held) const {
  // A save of another program that replaced the file while this waited left
  // a new file under the name: that one is read, held in its turn.
  for (int tries = 0;; ++tries) {
    const int fd = open_plain_file(path, O_RDONLY, error, st);
    if (fd < 0) return -1;
    // A save of this program's own holds the file's save lock until it
    // finishes, and writes nothing of it before: the file is read as it is.
    const bool own_save = std::any_of(files_.begin(), files_.end(), [&st](const auto& open) {
      return open.second->replaced && same_file(*open.second->replaced, st);
    });
    if (!own_save && (error = hold_for_reading(fd)) != FileError::None) {
      ::close(fd);
      return -1;
    }
    // Held, the file is what the last save that finished made of it.
    struct stat now {};
    if (::fstat(fd, &st) != 0) {
      error = from_errno(errno);
      ::close(fd);
      return -1;
    }
    if (own_save || tries == 2 || ::stat(path.c_str(), &now) != 0 || same_file(now, st)) {
      held = !own_save;
      return fd;
    }
    ::close(fd);
  }
}

FileError LineFiles::finish_save(int file_number) {
  auto it = files_.find(file_number);
  if (it == files_.end() || it->second->mode != FileMode::Output) return FileError::BadFileNumber;
  std::unique_ptr<OpenFile> f = std::move(it->second);
  files_.erase(it);
  return f->save->finish(f->failure());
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
  // Only the writer knows that it wrote everything: a save closed without
  // its word leaves the old file, whatever was written so far.
  const FileError failed = f->failure();
  f->save->finish(FileError::SaveAbandoned);
  return failed != FileError::None ? failed : FileError::SaveAbandoned;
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
                                                               std::size_t max_lines, FileError* error,
                                                               std::vector<int>* substituted,
                                                               std::optional<UnfinishedSave>* unfinished) {
  if (substituted) substituted->clear();
  const OpenResult opened = open(name, FileMode::Input);
  if (error) *error = opened.error;
  if (!opened.ok()) return std::nullopt;
  if (unfinished) *unfinished = opened.unfinished;
  // The end of the file ends the lines; any other failure spoils them all.
  FileError failed = FileError::None;
  auto next = [&]() {
    ReadResult line = read_line(opened.file_number);
    if (!line.ok() && line.error != FileError::InputPastEnd) failed = line.error;
    return line;
  };
  for (; skip > 0 && next().ok(); --skip) {
  }
  std::vector<std::string> lines;
  while (failed == FileError::None && lines.size() < max_lines) {
    ReadResult line = next();
    if (!line.ok()) break;
    lines.push_back(std::move(line.line));
    if (substituted && line.substituted) substituted->push_back(static_cast<int>(lines.size()));
  }
  close(opened.file_number);
  if (failed != FileError::None) {
    if (error) *error = failed;
    return std::nullopt;
  }
  return lines;
}

}  // namespace disk
