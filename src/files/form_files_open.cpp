// The data-files screen's Open: checks the name against the file list, asks
// before it erases a budget that holds anything, and reads the file in either
// layout.
#include <algorithm>
#include <string>

#include "app/new_mainform.h"
#include "budget/shared_helpers.h"
#include "core/line_text.h"
#include "core/uncert_file.h"
#include "files/budget_transfer.h"
#include "files/form_files.h"
#include "files/form_summary.h"
#include "files/uncert_file_io.h"

namespace quandor {

namespace {
// Remarks past the readers' bound stay in the file but not in the budget; a
// save would write the budget without them, so the user hears of it first.
void Report_Remarks_Unread(forms::Application& app, const std::string& name) {
  const std::string& remarks = app.state.Remarks_Text;
  const auto lines = std::count(remarks.begin(), remarks.end(), '\n');
  Report_File_Failure(app, "The remarks of " + name + " are too long: the first " + std::to_string(lines) +
                               " remark lines were read, and saving the file keeps only these.");
}
}  // namespace

void Form_files::Command_Open_Click() {
  forms::Application& a = app();
  // The summary-viewer mode hands over to the summary-file viewer: it checks
  // no name and touches no budget, and the user comes back to the main window.
  if (Option_Open_Summary.value()) {
    Form_Summary& viewer = a.load<Form_Summary>();
    a.hide(*this);
    a.show_modal(viewer);
    a.unload(*this);
    return;
  }
  const std::string name = Text_Filename.text();
  if (Refuse_Short_Name()) return;
  // The file is read whole before anything of the budget changes, so a file
  // that is listed but cannot be opened (a name with a blank the list search
  // ignores, a file removed since the list was read) leaves all as it was.
  if (File1.find(core::trim_blanks(name)) < 0) {
    a.beep();
    a.message("File not Found.");
    return;
  }
  const std::optional<disk::FilePath> file = File_Named();
  if (!file) return;
  disk::FileError error = disk::FileError::None;
  const std::optional<Budget_File_Lines> read = Read_Budget_File(a.files, *file, &error);
  if (!read) {
    if (Report_Being_Saved(a, error, name)) return;
    a.beep();
    a.message("File not Found.");
    return;
  }
  // Whatever of the budget on screen would be lost is asked about: values,
  // descriptions, results, remarks, the model equation or the header.
  if (!core::Budget_Is_Blank(Budget_On_Screen(main_window())) &&
      !a.ask("Opening a file will erase all existing entries and calculated results. Open File ?"))
    return;

  New_MainForm& main = main_window();
  a.state.Remarks_Text.clear();
  a.state.Model_Equation.clear();
  main.Label_Header(17).set_caption(name);
  main.Active_File = *file;
  Busy_Pause(a);
  Change_To_Listed_Folder();
  a.files.close_all();

  // Both modes read the file named: a caption that named a file not on
  // screen would let "Save Active File" write this budget over it. A damaged
  // file shows what was read before the damage, in either layout.
  if (!Load_Budget(read->lines) || read->damaged) {
    // The fragment stays on screen to be looked at, but it is no Active File,
    // so "Save Active File" cannot put it in the place of the whole file.
    main.Label_Header(17).set_caption("");
    main.Active_File = {};
    a.beep();
    a.message("Data File is incomplete or damaged: " + name);
  }
  if (read->rest_unread) Report_Remarks_Unread(a, name);
  // Only a "?" that reached the budget is told, for only such a "?" is
  // saved: one in a field the readers drop changes nothing.
  if (core::Question_Mark_Reaches_Budget(read->lines, read->substituted_lines)) Report_Characters_Lost(a, name);
  Report_Unfinished_Save(a, name, read->unfinished);
  a.files.close_all();
  a.unload(*this);
}

bool Form_files::Load_Budget(const std::vector<std::string>& lines) {
  New_MainForm& main = main_window();
  Clear_Budget(main);
  if (!lines.empty() && core::Is_Tagged(lines.front())) {
    const core::Tagged_Read_Result read = core::Read_Tagged_Uncert_File(lines);
    Budget_To_Main(main, read.data);
    if (!read.complete()) return false;
  } else {
    Budget_To_Main(main, core::Read_Old_Uncert_File(lines));
  }
  Reset_Active_Line(main);
  return true;
}

}  // namespace quandor
