// Save, Open, Quick Print and Copy to Scratch Pad.
#include "budget/shared_helpers.h"
#include "core/line_text.h"
#include "tools/form_worksheet.h"
#include "tools/scratch_pad.h"
#include "files/uncert_file_io.h"

namespace quandor {

namespace {
forms::FileDialogRequest dialog_request(forms::Application& a, bool save) {
  forms::FileDialogRequest r;
  r.save = save;
  r.filter = "WorkSheet Files (*.wss)|*.wss|";
  r.filter_index = 2;
  r.overwrite_prompt = true;  // set when the window loads, so it holds for both dialogs
  if (a.state.System_File_Found == "YES") r.initial_dir = a.state.System.Data_Path;
  return r;
}
}  // namespace

core::Worksheet_Data Form_Worksheet::Data() const {
  core::Worksheet_Data d;
  d.remarks = {Text_1.text(), Text_2.text(), Text_3.text()};
  for (std::size_t i = 0; i < d.values.size(); ++i) {
    d.values[i] = Text_V[i]->text();
    d.names[i] = Text_V_Name[i]->text();
  }
  for (int r = 1; r <= core::kWs_Steps; ++r)
    for (int c = 0; c < 6; ++c) d.rows[static_cast<std::size_t>(r - 1)][static_cast<std::size_t>(c)] = Grid_1.text(r, c);
  return d;
}

// A file that cannot be written is reported, and the window keeps showing the
// name of the file it last saved or opened.
void Form_Worksheet::Command_Save_Click() {
  forms::Application& a = app();
  forms::FileDialogRequest request = dialog_request(a, true);
  request.file_name = Text_Filename.caption();
  request.file_name_on_disk = Worksheet_File.disk_name();
  const forms::FileDialogResult answer = a.desktop().file_dialog(request);
  if (answer.cancelled) {
    a.set_focus(Combo_1);
    return;
  }
  const std::string title = answer.file.shown_name();
  const disk::FileError written = Write_Line_File(a.files, answer.file, core::Worksheet_Lines(Data()));
  if (!Save_Done(a, written, title)) {
    Report_File_Failure(a, "WorkSheet File could not be saved: " + title);
    return;
  }
  Text_Filename.set_caption(title);
  Worksheet_File = answer.file;
}

// The file is read whole before anything changes: one that cannot be read,
// or one cut short, is reported and leaves the worksheet as it was.
void Form_Worksheet::Command_Open_Click() {
  forms::Application& a = app();
  if (!a.ask("Opening a file will erase all existing entries and calculated results. Open File ?")) return;
  const forms::FileDialogResult answer = a.desktop().file_dialog(dialog_request(a, false));
  if (answer.cancelled) {
    a.set_focus(Combo_1);
    return;
  }
  a.files.close_all();
  const std::string title = answer.file.shown_name();
  std::vector<int> substituted;
  disk::FileError error = disk::FileError::None;
  std::optional<disk::UnfinishedSave> unfinished;
  const auto lines =
      a.files.read_lines(answer.file, 0, core::kWorksheet_File_Lines, &error, &substituted, &unfinished);
  a.files.close_all();
  if (!lines) {
    if (!Report_Being_Saved(a, error, title)) Report_File_Failure(a, "WorkSheet File could not be read: " + title);
    a.set_focus(Combo_1);
    return;
  }
  const std::optional<core::Worksheet_Data> data = core::Read_Worksheet_Lines(*lines);
  if (!data) {
    Report_File_Failure(a, "WorkSheet File is incomplete or damaged: " + title);
    Report_Unfinished_Save(a, title, unfinished);
    a.set_focus(Combo_1);
    return;
  }
  Text_Filename.set_caption(title);
  Worksheet_File = answer.file;
  Text_1.set_text(data->remarks[0]);
  Text_2.set_text(data->remarks[1]);
  Text_3.set_text(data->remarks[2]);
  for (std::size_t i = 0; i < Text_V.size(); ++i) Text_V[i]->set_text(data->values[i]);
  for (std::size_t i = 0; i < Text_V_Name.size(); ++i) Text_V_Name[i]->set_text(data->names[i]);
  for (int r = 1; r <= core::kWs_Steps; ++r)
    for (int c = 0; c < 6; ++c) Put(r, c, data->rows[static_cast<std::size_t>(r - 1)][static_cast<std::size_t>(c)]);

  // A file without steps starts afresh at step 1, as a new worksheet does.
  const int last = core::Ws_Last_Filled_Row(*data);
  Current_Step = last + 1 > core::kWs_Steps ? core::kWs_Steps : last + 1;
  Combo_1.clear();
  Combo_2.clear();
  Add_Designators();
  for (int n = 1; n <= last; ++n) {
    Combo_1.add_item("Step " + std::to_string(n));
    Combo_2.add_item("Step " + std::to_string(n));
  }
  Fill_Step_List(Current_Step);
  a.set_focus(Combo_1);
  if (!substituted.empty()) Report_Characters_Lost(a, title);
  Report_Unfinished_Save(a, title, unfinished);
}

// One print item: each LF of the text starts a new line, the last one ends the text.
void Form_Worksheet::Command_QuickPrint_Click() {
  forms::Application& a = app();
  if (!Check_Printer_Ready(a)) return;
  const std::string text = core::Worksheet_Quick_Print(Data());
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    a.desktop().print_line(text.substr(start, end - start));
    start = end + 1;
  }
  a.desktop().end_document();
}

void Form_Worksheet::Command_Clip_Click() {
  forms::Application& a = app();
  core::Ws_Copy_Options options;
  options.header = Check_Header.value() == 1;
  options.steps = Check_Steps.value() == 1;
  options.variables = Check_Variables.value() == 1;
  Copy_To_Scratch_Pad(a, core::Worksheet_Pad_Block(Data(), options));
  Text_Pad.set_text(a.state.Scratch_Pad_Text);
  // The steps are on the pad now; the grid stops highlighting until the window closes.
  Grid_1.set_highlight(false);
  Focus_First_Element();
}

}  // namespace quandor
