// The events of the three grids on the main window.
#include "app/new_mainform.h"

namespace quandor {

// A click on a results cell puts its text on the clipboard.
void New_MainForm::Grid_Results_Click() {
  forms::Desktop& d = app().desktop();
  d.clipboard_clear();
  d.clipboard_set_text(Grid_Results.text(Grid_Results.row(), Grid_Results.col()));
}

// A click on a line makes it the active line, when the option asks for it.
void New_MainForm::Budget_Grid_Click(forms::Grid& grid) {
  if (Check_Update_From_Grid.value() != 1) return;
  const int row = grid.row();
  if (row < 1 || row > 20) return;  // the heading row is no line
  Combo_Uncert_Type.set_list_index(&grid == &Grid_Type_A ? 0 : 1);
  Combo_Active_Line.set_list_index(row - 1);
}

void New_MainForm::Budget_Grid_GotFocus(forms::Grid& grid) {
  app().state.Focus_Grid = &grid == &Grid_Type_A ? "Type A" : "Type B";
}

void New_MainForm::Budget_Grid_Scroll(forms::Grid& grid) {
  if (Check_Grids_Scroll.value() != 1) return;
  forms::Grid& other = &grid == &Grid_Type_A ? Grid_Type_B : Grid_Type_A;
  other.set_top_row(grid.top_row());
}

}  // namespace quandor
