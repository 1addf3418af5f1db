#pragma once
// Budget files on disk through the program's line-file layer: every line of a
// file read at once, and lines written so that a failure is never passed off
// as a save.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/question_marks.h"
#include "disk/line_files.h"

namespace forms {
class Application;
}

namespace quandor {

/// The first lines of a budget file, as far as they could be read.
struct Budget_File_Lines {
  std::vector<std::string> lines;
  /// The read stopped at a line too long for any budget file, or the disk
  /// failed: the file is damaged, whatever its layout.
  bool damaged = false;
  /// A character of a line read had no place in the code page and became "?".
  bool substituted = false;
  /// The numbers (from 1) of the lines that had such a character.
  std::vector<int> substituted_lines;
  /// The read stopped where the caller took no more lines, and the file goes
  /// on after them.
  bool rest_unread = false;
  /// What the open told of a save of the file that did not finish.
  std::optional<disk::UnfinishedSave> unfinished;
};

/// The lines of a budget file (by bare name or full path) up to the one after
/// which `wants_more`, given the lines so far, says no, and no more; nullopt
/// when it cannot be opened, with the reason in `error` when one is given.
/// Only this file is closed afterwards.
std::optional<Budget_File_Lines> Read_Budget_Lines(
    disk::LineFiles& files, const disk::FilePath& name,
    const std::function<bool(const std::vector<std::string>& lines)>& wants_more, disk::FileError* error = nullptr);

/// The lines that the budget readers take (core::Uncert_File_Extent); all
/// files are closed before and afterwards. `rest_unread` tells of remark
/// lines past the readers' bound.
std::optional<Budget_File_Lines> Read_Budget_File(disk::LineFiles& files, const disk::FilePath& name,
                                                  disk::FileError* error = nullptr);

/// How the lines of a file are written: each as one line of the file (a CR
/// or LF in it a blank), or, in a document made to be read by people (the
/// text report), each as it stands, its own line breaks kept.
enum class Line_Kind { Lines, Document };

/// Writes the lines to a file open for output, each ended by CR LF, puts the
/// file in place once every line is written, then closes all files. The first
/// failure (a line could not be written, or the file put in place: the old
/// file then stays as it was), else None; SavedDiskError when the file is
/// saved but the disk reported an error after that (disk::saved).
disk::FileError Write_Lines(disk::LineFiles& files, int file_number, const std::vector<std::string>& lines,
                            Line_Kind kind = Line_Kind::Lines);

/// Creates the file (or empties it when it exists) and writes the lines as
/// Write_Lines does; a file that cannot be created is the first failure.
/// `earlier`: what becomes of the copy of a torn file (disk::EarlierCopy).
disk::FileError Write_Line_File(disk::LineFiles& files, const disk::FilePath& name,
                                 const std::vector<std::string>& lines, Line_Kind kind = Line_Kind::Lines,
                                 disk::EarlierCopy earlier = disk::EarlierCopy::Kept);

/// Whether a save that ended with `error` put its new bytes in place
/// (disk::saved). One that did on a disk that reported an error after that
/// (disk::FileError::SavedDiskError) is said to be saved, never "could not
/// be saved": a beep and the name, as the writer's other messages show it,
/// + " was saved, but the disk reported an error: " + the error + ".". A
/// save that failed is the writer's to tell, in its own words.
bool Save_Done(forms::Application& app, disk::FileError error, const std::string& name);

/// Whether a file of the name is there, asking "Existing file will be
/// overwritten, continue ?" (after a beep) where it is, and where the system
/// cannot tell (a failing disk, a folder that may not be searched), so that
/// no file is replaced unasked. False when the user said no.
bool Overwrite_Confirmed(forms::Application& app, const disk::FilePath& file);

/// The file a name typed in a folder means (disk::DiskNames::typed_in); when
/// more than one file of the folder shows as the name it means none of them:
/// a beep, "More than one file in this folder shows as " + the name + ":
/// rename one of them.", and nullopt.
std::optional<disk::FilePath> Typed_File(forms::Application& app, const disk::FilePath& folder,
                                          const std::string& name);

/// A file that could not be read or written: a beep, as before every refusal
/// of the program, then the message.
void Report_File_Failure(forms::Application& app, const std::string& message);

/// A file that another program was saving for as long as a reader waits
/// (disk::FileError::BeingSaved): a beep and the name, as the reader's other
/// messages show it, + " is being saved by another program: try again once
/// that save has finished."; the reader then changes nothing. True when
/// `error` says so.
bool Report_Being_Saved(forms::Application& app, disk::FileError error, const std::string& name);

/// Where the "?" of a file read go on: into the file again when it is saved
/// from what was read; nowhere, for a file the program never writes from what
/// it read (an import, the options and filter files, whose saves write the
/// program's own settings); into the summary table written from the file.
enum class Lost_Characters { Saved_Back, Not_Written_Back, In_Summary_Table };

/// The "?" of a file read, told by how far they go (core::Question_Marks_Reach)
/// as Report_Characters_Lost below tells them: nothing where they reach
/// nothing, the sentence about saving only where a save writes them.
void Report_Characters_Lost(forms::Application& app, const std::string& name, core::Question_Mark_Reach reach);

/// A file read with characters that had no place in the code page, said once
/// by the command that read it, after its work: a beep and "Some characters of
/// " + the name + " cannot be shown and became ?", then ": saving the file
/// writes ? in their place.", "." or " in the Summary File." by where they go
/// on, with the file's name (or names) as the command's other messages show it.
void Report_Characters_Lost(forms::Application& app, const std::string& name,
                            Lost_Characters fate = Lost_Characters::Saved_Back);

/// The save of a file that did not finish and left a copy, for a file the
/// program hands to another program instead of reading it
/// (disk::unfinished_save); nullopt when there is none. A file the program
/// reads is told of by its open (disk::OpenResult::unfinished).
std::optional<disk::UnfinishedSave> Unfinished_Save_Of(const disk::LineFiles& files, const disk::FilePath& file);

/// A file opened while the copy of an unfinished save of it is there, said
/// once by the command that opened it, after its work (and after any other
/// word of the file): a beep and "A save of " + the name + " did not finish:
/// the file as it was before that save is kept in " + the copy + ".", with
/// the file's name as the command's other messages show it and the copy's
/// as the program shows a path; where the file may have been saved since,
/// "A save of " + the name + " did not finish, and another program may have
/// saved the file since: the file as it was before that save is kept in " +
/// the copy + ".". Nothing when `unfinished` is nullopt.
void Report_Unfinished_Save(forms::Application& app, const std::string& name,
                            const std::optional<disk::UnfinishedSave>& unfinished);

/// A budget file that could not be saved: all files closed, the arrow
/// pointer, a beep and "Data File could not be saved: " with the name.
void Report_Not_Saved(forms::Application& app, const std::string& name);

}  // namespace quandor
