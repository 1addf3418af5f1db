// The import: the filter check, the question, the cleared budget, and the
// lines of the chosen text placed into the budget grids.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "app/new_mainform.h"
#include "core/line_text.h"
#include "files/budget_transfer.h"
#include "files/uncert_file_io.h"
#include "reports/excel_text_rows.h"
#include "reports/form_excel.h"

namespace quandor {

namespace {
const char* const kImport_Filter = "Excel Text File (Tab delimited) (*.txt)|*.txt|";

std::string Refusal_Message(const core::Filter_Verdict& v) {
  switch (v.refusal) {
    case core::Filter_Refusal::Both_Starts_Zero: return "Both Start Rows can not equal zero";
    case core::Filter_Refusal::A_Rows_Zero: return "Type A # of Rows cannot = 0 if Type A Start Row > 0.";
    case core::Filter_Refusal::A_Start_Zero: return "Type A Start Row cannot = 0 if Type A # of Rows > 0.";
    case core::Filter_Refusal::B_Rows_Zero: return "Type B # of Rows cannot = 0 if Type B Start Row > 0.";
    case core::Filter_Refusal::B_Start_Zero: return "Type B Start Row cannot = 0 if Type B # of Rows > 0.";
    case core::Filter_Refusal::B_Start_Not_After_A:
      return "Type A Start Row can not be greater or equal to Type B Start Row.";
    case core::Filter_Refusal::Description_Not_Imported: return "Uncertainty description (designator) cannot be N/A.";
    case core::Filter_Refusal::Value_Not_Imported: return "Uncertainty Value cannot be N/A.";
    case core::Filter_Refusal::Repeated_Column: return "Two Columns can not have the same value of " + v.repeated;
    case core::Filter_Refusal::A_Rows_Over_Grid: return "Type A # of Rows cannot be greater than 20.";
    case core::Filter_Refusal::B_Rows_Over_Grid: return "Type B # of Rows cannot be greater than 20.";
    case core::Filter_Refusal::None: break;
  }
  return "";
}

// One type's rows placed through the filter, with what the import tells of
// them.
struct Taken_Rows {
  core::Imported_Rows imported;
  std::vector<int> unclosed_quotes;  // grid rows, from 1
  // A character that became "?" reached a cell: a "?" stands in a cell of a
  // row that had such a character (one in a field no column takes reaches
  // nothing).
  bool substituted = false;
};

Taken_Rows Take_Rows(const std::vector<core::Spreadsheet_Row>& rows,
                     const std::array<std::string, core::Budget_Column_Count>& columns) {
  Taken_Rows taken;
  std::vector<std::string> lines;
  for (const core::Spreadsheet_Row& row : rows) {
    lines.push_back(row.text);
    if (row.unclosed_quote) taken.unclosed_quotes.push_back(static_cast<int>(lines.size()));
  }
  taken.imported = core::Import_Rows(lines, columns);
  for (std::size_t r = 0; r < rows.size() && r < taken.imported.rows.size(); ++r)
    if (rows[r].marked)
      for (const std::string& cell : taken.imported.rows[r])
        taken.substituted = taken.substituted || cell.find('?') != std::string::npos;
  return taken;
}

// Each cell through the grid's current cell, as the budget code writes them.
void Write_Rows(forms::Grid& grid, const core::Budget_Lines& rows) {
  for (int r = 1; r <= core::Budget_Line_Count; ++r)
    for (int c = 1; c <= core::Budget_Column_Count; ++c) {
      const std::string& text = rows[static_cast<std::size_t>(r - 1)][static_cast<std::size_t>(c - 1)];
      if (text.empty()) continue;  // the grid was emptied before
      grid.set_current(r, c);
      grid.set_text(r, c, text);
    }
}
}  // namespace

void Form_Excel::Check_Settings() {
  forms::Application& a = app();
  const core::Filter_Verdict verdict = core::Check_Import_Filter(Current_Filter());
  if (verdict.good()) return;
  a.beep();
  a.message(Refusal_Message(verdict));
  a.state.Filter_Status = "BAD";
}

void Form_Excel::Command_Excel_Click() {
  forms::Application& a = app();
  a.state.Filter_Status = "GOOD";
  Check_Settings();
  if (a.state.Filter_Status == "BAD") return;
  a.set_focus(Combo_A_Start);
  if (!a.ask("Opening an Excel Text File will erase all existing entries and calculated results. Open File?")) return;

  forms::FileDialogRequest request;
  request.filter = kImport_Filter;
  request.filter_index = 2;
  request.overwrite_prompt = true;
  if (a.state.System_File_Found == "YES") request.initial_dir = a.state.System.Data_Path;
  const forms::FileDialogResult answer = a.desktop().file_dialog(request);
  // Nothing was opened: the budget on screen stays as the user has it.
  if (answer.cancelled) return;

  // The file is held against saves from here to the end of its reading; one
  // that another program is saving changes nothing.
  a.files.close_all();
  const disk::OpenResult held = a.files.open(answer.file, disk::FileMode::Input);
  if (Report_Being_Saved(a, held.error, answer.file.shown_name())) return;

  // Only now that a file has been chosen does the budget give way to it.
  New_MainForm& main = a.load<New_MainForm>();
  Clear_Budget(main);
  a.do_events();

  // Both types count their start rows from the first line of the file, and
  // both come from one reading of the file held: a spreadsheet that saves
  // by putting a new file in its place meanwhile changes neither.
  const core::Import_Filter filter = Current_Filter();
  const auto read = held.ok() ? Read_Excel_Text_Rows(a.files, held.file_number,
                                                     {core::Import_Rows_Wanted(filter.a_start, filter.a_rows),
                                                      core::Import_Rows_Wanted(filter.b_start, filter.b_rows)})
                               : std::nullopt;
  a.files.close_all();
  bool substituted = false;
  std::string lost_correlations;
  std::string unclosed_quotes;
  if (read) {
    const Taken_Rows taken_a = Take_Rows((*read)[0], filter.columns);
    const Taken_Rows taken_b = Take_Rows((*read)[1], filter.columns);
    substituted = taken_a.substituted || taken_b.substituted;
    Write_Rows(main.Grid_Type_A, taken_a.imported.rows);
    Write_Rows(main.Grid_Type_B, taken_b.imported.rows);
    lost_correlations =
        core::Import_Correlation_Loss_Message(taken_a.imported.lost_correlations, taken_b.imported.lost_correlations);
    unclosed_quotes = core::Import_Unclosed_Quote_Message(taken_a.unclosed_quotes, taken_b.unclosed_quotes);
  }
  a.unload(*this);
  // Said after the window has closed: the budget stays cleared, as the
  // question warned, and nothing came of the file.
  if (!read) {
    a.beep();
    a.message("Excel Text File could not be read: " + answer.file.shown_name());
    Report_Unfinished_Save(a, answer.file.shown_name(), held.unfinished);
    return;
  }
  if (substituted) Report_Characters_Lost(a, answer.file.shown_name(), Lost_Characters::Not_Written_Back);
  // A correlation the budget cannot hold is not refused, but its loss is told;
  // so is a line read as it stands for a quote that never closes.
  for (const std::string& told : {lost_correlations, unclosed_quotes}) {
    if (told.empty()) continue;
    a.beep();
    a.message(told);
  }
  Report_Unfinished_Save(a, answer.file.shown_name(), held.unfinished);
}

}  // namespace quandor
