/*
 * Copies a whole budget between the main window and a core::Budget_Data. The copy covers the
 * header fields held in app state, the equation caption, both budget grids cell by cell, the used
 * cells of the results grid, and the remarks. Budget_On_Screen only reads. Budget_From_Main also
 * parks each grid's current cell at its last cell. Budget_To_Main writes a budget back.
 * Clear_Budget empties everything and resets the entry line, and Reset_Active_Line returns the
 * entry controls to their first items and tab.
 */
#include "files/budget_transfer.h"

#include "app/new_mainform.h"

namespace quandor {

namespace {

using core::Budget_Column_Count;
using core::Budget_Line_Count;
using core::Results_Column_Count;
using core::Results_Row_Count;

// Rows 2 and 3 of columns 4 to 7 take no value.
bool Results_Cell_Used(int row, int col) { return row == 1 || col <= 3; }

// Grid rows and columns count from 1 and the arrays from 0, hence the r - 1 and c - 1.
void Read_Grid(const forms::Grid& grid, core::Budget_Lines& lines) {
  for (int r = 1; r <= Budget_Line_Count; ++r)
    for (int c = 1; c <= Budget_Column_Count; ++c) lines[r - 1][c - 1] = grid.text(r, c);
}

void Write_Cell(forms::Grid& grid, int row, int col, const std::string& text) {
  // Every written cell is left-aligned before its text is set.
  grid.set_alignment(row, col, forms::Alignment::Left);
  grid.set_text(row, col, text);
}

void Write_Grid(forms::Grid& grid, const core::Budget_Lines& lines) {
  for (int r = 1; r <= Budget_Line_Count; ++r)
    for (int c = 1; c <= Budget_Column_Count; ++c) Write_Cell(grid, r, c, lines[r - 1][c - 1]);
  // After filling, the current cell is parked at the grid's last row and column.
  grid.set_current(Budget_Line_Count, Budget_Column_Count);
}

core::Budget_Header Header_From_State(const forms::AppState& s) {
  core::Budget_Header h;
  h.Header_Name = s.Header_Name;
  h.Header_Parameter = s.Header_Parameter;
  h.Header_Nominal = s.Header_Nominal;
  h.Header_Primary_Equip = s.Header_Primary_Equip;
  // The state's ancillary list counts from 1 and the header's from 0, so header [0] comes from
  // state [1] and state [0] is never read or written here.
  for (std::size_t i = 0; i < h.Header_Ancillary.size(); ++i) h.Header_Ancillary[i] = s.Header_Ancillary[i + 1];
  h.Header_Personnel = s.Header_Personnel;
  h.Header_Date = s.Header_Date;
  h.Header_Units = s.Header_Units;
  return h;
}

void Header_To_State(const core::Budget_Header& h, forms::AppState& s) {
  s.Header_Name = h.Header_Name;
  s.Header_Parameter = h.Header_Parameter;
  s.Header_Nominal = h.Header_Nominal;
  s.Header_Primary_Equip = h.Header_Primary_Equip;
  for (std::size_t i = 0; i < h.Header_Ancillary.size(); ++i) s.Header_Ancillary[i + 1] = h.Header_Ancillary[i];
  s.Header_Personnel = h.Header_Personnel;
  s.Header_Date = h.Header_Date;
  s.Header_Units = h.Header_Units;
}

}  // namespace

core::Budget_Data Budget_On_Screen(const New_MainForm& main) {
  core::Budget_Data budget;
  const forms::AppState& s = main.app().state;
  // Only the budget's parts are read, and the current cells of the grids are left where they are.
  budget.header = Header_From_State(s);
  budget.equation = main.Text_Equation.caption();
  Read_Grid(main.Grid_Type_A, budget.type_a);
  Read_Grid(main.Grid_Type_B, budget.type_b);
  // Example: cell (2, 5) is skipped and stays at its default in the budget, while (3, 2) is read.
  for (int r = 1; r <= Results_Row_Count; ++r)
    for (int c = 1; c <= Results_Column_Count; ++c)
      if (Results_Cell_Used(r, c)) budget.results[r - 1][c - 1] = main.Grid_Results.text(r, c);
  budget.remarks = s.Remarks_Text;
  return budget;
}

core::Budget_Data Budget_From_Main(New_MainForm& main) {
  core::Budget_Data budget = Budget_On_Screen(main);
  main.Grid_Type_A.set_current(Budget_Line_Count, Budget_Column_Count);
  main.Grid_Type_B.set_current(Budget_Line_Count, Budget_Column_Count);
  main.Grid_Results.set_current(1, Results_Column_Count);
  return budget;
}

void Clear_Budget(New_MainForm& main) {
  for (forms::Grid* grid : {&main.Grid_Type_A, &main.Grid_Type_B})
    for (int r = 1; r <= Budget_Line_Count; ++r)
      for (int c = 1; c <= Budget_Column_Count; ++c) grid->set_text(r, c, "");
  // Unlike Budget_To_Main, every results cell is emptied, used or not.
  for (int r = 1; r <= Results_Row_Count; ++r)
    for (int c = 1; c <= Results_Column_Count; ++c) main.Grid_Results.set_text(r, c, "");
  forms::AppState& s = main.app().state;
  // The header is reset by writing a default-built Budget_Header into the state.
  Header_To_State(core::Budget_Header{}, s);
  main.Text_Equation.set_caption("");
  s.Remarks_Text.clear();
  main.Combo_Uncert_Type.set_list_index(0);
  main.Combo_Active_Line.set_list_index(0);
  main.Combo_Cor.set_list_index(0);
  for (forms::TextBox* box : {&main.Text_Description, &main.Text_Uncert, &main.Text_Units, &main.Text_Sens,
                              &main.Text_Dist, &main.Text_Deg, &main.Text_Div})
    box->set_text("");
}

void Budget_To_Main(New_MainForm& main, const core::Budget_Data& budget) {
  forms::AppState& s = main.app().state;
  Header_To_State(budget.header, s);
  main.Text_Equation.set_caption(budget.equation);
  // The equation is set both as caption and in state.Model_Equation; Budget_On_Screen reads back
  // only the caption.
  s.Model_Equation = budget.equation;
  Write_Grid(main.Grid_Type_A, budget.type_a);
  Write_Grid(main.Grid_Type_B, budget.type_b);
  // Unused results cells keep whatever they held; clearing the budget first leaves them empty.
  for (int r = 1; r <= Results_Row_Count; ++r)
    for (int c = 1; c <= Results_Column_Count; ++c)
      if (Results_Cell_Used(r, c)) Write_Cell(main.Grid_Results, r, c, budget.results[r - 1][c - 1]);
  main.Grid_Results.set_current(1, Results_Column_Count);
  s.Remarks_Text = budget.remarks;
}

void Reset_Active_Line(New_MainForm& main) {
  main.Combo_Uncert_Type.set_list_index(0);
  main.Combo_Active_Line.set_list_index(0);
  main.Grid_Type_A.set_top_row(1);
  main.Grid_Type_B.set_top_row(1);
  // The first tab is selected before focus goes to Combo_Active_Line.
  main.SSTab1.set_current_tab(0);
  main.app().set_focus(main.Combo_Active_Line);
}

}  // namespace quandor
