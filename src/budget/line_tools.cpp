// Line and column tools of the main window: the clear commands, the commands
// on highlighted grid lines, and the opener of the column changes.
#include <algorithm>

#include "app/new_mainform.h"
#include "budget/form_copycol.h"

namespace quandor {

// ---- clear steps ----

void New_MainForm::Clear_Header_Info() {
  forms::AppState& s = app().state;
  for (std::string* text : {&s.Header_Name, &s.Header_Parameter, &s.Header_Nominal, &s.Header_Primary_Equip,
                            &s.Header_Personnel, &s.Header_Date, &s.Header_Units})
    text->clear();
  for (int item = 1; item <= 6; ++item) s.Header_Ancillary[static_cast<std::size_t>(item)].clear();
  // The results' units are the header's units, shown.
  Grid_Results.set_text(1, 7, "");
}

void New_MainForm::Reset_Active_Line_Lists() {
  Combo_Uncert_Type.set_list_index(0);
  Combo_Active_Line.set_list_index(0);
  Combo_Cor.set_list_index(0);
}

void New_MainForm::Clear_Entry_Boxes(const std::string& sens_text) {
  Text_Description.set_text("");
  Text_Uncert.set_text("");
  Text_Units.set_text("");
  Text_Sens.set_text(sens_text);
  Text_Dist.set_text("");
  Text_Deg.set_text("");
  Text_Div.set_text("");
}

void New_MainForm::Clear_Budget_Lines() {
  for (forms::Grid* grid : {&Grid_Type_A, &Grid_Type_B})
    for (int row = 1; row <= 20; ++row)
      for (int col = 1; col <= 10; ++col) grid->set_text(row, col, "");
}

void New_MainForm::Clear_Results() {
  for (int row = 1; row <= 3; ++row)
    for (int col = 1; col <= 7; ++col) Grid_Results.set_text(row, col, "");
}

// ---- clear commands ----

void New_MainForm::Image_Clear_Grids_Click() {
  forms::Application& a = app();
  a.beep();
  if (!a.ask("Clear Type A, B, and Result grids?")) return;
  Clear_Budget_Lines();
  Clear_Results();
}

// The entry line is cleared at once: nothing of the budget is lost.
void New_MainForm::Image_Clear_Entries_Click() {
  Reset_Active_Line_Lists();
  Clear_Entry_Boxes("1");
}

void New_MainForm::Image_Clear_Header_Click() {
  forms::Application& a = app();
  a.beep();
  if (a.ask("Clear Header Information?")) Clear_Header_Info();
}

// Only the budget's equation goes: the equation writer keeps its own copy.
void New_MainForm::Image_Clear_Equation_Click() {
  forms::Application& a = app();
  a.beep();
  if (a.ask("Clear Model Equation?")) Text_Equation.set_caption("");
}

void New_MainForm::Image_Clear_All_Click() {
  forms::Application& a = app();
  a.beep();
  if (!a.ask("Clear all entered and computed data?")) return;
  Clear_Header_Info();
  Text_Equation.set_caption("");
  a.state.Remarks_Text.clear();
  Reset_Active_Line_Lists();
  Clear_Entry_Boxes("1");
  Clear_Budget_Lines();
  Clear_Results();
}

void New_MainForm::Menu_Clear_Remarks_Click() { app().state.Remarks_Text.clear(); }

// ---- highlighted lines ----

// Only "Type A" names the Type A grid; anything else, nothing included, is Type B.
forms::Grid& New_MainForm::Focus_Budget_Grid() {
  return app().state.Focus_Grid == "Type A" ? Grid_Type_A : Grid_Type_B;
}

void New_MainForm::Image_Highlight_Copy_Click() {
  forms::Application& a = app();
  a.set_pointer(forms::Pointer::ArrowQuestion);
  a.state.Grid_Clip = Focus_Budget_Grid().clip();
  a.state.Grid_Clip_Copied = true;
  a.desktop().clipboard_clear();
  a.desktop().clipboard_set_text(a.state.Grid_Clip);
}

// Pastes what the last Copy kept, never the system clipboard; nothing is checked or recomputed.
// Before any Copy there is nothing to paste, and a cell is not emptied for it.
void New_MainForm::Image_Highlight_Paste_Click() {
  forms::Application& a = app();
  if (!a.state.Grid_Clip_Copied) return;
  a.set_pointer(forms::Pointer::Arrow);
  forms::Grid& grid = Focus_Budget_Grid();
  // The headings are never written: a highlight that starts on them pastes nothing.
  if (std::min(grid.row(), grid.row_sel()) >= 1 && std::min(grid.col(), grid.col_sel()) >= 1) {
    grid.set_alignment(grid.row(), grid.col(), forms::Alignment::Left);
    grid.set_clip(a.state.Grid_Clip);
  }
  a.set_focus(Text_Description);
}

// Empties the highlighted lines in place; the lines below stay where they are.
void New_MainForm::Image_Hightlight_Delete_Click() {
  forms::Application& a = app();
  a.set_pointer(forms::Pointer::Arrow);
  a.beep();
  forms::Grid& grid = Focus_Budget_Grid();
  const int start = grid.row(), end = grid.row_sel();
  const std::string type = &grid == &Grid_Type_A ? "A" : "B";
  if (!a.ask("Delete Type " + type + ", Row " + std::to_string(start) + " to " + std::to_string(end) + "?")) return;
  for (int row = std::max(std::min(start, end), 1); row <= std::min(std::max(start, end), 20); ++row)
    for (int col = 1; col <= 10; ++col) grid.set_text(row, col, "");
}

void New_MainForm::Image_Column_Changes_Click() {
  forms::Application& a = app();
  a.show_modal(a.load<Form_CopyCol>());
}

}  // namespace quandor
