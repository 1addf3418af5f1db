// The screen's own file: Save writes its whole working state, Open puts it
// back and hands the effective degrees of freedom to the budget.
#include <algorithm>
#include <cctype>

#include "core/eff_degrees_file.h"
#include "core/line_text.h"
#include "core/number_text.h"
#include "dof/form_degree.h"
#include "files/uncert_file_io.h"

namespace quandor {

namespace {
const char* const kSave_Filter = "Effective Degrees Freedom Files (*.deg)|*.deg|";
const char* const kOpen_Filter = "Effective Degrees of Freedom Files (*.deg)|*.deg|";

forms::FileDialogRequest dialog_request(forms::Application& a, bool save, const char* filter) {
  forms::FileDialogRequest r;
  r.save = save;
  r.filter = filter;
  r.filter_index = 2;
  r.overwrite_prompt = true;  // set when the screen loads, so it holds for both dialogs
  if (a.state.System_File_Found == "YES") r.initial_dir = a.state.System.Data_Path;
  return r;
}

bool ends_in_deg(const std::string& path) {
  if (path.size() < 4) return false;
  std::string tail = path.substr(path.size() - 4);
  std::transform(tail.begin(), tail.end(), tail.begin(), [](unsigned char c) { return std::toupper(c); });
  return tail == ".DEG";
}
}  // namespace

core::Eff_Degrees_Data Form_Degree::File_Data() const {
  core::Eff_Degrees_Data d;
  d.choice_code = Option_EDF[0]->value() ? "A" : Option_EDF[1]->value() ? "B" : "C";
  d.format_code = Option_N1.value() ? "N1" : "N";
  d.rel_option_code = Option_Rel_Uncert[1]->value() ? "H" : "A";
  d.percent = Text_Change_RU.text();
  d.computed = Text_Computed_EDF.text();
  for (int r = 1; r <= core::kWs_Lines; ++r) {
    const auto i = static_cast<std::size_t>(r - 1);
    for (int c = 1; c <= 2; ++c) d.rel[i][static_cast<std::size_t>(c - 1)] = Grid_Rel_Uncert.text(r, c);
    for (int c = 1; c <= 5; ++c) {
      d.type_a[i][static_cast<std::size_t>(c - 1)] = Grid_Type_A.text(r, c);
      d.type_b[i][static_cast<std::size_t>(c - 1)] = Grid_Type_B.text(r, c);
    }
  }
  d.combined = Grid_Type_B.text(21, 2);
  return d;
}

void Form_Degree::Apply_File_Data(const core::Eff_Degrees_Data& d) {
  Text_Filename.set_text(d.path);
  // An unknown code leaves the choice as it was.
  for (std::size_t i = 0; i < Option_EDF.size(); ++i)
    if (d.choice_code == core::Eff_Degrees_Choice_Codes[i]) Option_EDF[i]->set_value(true);
  const std::array<forms::OptionButton*, 2> formats = {&Option_N, &Option_N1};
  for (std::size_t i = 0; i < formats.size(); ++i)
    if (d.format_code == core::Eff_Degrees_Format_Codes[i]) formats[i]->set_value(true);
  for (std::size_t i = 0; i < Option_Rel_Uncert.size(); ++i)
    if (d.rel_option_code == core::Eff_Degrees_Rel_Codes[i]) Option_Rel_Uncert[i]->set_value(true);
  Text_Change_RU.set_text(d.percent);
  Text_Computed_EDF.set_text(d.computed);
  for (int r = 1; r <= core::kWs_Lines; ++r) {
    const auto i = static_cast<std::size_t>(r - 1);
    for (int c = 1; c <= 2; ++c) Put(Grid_Rel_Uncert, r, c, d.rel[i][static_cast<std::size_t>(c - 1)]);
  }
  for (int r = 1; r <= core::kWs_Lines; ++r)
    for (int c = 1; c <= 5; ++c) Put(Grid_Type_A, r, c, d.type_a[static_cast<std::size_t>(r - 1)][static_cast<std::size_t>(c - 1)]);
  for (int r = 1; r <= core::kWs_Lines; ++r)
    for (int c = 1; c <= 5; ++c) Put(Grid_Type_B, r, c, d.type_b[static_cast<std::size_t>(r - 1)][static_cast<std::size_t>(c - 1)]);
  Put(Grid_Type_B, 21, 2, d.combined);
  Combined_Std_Uncert = core::Leading_Number(d.combined);
}

void Form_Degree::Command_Save_Click() {
  forms::Application& a = app();
  forms::FileDialogRequest request = dialog_request(a, true, kSave_Filter);
  const std::string& shown = Text_Filename.text();
  if (!shown.empty()) request.file_name = shown.size() > 4 ? shown.substr(0, shown.size() - 4) : std::string();
  const forms::FileDialogResult answer = a.desktop().file_dialog(request);
  if (answer.cancelled) return;
  // The extension goes onto the path only; the box shows the name as given.
  disk::FilePath path = answer.file;
  if (!ends_in_deg(path.shown)) {
    path.shown += ".deg";
    if (path.known()) path.disk += ".deg";
    // The dialog asked about the name it gave, which is not the file written.
    if (!Overwrite_Confirmed(a, path)) return;
  }
  Text_Filename.set_text(answer.file.shown_name());

  core::Eff_Degrees_Data data = File_Data();
  data.path = path.shown;
  const disk::FileError written = Write_Line_File(a.files, path, core::Eff_Degrees_Lines(data));
  if (!Save_Done(a, written, path.shown_name()))
    Report_File_Failure(a, "Effective Degrees of Freedom File could not be saved: " + path.shown_name());
  a.set_focus(Text_Computed_EDF);
}

// The file is read whole before anything changes: a file that cannot be read,
// or one cut short, is reported and leaves the screen and the budget as they were.
void Form_Degree::Command_Open_Click() {
  forms::Application& a = app();
  const forms::FileDialogResult answer = a.desktop().file_dialog(dialog_request(a, false, kOpen_Filter));
  if (answer.cancelled) return;
  a.files.close_all();
  const std::string name = answer.file.shown_name();
  std::vector<int> substituted;
  disk::FileError error = disk::FileError::None;
  std::optional<disk::UnfinishedSave> unfinished;
  const auto lines = a.files.read_lines(answer.file, 0, core::kEff_Degrees_Lines, &error, &substituted, &unfinished);
  a.files.close_all();
  if (!lines) {
    if (!Report_Being_Saved(a, error, name))
      Report_File_Failure(a, "Effective Degrees of Freedom File could not be read: " + name);
    return;
  }
  const std::optional<core::Eff_Degrees_Data> data = core::Read_Eff_Degrees_Lines(*lines);
  if (!data) {
    Report_File_Failure(a, "Effective Degrees of Freedom File is incomplete or damaged: " + name);
    Report_Unfinished_Save(a, name, unfinished);
    return;
  }
  Apply_File_Data(*data);
  // Taken as stored: nothing is recomputed or compared with the open budget.
  Write_Results_Cell(Text_Computed_EDF.text());
  a.set_focus(Text_Computed_EDF);
  Report_Characters_Lost(a, name, core::Eff_Degrees_Question_Marks(*lines, substituted));
  Report_Unfinished_Save(a, name, unfinished);
}

}  // namespace quandor
