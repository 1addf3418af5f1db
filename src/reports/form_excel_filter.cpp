// The filter files: the fourteen lists' indexes saved and read back.
#include <optional>

#include "core/line_text.h"
#include "files/uncert_file_io.h"
#include "reports/form_excel.h"

namespace quandor {

namespace {
const char* const kFilter_Files = "Excel Filter Files (*.flt)|*.flt|";

forms::FileDialogRequest Filter_Dialog(forms::Application& a, bool save) {
  forms::FileDialogRequest r;
  r.save = save;
  r.filter = kFilter_Files;
  r.filter_index = 2;
  r.overwrite_prompt = true;  // set when the window loads: the Save asks before replacing
  if (a.state.System_File_Found == "YES") r.initial_dir = a.state.System.Data_Path;
  return r;
}
}  // namespace

void Form_Excel::Command_Filter_Save_Click() {
  forms::Application& a = app();
  const forms::FileDialogResult answer = a.desktop().file_dialog(Filter_Dialog(a, true));
  if (answer.cancelled) return;
  core::Filter_Indexes indexes{};
  const auto lists = Filter_Lists();
  for (std::size_t i = 0; i < lists.size(); ++i) indexes[i] = lists[i]->list_index();

  const std::string name = answer.file.shown_name();
  const disk::FileError written = Write_Line_File(a.files, answer.file, core::Filter_File_Lines(indexes));
  if (!Save_Done(a, written, name)) {
    a.beep();
    a.message("Filter File could not be saved: " + name);
  }
}

// The file is read whole before any list changes, so a file that cannot be
// read or is cut short leaves the filter as it was.
void Form_Excel::Command_Filter_Open_Click() {
  forms::Application& a = app();
  const forms::FileDialogResult answer = a.desktop().file_dialog(Filter_Dialog(a, false));
  if (answer.cancelled) return;
  a.files.close_all();
  const std::string name = answer.file.shown_name();
  std::vector<int> substituted;
  disk::FileError error = disk::FileError::None;
  std::optional<disk::UnfinishedSave> unfinished;
  const auto lines = a.files.read_lines(answer.file, 0, core::Filter_List_Count, &error, &substituted, &unfinished);
  a.files.close_all();
  if (!lines) {
    if (Report_Being_Saved(a, error, name)) return;
    a.beep();
    a.message("Filter File could not be read: " + name);
    return;
  }
  const auto indexes = core::Read_Filter_Lines(*lines);
  if (!indexes) {
    a.beep();
    a.message("Filter File is incomplete or damaged: " + name);
    Report_Unfinished_Save(a, name, unfinished);
    return;
  }
  const auto lists = Filter_Lists();
  for (std::size_t i = 0; i < lists.size(); ++i) {
    const std::optional<int> index = (*indexes)[i];
    forms::ComboBox& list = *lists[i];
    // A line that names no item of its list leaves that list alone.
    if (!index || *index < -1 || *index >= list.list_count()) continue;
    list.set_list_index(*index);
    if (*index == -1) list.set_text("");  // a typed text was not kept
  }
  Report_Characters_Lost(a, name, core::Filter_Question_Marks(*lines, substituted));
  Report_Unfinished_Save(a, name, unfinished);
}

}  // namespace quandor
