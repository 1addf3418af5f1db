#pragma once
// The program's text-file layer: a current drive and folder of its own (the
// process's working directory is never changed), files opened by bare name
// against that folder or by full path, whole lines read and written, and
// errors returned as values. Every file of the program passes through here,
// so this is the one place that decides:
// - line ends: a line ends at CR LF, CR or LF; a written line ends with CR LF,
//   and a CR or LF inside a written value becomes a blank, so a file always
//   has the lines its layout gives;
// - encoding: texts are in the program's code page; a UTF-8 file is read as
//   UTF-8 (a leading byte-order mark skipped), any other file byte for byte.
//   A file is judged where its first non-ASCII byte is read (everything
//   before it reads alike either way), on the bytes from there to
//   Encoding_Look_Ahead further or to the end of the file: well-formed UTF-8
//   there (a sequence cut by the edge of the look-ahead counts, one cut by
//   the end of the file does not) reads the rest of the file as UTF-8, where
//   a malformed part further down becomes "?"; anything else reads the file
//   byte for byte. So no file is read further than a reader takes it.
//   A file that begins with a UTF-16 byte-order mark (FF FE or FE FF) is
//   UTF-16 of that byte order, converted a piece at a time as UTF-8 is;
//   its line ends are the 16-bit CR and LF, and a line's length is that of
//   its UTF-8. A file without the mark is UTF-16 too where, read so, it is
//   text: its NULs all at odd offsets (little-endian) or all at even ones
//   (big-endian), and its line ends units of UTF-16 (core::Unmarked_Utf16_Judge
//   says exactly); an 8-bit file with a stray NUL stays 8-bit. A NUL of any
//   file, 8-bit or not, reads as "?". Every reader is told of a character
//   that became "?";
// - names: the program holds names in its code page, the file system in UTF-8
//   (disk_names.h converts at every crossing);
// - saving: a save leaves the file what it was besides its bytes, a new
//   file is what the system makes of any program's new file, and a failed or
//   killed save leaves the old bytes (file_save.h: a new file beside it given
//   all the old one is, or the old file written into with its old bytes kept
//   in a whole named copy, save_copy.h, one save of a file at a time; the
//   temporary files of a killed save are cleared by the next open or save in
//   their folder, save_temporary.h); a save whose new bytes have the name is
//   done, also where the disk then fails to sync the name (SavedDiskError);
//   every open for reading tells of a save of the file that did not finish
//   (OpenResult::unfinished); a symbolic link is followed to the file it
//   names, there or not yet, so it stays a link, but only where the system
//   itself would follow it (not another user's link in a shared sticky
//   folder);
//   a save is put in place only by its writer's finish_save, once every line
//   is written; any other end of it (close, close_all, the layer's end)
//   abandons it and leaves the old file whole, or no file where there was
//   none, so a writer that stops part way cannot put an empty or cut file in
//   place of a whole one;
// - reading while another program saves: a file is opened for reading only
//   once it holds the shared lock that a save's lock waits for (plain_file.h),
//   and holds it until it is closed, so a save never writes a file that is
//   being read, and no read sees a save half done. A reader waits as a save
//   waits, then gets BeingSaved; a file system without locks reads without;
// - kinds: only a plain file is read or written; a pipe, socket, device or
//   folder is refused at once (plain_file.h);
// - size: a file is read a piece at a time, so a reader holds only the
//   lines it takes; a line longer than Max_Line_Length is damage: the reader
//   gets LineTooLong from there on, and such a line is never written.
#include <sys/stat.h>

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/line_text.h"
#include "disk/disk_names.h"

namespace disk {

enum class FileError {
  None,
  FileNotFound,
  PathNotFound,
  InputPastEnd,
  AccessDenied,
  IsFolder,
  BadFileNumber,
  WriteFailed,
  LineTooLong,
  /// Another program's save of the file held it for as long as a reader
  /// waits (Longest_Save_Wait_Ms): nothing of it was read.
  BeingSaved,
  /// A save closed before its writer said every byte was written: the old
  /// file stays as it was.
  SaveAbandoned,
  /// The file is saved: its new bytes, written and synced, have its name;
  /// but the disk failed the sync that makes that name outlive a crash of
  /// the system (the folder's and then the whole file system's). Nothing
  /// can bring the old bytes back by then.
  SavedDiskError,
  Other
};

/// The desktop's wording of an error, for messages that show it; of
/// SavedDiskError, the error the disk reported.
std::string file_error_text(FileError e);

/// Whether a save that ended with `e` put its new bytes in place: None, or
/// SavedDiskError.
inline bool saved(FileError e) { return e == FileError::None || e == FileError::SavedDiskError; }

/// The steps of a save at which a test may stop the program (a kill leaves
/// what a crash would).
enum class SaveStep {
  OldBytesKept,     // in place: the named copy made and synced, nothing written yet
  NewBytesWritten,  // every new byte handed to the system, nothing synced
  NewBytesSynced,   // the new bytes synced; in place the copy not yet removed,
                    // replacing the new file not yet named
};

/// Test seams of a save.
struct SaveSeams {
  /// Called as the save reaches each step.
  std::function<void(SaveStep)> at_step;
  /// Saves as on a file system without unnamed files (O_TMPFILE).
  bool without_unnamed_files = false;
  /// Saves as on a file system that renames only by replacing: a rename
  /// that must not replace fails with EINVAL.
  bool without_rename_flags = false;
  /// Saves as on a file system without hard links: a link fails with EPERM
  /// (so no file of no name is made, for only a link could name it).
  bool without_hard_links = false;
};

enum class FileMode { Input, Output };

/// What becomes of the copy that keeps a torn file's last whole bytes once a
/// later save of the file finishes: it stays, as a plain file of the user's,
/// for the file's opens told of it (Kept); or, for a file the program only
/// writes, anew each time, and never reads (a report), it is removed
/// (Removed).
enum class EarlierCopy { Kept, Removed };

/// What an open of a file tells of a save of it that did not finish
/// (save_copy.h).
struct UnfinishedSave {
  /// The copy of the file as it was before that save.
  std::string copy;
  /// The file keeps no word of its copy: it may be torn, or another program
  /// may have saved it since; there is no telling which.
  bool may_be_saved_since = false;
  bool operator==(const UnfinishedSave&) const = default;
};

struct OpenResult {
  int file_number = 0;
  FileError error = FileError::None;
  /// For reading: the save of the file that did not finish, when its copy
  /// holds the file's last whole bytes, for the reader to tell of.
  std::optional<UnfinishedSave> unfinished = std::nullopt;
  bool ok() const { return error == FileError::None; }
};

struct ReadResult {
  std::string line;
  FileError error = FileError::None;
  /// A character of the line had no place in the code page, or was a NUL,
  /// and became "?" (a "?" of the file itself is none), so saving it would
  /// lose it. A line read AsStored has only its NULs made "?" here.
  bool substituted = false;
  /// How the line ended: CR LF, CR or LF, or the end of the file for a last
  /// line without a break (what a spreadsheet text's cells need to tell a
  /// row's end from a break inside a cell).
  core::Line_End end = core::Line_End::End_Of_Text;
  bool ok() const { return error == FileError::None; }
};

/// The longest line, in bytes, that a file of the program may hold: no
/// layout comes near it. A budget row is ten cells, the equation or a remark
/// line one text, a text box holds 64K characters and UTF-8 takes at most
/// 3 bytes for a character of the code page (192 KiB); the longest is a
/// spreadsheet row for the import, whose 49 fields the import can address
/// hold at most 32,767 characters each in a spreadsheet: 49 x (3 x 32,767 + 1)
/// bytes, 4.8 MB. A longer line is no text of the program but a damaged or
/// foreign file (a disk image, a file of NUL bytes), and reading this far
/// costs milliseconds whatever the file's size.
inline constexpr std::size_t Max_Line_Length = std::size_t{8} << 20;

/// How far past its first non-ASCII byte a file is looked at to judge its
/// encoding: the files of the program are far smaller, so each is judged
/// whole, and a foreign file costs a millisecond of reading ahead.
inline constexpr std::size_t Encoding_Look_Ahead = std::size_t{1} << 20;

class LineFiles {
 public:
  /// Starts in a folder given as the file system names it.
  explicit LineFiles(const std::string& start_folder);
  ~LineFiles();
  LineFiles(const LineFiles&) = delete;
  LineFiles& operator=(const LineFiles&) = delete;

  /// The current folder, with its name on disk.
  const FilePath& current_folder() const { return current_; }
  /// Changes the current drive. Linux has one drive, "/": a drive text names a
  /// folder, and one that names no existing folder fails as a missing folder.
  FileError change_drive(const FilePath& drive);
  /// Changes the current folder; a missing folder gives PathNotFound.
  FileError change_folder(const FilePath& folder);
  /// A name resolved against the current folder (a full path stays as it is).
  std::string resolve(const std::string& name) const;
  /// The file system's name of a file or folder named by the program: its
  /// name on disk when the program got it from the file system, else the
  /// name as typed, looked up; either in the current folder unless it is a
  /// full path.
  std::string disk_path(const FilePath& name) const {
    if (!name.known()) return names.in_folder(current_.disk, name.shown);
    return name.disk.front() == '/' ? name.disk : core::join_path(current_.disk, name.disk);
  }
  /// A name as a full path, shown and on disk (a typed one looked up now).
  FilePath full_path(const FilePath& name) const;

  /// Opens a file. For input, the file is held against saves (another
  /// program's running save is waited for, at most Longest_Save_Wait_Ms, then
  /// BeingSaved) until it is closed, and a save of it that did not finish is
  /// told of (OpenResult::unfinished). For output, a save begins: the old
  /// file stays as it was until finish_save, and `earlier` says what becomes
  /// of the copy of a torn file once the save finishes.
  OpenResult open(const FilePath& name, FileMode mode, EarlierCopy earlier = EarlierCopy::Kept);
  /// The next line; InputPastEnd at the end, LineTooLong (from then on) at a
  /// line longer than Max_Line_Length, Other when the disk fails.
  /// The bytes of a line as the file holds them (AsStored, each NUL but
  /// made "?"), for a file whose lines are judged one by one, not as a whole.
  enum class LineBytes { CodePage, AsStored };
  ReadResult read_line(int file_number, LineBytes bytes = LineBytes::CodePage);
  bool eof(int file_number) const;
  /// Writes one line ended by CR LF; a CR or LF inside it becomes a blank. A
  /// line longer than Max_Line_Length fails as LineTooLong, and so does the
  /// close, so the program never writes a file it would refuse to read.
  FileError write_line(int file_number, const std::string& line);
  /// Writes a text as it stands, its own line breaks kept, ended by CR LF:
  /// for documents made to be read by people (the text report keeps the
  /// remarks' line breaks), never for a file the program reads back.
  FileError write_text(int file_number, const std::string& text);
  /// The writer's word that every line of the file open for output is
  /// written: the new bytes are put in place, and the file is closed. A
  /// write that failed, or a failure putting the bytes in place, is
  /// reported here, and then the old file stays as it was (or, for a file
  /// that was not there, none is made). SavedDiskError: the new bytes have
  /// the name, but the disk failed a sync after that.
  FileError finish_save(int file_number);
  /// Closes one file. A file open for output is never put in place here: its
  /// save is abandoned, the old file stays as it was (a new one is not made),
  /// and the close says so (SaveAbandoned, or the error a write met).
  FileError close(int file_number);
  /// Closes every open file as close does; the first error.
  FileError close_all();
  FileError remove(const FilePath& name);
  /// What stands under a name, as far as the system can tell: a plain file;
  /// no file (nothing, or what is no plain file, such as a folder); or
  /// Unknown, where the system could not say (a failing disk, a folder on
  /// the way that may not be searched, a loop of links).
  enum class Existence { File, No_File, Unknown };
  Existence existence(const FilePath& name) const;
  /// Whether a plain file of the name is there, for sure.
  bool exists(const FilePath& name) const { return existence(name) == Existence::File; }
  bool folder_exists(const FilePath& folder) const;
  int open_count() const { return static_cast<int>(files_.size()); }

  /// Up to max_lines lines of a file after the first `skip` (which are read
  /// past, not kept), or nullopt with the reason (a line too long among them
  /// included); other open files stay open. The rest of the file is never
  /// read. `substituted` gets the numbers (from 1, among the lines kept) of
  /// the lines kept that have a character that became "?"; `unfinished` what
  /// the open told of a save of the file that did not finish (OpenResult).
  std::optional<std::vector<std::string>> read_lines(const FilePath& name, std::size_t skip,
                                                     std::size_t max_lines, FileError* error = nullptr,
                                                     std::vector<int>* substituted = nullptr,
                                                     std::optional<UnfinishedSave>* unfinished = nullptr);

  /// A test seam: after this many more bytes every write fails, as on a
  /// full disk; nullopt writes normally again.
  void fail_writes_after(std::optional<std::size_t> bytes) { write_budget_ = bytes; }
  /// Test seams of the saves that begin from now on (file_save.h).
  void set_save_seams(SaveSeams seams) { save_seams_ = std::move(seams); }

  /// The folders the program was given by their names on disk, and the look-up of typed names.
  DiskNames names;

 private:
  struct OpenFile;
  FilePath current_;
  std::map<int, std::unique_ptr<OpenFile>> files_;
  int next_number_ = 1;
  std::optional<std::size_t> write_budget_;
  SaveSeams save_seams_;
  FileError write_bytes(int file_number, const std::string& bytes);
  // The plain file `path` opened for reading and its status, held against
  // saves but where a save of the program's own holds it (`held` says which);
  // -1 with the reason.
  int open_held_for_reading(const std::string& path, FileError& error, struct stat& st, bool& held) const;
};

}  // namespace disk
