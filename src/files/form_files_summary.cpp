// The data-files screen's summary-table Save: one line for every listed
// budget file, read in either layout.
#include <optional>
#include <string>
#include <vector>

#include "core/summary_file.h"
#include "files/form_files.h"
#include "files/uncert_file_io.h"

namespace quandor {

namespace {
// The lines of a budget file in the current folder that the table needs, and
// no more, and whether a "?" that stands for a character lost reaches the
// table; nullopt when it cannot be opened (the reason in `error`)
// or is damaged. `unfinished`: what the open told of a save of the file that
// did not finish, damaged or not. Only this file is closed, so the table
// being written stays open.
struct Summary_Source {
  std::vector<std::string> lines;
  bool lost_characters = false;
};
std::optional<Summary_Source> Read_Summary_Source(disk::LineFiles& files, const disk::FilePath& name,
                                                  disk::FileError& error,
                                                  std::optional<disk::UnfinishedSave>& unfinished) {
  std::optional<Budget_File_Lines> read = Read_Budget_Lines(
      files, name,
      [](const std::vector<std::string>& lines) {
        return static_cast<int>(lines.size()) < core::Summary_Lines_Needed(lines.front());
      },
      &error);
  if (read) unfinished = read->unfinished;
  if (!read || read->damaged) return std::nullopt;
  Summary_Source source;
  source.lost_characters =
      core::Summary_Question_Marks(read->lines, read->substituted_lines) != core::Question_Mark_Reach::Nowhere;
  source.lines = std::move(read->lines);
  return source;
}
}  // namespace

Form_files::Summary_Written Form_files::Save_Summary_Directory(int file_number) {
  forms::Application& a = app();
  disk::LineFiles& files = a.files;
  if (const disk::FileError moved = Change_To_Listed_Folder(); moved != disk::FileError::None) return {moved, ""};
  a.beep();
  if (const disk::FileError e = files.write_line(file_number, core::Summary_Heading_Line());
      e != disk::FileError::None)
    return {e, ""};
  std::vector<std::string> lost_characters;
  std::vector<std::pair<std::string, disk::UnfinishedSave>> torn;
  for (int i = 0; i < File1.list_count(); ++i) {
    File1.set_list_index(i);
    const std::string budget_file = File1.file_name();
    disk::FileError read_error = disk::FileError::None;
    std::optional<disk::UnfinishedSave> unfinished;
    const auto source = Read_Summary_Source(files, File1.chosen_file(), read_error, unfinished);
    if (unfinished) torn.emplace_back(budget_file, *unfinished);
    const std::optional<std::string> row = source ? core::Summary_Line(source->lines, budget_file) : std::nullopt;
    // A budget file that another program is saving is waited for as any
    // reader waits; then the table is not saved: the old one stays.
    if (read_error == disk::FileError::BeingSaved) return {read_error, budget_file};
    // A budget file that cannot be read ends the table: what was written of
    // it is the table, said to be incomplete; one that could not be put in
    // place is not saved at all.
    if (!row) {
      const disk::FileError finished = files.finish_save(file_number);
      if (!disk::saved(finished)) return {finished, ""};
      return {finished, budget_file, lost_characters, torn};
    }
    if (const disk::FileError e = files.write_line(file_number, *row); e != disk::FileError::None) return {e, ""};
    if (source->lost_characters) lost_characters.push_back(budget_file);
  }
  // Every row written: the table takes the old file's place.
  const disk::FileError finished = files.finish_save(file_number);
  a.set_pointer(forms::Pointer::Arrow);
  return {finished, "", lost_characters, torn};
}

void Form_files::Write_Summary_Table(const disk::FilePath& file, disk::FileError folder_changed) {
  forms::Application& a = app();
  Summary_Written written{folder_changed, ""};
  if (written.error == disk::FileError::None) {
    // A table is made anew from the budget files each time, and the program
    // never reads it: the copy of a torn one goes once it is whole again.
    const disk::OpenResult opened = a.files.open(file, disk::FileMode::Output, disk::EarlierCopy::Removed);
    written = opened.ok() ? Save_Summary_Directory(opened.file_number) : Summary_Written{opened.error, ""};
  }
  a.beep();
  a.files.close_all();
  a.set_pointer(forms::Pointer::Arrow);
  if (Report_Being_Saved(a, written.error, written.unreadable_file)) return;
  // A table that stopped part way must not pass for a whole one; the lines
  // it has are told of as a whole table's are: a "?" in them, a budget file
  // read torn.
  const auto tell_of_rows = [&] {
    std::string names;
    for (const std::string& name : written.lost_characters) names += (names.empty() ? "" : ", ") + name;
    if (!names.empty()) Report_Characters_Lost(a, names, Lost_Characters::In_Summary_Table);
    for (const auto& [name, unfinished] : written.torn) Report_Unfinished_Save(a, name, unfinished);
  };
  if (!written.unreadable_file.empty()) {
    Report_File_Failure(a, "Summary File is incomplete, Data File could not be read: " + written.unreadable_file);
    Save_Done(a, written.error, file.shown_name());
    tell_of_rows();
    return;
  }
  if (!Save_Done(a, written.error, file.shown_name())) {
    Report_File_Failure(a, "Summary File could not be saved: " + file.shown_name());
    return;
  }
  tell_of_rows();
  a.unload(*this);
}

}  // namespace quandor
