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
}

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
  a.files.close_all();
  const forms::OpenResult file = a.files.open(answer.file, forms::FileMode::Output);
  bool written = file.ok();
  if (written)
    for (const std::string& line : core::Meas_Stats_Lines(Readings()))
      if (a.files.write_line(file.file_number, line) != forms::FileError::None) written = false;
  if (a.files.close_all() != forms::FileError::None) written = false;
  if (!written) Report_File_Failure(a, "Measurement Statistic File could not be saved: " + answer.file.shown_name());
}

// The list is read whole before anything changes, so a name that cannot be
// read is reported and leaves the readings and results as they were.
void Form_Meas_Stats::Command_Open_Click() {
  forms::Application& a = app();
  const forms::FileDialogResult answer = a.desktop().file_dialog(Dialog_Request(false));
  if (answer.cancelled) return;
  a.files.close_all();
  bool substituted = false;
  const auto lines = a.files.read_lines(answer.file, 0, core::kMeas_Boxes, nullptr, &substituted);
  a.files.close_all();
  if (!lines) {
    Report_File_Failure(a, "Measurement Statistic File could not be read: " + answer.file.shown_name());
    return;
  }
  const std::optional<std::string> unfinished = Unfinished_Save_Copy(a.files, answer.file);
  const core::Meas_Readings readings = core::Read_Meas_Stats_Lines(*lines);
  Clear_Five_Results();
  for (std::size_t i = 0; i < readings.size(); ++i) Text_Meas[i]->set_text(readings[i]);
  if (substituted) Report_Characters_Lost(a, answer.file.shown_name());
  Report_Unfinished_Save(a, answer.file.shown_name(), unfinished);
}

}  // namespace quandor
