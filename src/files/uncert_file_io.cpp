#include "files/uncert_file_io.h"

#include "core/uncert_file.h"
#include "forms/application.h"
#include "forms/save_copy.h"

namespace quandor {

std::optional<Budget_File_Lines> Read_Budget_Lines(
    forms::LineFiles& files, const forms::FilePath& name,
    const std::function<bool(const std::vector<std::string>& lines)>& wants_more) {
  const forms::OpenResult opened = files.open(name, forms::FileMode::Input);
  if (!opened.ok()) return std::nullopt;
  Budget_File_Lines read;
  for (;;) {
    forms::ReadResult line = files.read_line(opened.file_number);
    if (!line.ok()) {
      read.damaged = line.error != forms::FileError::InputPastEnd;
      break;
    }
    read.lines.push_back(std::move(line.line));
    if (line.substituted) {
      read.substituted = true;
      read.substituted_lines.push_back(static_cast<int>(read.lines.size()));
    }
    if (!wants_more(read.lines)) {
      read.rest_unread = !files.eof(opened.file_number);
      break;
    }
  }
  files.close(opened.file_number);
  return read;
}

std::optional<Budget_File_Lines> Read_Budget_File(forms::LineFiles& files, const forms::FilePath& name) {
  files.close_all();
  core::Uncert_File_Extent extent;
  std::optional<Budget_File_Lines> read =
      Read_Budget_Lines(files, name, [&extent](const std::vector<std::string>& lines) { return extent.Take(lines.back()); });
  files.close_all();
  return read;
}

forms::FileError Write_Lines(forms::LineFiles& files, int file_number, const std::vector<std::string>& lines) {
  forms::FileError first = forms::FileError::None;
  for (const std::string& line : lines) {
    first = files.write_line(file_number, line);
    if (first != forms::FileError::None) break;
  }
  const forms::FileError closed = files.close_all();
  return first != forms::FileError::None ? first : closed;
}

forms::FileError Write_Line_File(forms::LineFiles& files, const forms::FilePath& name,
                                 const std::vector<std::string>& lines) {
  files.close_all();
  const forms::OpenResult opened = files.open(name, forms::FileMode::Output);
  if (!opened.ok()) return opened.error;
  return Write_Lines(files, opened.file_number, lines);
}

std::optional<forms::FilePath> Typed_File(forms::Application& app, const forms::FilePath& folder,
                                          const std::string& name) {
  std::optional<forms::FilePath> file = app.files.names.typed_in(folder, name);
  if (!file) Report_File_Failure(app, "More than one file in this folder shows as " + name + ": rename one of them.");
  return file;
}

void Report_File_Failure(forms::Application& app, const std::string& message) {
  app.beep();
  app.message(message);
}

void Report_Characters_Lost(forms::Application& app, const std::string& name, Lost_Characters fate) {
  const char* const where = fate == Lost_Characters::Saved_Back         ? ": saving the file writes ? in their place."
                            : fate == Lost_Characters::In_Summary_Table ? " in the Summary File."
                                                                        : ".";
  Report_File_Failure(app, "Some characters of " + name + " cannot be shown and became ?" + where);
}

std::optional<std::string> Unfinished_Save_Copy(forms::LineFiles& files, const forms::FilePath& file) {
  const std::optional<std::string> copy = forms::unfinished_save_copy(files.disk_path(file));
  if (!copy) return std::nullopt;
  return forms::DiskNames::from_disk(*copy);
}

void Report_Unfinished_Save(forms::Application& app, const std::string& name, const std::optional<std::string>& copy) {
  // Told only while the file is torn: a save that finished since ends the
  // story, and the copy holds the file as it was before the save that did not.
  if (copy)
    Report_File_Failure(app, "A save of " + name + " did not finish: the file as it was before that save is kept in " +
                                 *copy + ".");
}

void Report_Not_Saved(forms::Application& app, const std::string& name) {
  app.files.close_all();
  app.set_pointer(forms::Pointer::Arrow);
  Report_File_Failure(app, "Data File could not be saved: " + name);
}

}  // namespace quandor
