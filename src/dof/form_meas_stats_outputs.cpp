// The statistics text on the scratch pad and the printer, and the reading
// lists: one reading per line, saved from and opened into the reading boxes.
#include "budget/shared_helpers.h"
#include "core/line_text.h"
#include "core/meas_stats_file.h"
#include "dof/form_meas_stats.h"
#include "tools/scratch_pad.h"
#include "files/uncert_file_io.h"

namespace quandor {

namespace {
const char* const kFilter = "WorkSheet Files (*.txt)|*.txt|";

// The whole list, read to its end so that the readings past the boxes are
// counted; only the first 50 lines are kept. nullopt when the file cannot be
// opened (the reason in `error`) or a line of it cannot be read (too long, or
// the disk failed).
// `substituted` tells of a kept line with a character that became "?",
// `unfinished` what the open told of a save of the list that did not finish.
std::optional<core::Meas_Stats_List> read_list(disk::LineFiles& files, const disk::FilePath& name,
                                               bool& substituted, disk::FileError& error,
                                               std::optional<disk::UnfinishedSave>& unfinished) {
  const disk::OpenResult opened = files.open(name, disk::FileMode::Input);
  error = opened.error;
  if (!opened.ok()) return std::nullopt;
  unfinished = opened.unfinished;
  core::Meas_Stats_List list;
  disk::ReadResult line;
  while ((line = files.read_line(opened.file_number)).ok())
    if (list.Take(std::move(line.line)) && line.substituted) substituted = true;
  files.close(opened.file_number);
  if (line.error != disk::FileError::InputPastEnd) return std::nullopt;
  return list;
}
}  // namespace

core::Stats_Text_Parts Form_Meas_Stats::Stats_Parts() const {
  core::Stats_Text_Parts parts;
  parts.numbered = Check_Meas.value() == 1;
  parts.bare = Check_Meas_Without.value() == 1;
  parts.statistics = Check_Stats.value() == 1;
  parts.values = {Text_N.caption(),      Text_Min.caption(), Text_Max.caption(),   Text_Mean.caption(),
                  text_StdDev.caption(), Text_Var.caption(), Text_Coeff.caption(), Text_N_Value.text(),
                  Text_Std_Error.caption()};
  return parts;
}

std::string Form_Meas_Stats::Statistics_Text() const { return core::Stats_Text(Readings(), Stats_Parts()); }

void Form_Meas_Stats::Command_Copy_Click() {
  Copy_To_Scratch_Pad(app(), core::Stats_Pad_Block(Readings(), Stats_Parts()));
}

void Form_Meas_Stats::Command_Print_Click() {
  forms::Application& a = app();
  if (!Check_Printer_Ready(a)) return;
  for (const std::string& line : core::Stats_Print_Lines(Statistics_Text())) a.desktop().print_line(line);
  a.desktop().end_document();
}

forms::FileDialogRequest Form_Meas_Stats::Dialog_Request(bool save) const {
  forms::FileDialogRequest r = CommonDialog1;
  r.save = save;
  r.filter = kFilter;
  r.filter_index = 2;
  if (app().state.System_File_Found == "YES") r.initial_dir = app().state.System.Data_Path;
  return r;
}

// Unlike a silent failure, a list that could not be written is reported, so
// nobody trusts a file that is not there.
void Form_Meas_Stats::Command_Save_Click() {
  forms::Application& a = app();
  const forms::FileDialogResult answer = a.desktop().file_dialog(Dialog_Request(true));
  if (answer.cancelled) return;
  const std::string name = answer.file.shown_name();
  const disk::FileError written = Write_Line_File(a.files, answer.file, core::Meas_Stats_Lines(Readings()));
  if (!Save_Done(a, written, name)) Report_File_Failure(a, "Measurement Statistic File could not be saved: " + name);
}

// The list is read whole before anything changes, so a name that cannot be
// read is reported and leaves the readings and results as they were. The
// readings that find no box are not dropped without a word.
void Form_Meas_Stats::Command_Open_Click() {
  forms::Application& a = app();
  const forms::FileDialogResult answer = a.desktop().file_dialog(Dialog_Request(false));
  if (answer.cancelled) return;
  a.files.close_all();
  bool substituted = false;
  disk::FileError error = disk::FileError::None;
  std::optional<disk::UnfinishedSave> unfinished;
  const std::optional<core::Meas_Stats_List> list = read_list(a.files, answer.file, substituted, error, unfinished);
  a.files.close_all();
  if (!list) {
    if (!Report_Being_Saved(a, error, answer.file.shown_name()))
      Report_File_Failure(a, "Measurement Statistic File could not be read: " + answer.file.shown_name());
    return;
  }
  Clear_Five_Results();
  for (std::size_t i = 0; i < list->readings().size(); ++i) Text_Meas[i]->set_text(list->readings()[i]);
  if (list->left_out() > 0)
    Report_File_Failure(a, core::Meas_Stats_Left_Out_Message(answer.file.shown_name(), list->left_out()));
  if (substituted) Report_Characters_Lost(a, answer.file.shown_name());
  Report_Unfinished_Save(a, answer.file.shown_name(), unfinished);
}

}  // namespace quandor
