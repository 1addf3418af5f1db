/*
 * Reads and writes budget files through disk::LineFiles, and turns the outcomes into beeps and
 * messages on the application. Read_Budget_Lines pulls lines one at a time until the caller's
 * predicate stops it or the read ends, and records damage, "?" substitutions and any unread
 * remainder. Read_Budget_File drives it with a core::Uncert_File_Extent and closes every file
 * around the read. Write_Line_File opens the file for output and passes it to Write_Lines, which
 * finishes the save only after every line is written. Each Report_ function goes through
 * Report_File_Failure, so a beep comes before every message.
 */
#include "files/uncert_file_io.h"

#include "core/uncert_file.h"
#include "disk/save_copy.h"
#include "forms/application.h"

namespace quandor {

std::optional<Budget_File_Lines> Read_Budget_Lines(
    disk::LineFiles& files, const disk::FilePath& name,
    const std::function<bool(const std::vector<std::string>& lines)>& wants_more, disk::FileError* error) {
  const disk::OpenResult opened = files.open(name, disk::FileMode::Input);
  // The caller's error is set from the open whether or not the open succeeded.
  if (error) *error = opened.error;
  if (!opened.ok()) return std::nullopt;
  Budget_File_Lines read;
  read.unfinished = opened.unfinished;
  for (;;) {
    disk::ReadResult line = files.read_line(opened.file_number);
    if (!line.ok()) {
      // Reaching the end of the file ends a read normally; any other read error marks the file
      // damaged, and the lines read before it are kept.
      read.damaged = line.error != disk::FileError::InputPastEnd;
      break;
    }
    read.lines.push_back(std::move(line.line));
    if (line.substituted) {
      read.substituted = true;
      // The size just after push_back is the number, from 1, of the line just added: the third
      // line read gives 3.
      read.substituted_lines.push_back(static_cast<int>(read.lines.size()));
    }
    // The predicate sees every line so far, the new one included; rest_unread is true only when
    // more of the file follows the last line taken.
    if (!wants_more(read.lines)) {
      read.rest_unread = !files.eof(opened.file_number);
      break;
    }
  }
  // Only this file number is closed here; Read_Budget_File closes all files.
  files.close(opened.file_number);
  return read;
}

std::optional<Budget_File_Lines> Read_Budget_File(disk::LineFiles& files, const disk::FilePath& name,
                                                  disk::FileError* error) {
  files.close_all();
  core::Uncert_File_Extent extent;
  std::optional<Budget_File_Lines> read = Read_Budget_Lines(
      files, name, [&extent](const std::vector<std::string>& lines) { return extent.Take(lines.back()); }, error);
  files.close_all();
  return read;
}

disk::FileError Write_Lines(disk::LineFiles& files, int file_number, const std::vector<std::string>& lines,
                            Line_Kind kind) {
  disk::FileError error = disk::FileError::None;
  for (const std::string& line : lines) {
    // Document lines go through write_text and the others through write_line; the first error
    // stops the loop.
    error = kind == Line_Kind::Document ? files.write_text(file_number, line) : files.write_line(file_number, line);
    if (error != disk::FileError::None) break;
  }
  // Only a file whose every line was written takes the old one's place.
  if (error == disk::FileError::None) error = files.finish_save(file_number);
  // Runs on failure as well, so the file is closed whatever the outcome.
  files.close_all();
  return error;
}

disk::FileError Write_Line_File(disk::LineFiles& files, const disk::FilePath& name,
                                 const std::vector<std::string>& lines, Line_Kind kind, disk::EarlierCopy earlier) {
  files.close_all();
  const disk::OpenResult opened = files.open(name, disk::FileMode::Output, earlier);
  if (!opened.ok()) return opened.error;
  return Write_Lines(files, opened.file_number, lines, kind);
}

bool Save_Done(forms::Application& app, disk::FileError error, const std::string& name) {
  // The old bytes are gone once the new ones have the name: the save is
  // done, and the user hears that the disk may not have kept it safe.
  if (error == disk::FileError::SavedDiskError)
    Report_File_Failure(app,
                        name + " was saved, but the disk reported an error: " + disk::file_error_text(error) + ".");
  // Only SavedDiskError is reported here; other failures are left to the caller, whose result
  // comes from disk::saved.
  return disk::saved(error);
}

bool Overwrite_Confirmed(forms::Application& app, const disk::FilePath& file) {
  // Only a definite No_File skips the question; any other answer about existence leads to asking.
  if (app.files.existence(file) == disk::LineFiles::Existence::No_File) return true;
  app.beep();
  return app.ask("Existing file will be overwritten, continue ?");
}

std::optional<disk::FilePath> Typed_File(forms::Application& app, const disk::FilePath& folder,
                                          const std::string& name) {
  std::optional<disk::FilePath> file = app.files.names.typed_in(folder, name);
  // A nullopt from typed_in is reported as a name that several files of the folder share.
  if (!file) Report_File_Failure(app, "More than one file in this folder shows as " + name + ": rename one of them.");
  return file;
}

void Report_File_Failure(forms::Application& app, const std::string& message) {
  app.beep();
  app.message(message);
}

bool Report_Being_Saved(forms::Application& app, disk::FileError error, const std::string& name) {
  // For any other error, nothing is shown and the caller goes on with its own handling.
  if (error != disk::FileError::BeingSaved) return false;
  Report_File_Failure(app, name + " is being saved by another program: try again once that save has finished.");
  return true;
}

void Report_Characters_Lost(forms::Application& app, const std::string& name, core::Question_Mark_Reach reach) {
  if (reach == core::Question_Mark_Reach::Nowhere) return;
  // Saved_Back stays Saved_Back and every other reach becomes Not_Written_Back, so
  // In_Summary_Table never comes from this overload.
  Report_Characters_Lost(app, name,
                         reach == core::Question_Mark_Reach::Saved_Back ? Lost_Characters::Saved_Back
                                                                        : Lost_Characters::Not_Written_Back);
}

void Report_Characters_Lost(forms::Application& app, const std::string& name, Lost_Characters fate) {
  // The ending depends on the fate: In_Summary_Table gives "...became ? in the Summary File." and
  // Not_Written_Back a bare ".".
  const char* const where = fate == Lost_Characters::Saved_Back         ? ": saving the file writes ? in their place."
                            : fate == Lost_Characters::In_Summary_Table ? " in the Summary File."
                                                                        : ".";
  Report_File_Failure(app, "Some characters of " + name + " cannot be shown and became ?" + where);
}

std::optional<disk::UnfinishedSave> Unfinished_Save_Of(const disk::LineFiles& files, const disk::FilePath& file) {
  // The check looks at the file's name on disk, not the shown one.
  return disk::unfinished_save(files.disk_path(file));
}

void Report_Unfinished_Save(forms::Application& app, const std::string& name,
                            const std::optional<disk::UnfinishedSave>& unfinished) {
  // Told only while the file is torn: a save that finished since ends the
  // story, and the copy holds the file as it was before the save that did
  // not. Where the file cannot name its copy, a save by another program
  // cannot be told from a tear, and the message says so.
  if (unfinished)
    Report_File_Failure(app, "A save of " + name + " did not finish" +
                                 (unfinished->may_be_saved_since
                                      ? ", and another program may have saved the file since"
                                      : "") +
                                 ": the file as it was before that save is kept in " +
                                 disk::DiskNames::from_disk(unfinished->copy) + ".");
}

void Report_Not_Saved(forms::Application& app, const std::string& name) {
  // Files are closed and the pointer set back to the arrow before the message is shown.
  app.files.close_all();
  app.set_pointer(forms::Pointer::Arrow);
  Report_File_Failure(app, "Data File could not be saved: " + name);
}

}  // namespace quandor
