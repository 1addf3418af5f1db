// The twelve option boxes and their file "QD3_Options.txt" in the program's folder.
#include "app/new_mainform.h"
#include "budget/shared_helpers.h"
#include "core/line_text.h"
#include "core/settings_files.h"
#include "files/uncert_file_io.h"

namespace quandor {

namespace {
constexpr const char* kOptionsFile = "QD3_Options.txt";

enum class Options_Outcome { Read, Missing, Unreadable, BeingSaved };

// Reads the file into the boxes; an early end unticks the normalisation box.
// `reach` tells how far a character that had no place in the code page
// went, `unfinished` of a save of the file that did not finish.
Options_Outcome read_options(New_MainForm& form, std::optional<disk::UnfinishedSave>& unfinished,
                             core::Question_Mark_Reach* reach = nullptr) {
  disk::LineFiles& files = form.app().files;
  disk::FileError error = disk::FileError::None;
  std::vector<int> substituted;
  const auto lines = files.read_lines(kOptionsFile, 0, core::Options_Count, &error, &substituted, &unfinished);
  files.close_all();
  if (!lines) {
    if (error == disk::FileError::BeingSaved) return Options_Outcome::BeingSaved;
    return error == disk::FileError::FileNotFound ? Options_Outcome::Missing : Options_Outcome::Unreadable;
  }
  const core::Options_Read read = core::Read_Options_Lines(*lines);
  if (reach) *reach = core::Options_Question_Marks(*lines, substituted);
  auto boxes = form.Option_Settings();
  for (int n = 0; n < read.lines_read; ++n)
    boxes[static_cast<std::size_t>(n)]->set_value(read.values[static_cast<std::size_t>(n)] ? 1 : 0);
  if (read.ended_early()) form.Check_Normalize.set_value(0);
  return Options_Outcome::Read;
}
}  // namespace

void New_MainForm::Get_Options_Defaults() {
  forms::Application& a = app();
  a.files.change_drive(a.state.App_Dir);
  a.files.change_folder(a.state.App_Dir);
  std::optional<disk::UnfinishedSave> unfinished;
  switch (read_options(*this, unfinished)) {
    case Options_Outcome::Read:
      break;
    case Options_Outcome::Missing:
      a.message(
          "Quandor has not found Options file (QD3_Options.txt), in its application directory.\r\n\r\n"
          "Please see Options (Tab Menu) for saving Quandor option settings to this file.");
      break;
    case Options_Outcome::Unreadable:
      // A file that is there but cannot be read leaves the defaults, and says so.
      Report_File_Failure(a, "Quandor Options file: QD3_Options.txt, could not be read.");
      break;
    case Options_Outcome::BeingSaved:
      Report_Being_Saved(a, disk::FileError::BeingSaved, kOptionsFile);
      break;
  }
  Report_Unfinished_Save(a, kOptionsFile, unfinished);
}

void New_MainForm::Command_Options_Open_Click() {
  forms::Application& a = app();
  a.files.change_drive(a.state.App_Dir);
  a.files.change_folder(a.state.App_Dir);
  Busy_Pause(a);
  core::Question_Mark_Reach reach = core::Question_Mark_Reach::Nowhere;
  std::optional<disk::UnfinishedSave> unfinished;
  const Options_Outcome read = read_options(*this, unfinished, &reach);
  if (read == Options_Outcome::BeingSaved) {
    Report_Being_Saved(a, disk::FileError::BeingSaved, kOptionsFile);
    return;
  }
  if (read != Options_Outcome::Read) {
    a.message("Quandor Options file: QD3_Options.txt, not found in Quandor application directory.");
    return;
  }
  a.set_focus(Check_Equation);
  Report_Characters_Lost(a, kOptionsFile, reach);
  Report_Unfinished_Save(a, kOptionsFile, unfinished);
}

void New_MainForm::Command_Options_Save_Click() {
  forms::Application& a = app();
  a.beep();
  Busy_Pause(a);
  a.do_events();
  a.files.close_all();
  a.files.change_drive(a.state.App_Dir);
  std::array<bool, core::Options_Count> values{};
  auto boxes = Option_Settings();
  for (std::size_t n = 0; n < values.size(); ++n) values[n] = boxes[n]->value() == 1;

  // The file is saved in the application directory or not at all.
  const disk::FileError written = a.files.change_folder(a.state.App_Dir) == disk::FileError::None
                                      ? Write_Line_File(a.files, kOptionsFile, core::Options_File_Lines(values))
                                      : disk::FileError::PathNotFound;
  a.files.close_all();
  a.do_events();
  if (!Save_Done(a, written, kOptionsFile)) {
    Report_File_Failure(a, "Quandor Options file: QD3_Options.txt, could not be saved in Quandor application directory.");
    return;
  }
  a.set_focus(Check_Equation);
}

}  // namespace quandor
