// "Compute Expanded Uncert": the computed lines combined into the results.
#include "app/new_mainform.h"
#include "budget/shared_helpers.h"
#include "core/expanded_uncertainty.h"

namespace quandor {

namespace {
// Copies rows 1 to Budget_Line_Count and columns 1 to Budget_Column_Count, skipping the headings
// in row 0 and column 0. Grid row 1, column 1 therefore lands in lines[0][0].
core::Budget_Lines lines_of(const forms::Grid& grid) {
  core::Budget_Lines lines;
  for (int row = 1; row <= core::Budget_Line_Count; ++row)
    for (int col = 1; col <= core::Budget_Column_Count; ++col)
      lines[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(col - 1)] = grid.text(row, col);
  return lines;
}
}  // namespace

void New_MainForm::Command_Calculate_Click() {
  forms::Application& a = app();
  Busy_Pause(a);
  // Both grids, the coverage factor text from results row 1, column 4, the Normalize box and the
  // resolution index are handed to core, which does all the checking and arithmetic.
  const core::Expanded_Result result =
      core::Compute_Expanded_Uncertainty(lines_of(Grid_Type_A), lines_of(Grid_Type_B), Grid_Results.text(1, 4),
                                         Check_Normalize.value() == 1, a.state.Resolution_Index);
  auto refuse = [&](const std::string& message) {
    a.beep();
    a.message(message);
  };
  switch (result.check) {
    case core::Expanded_Check::Ok:
      break;
    case core::Expanded_Check::No_Lines:
      refuse("No individual uncertainties calculated");
      return;
    case core::Expanded_Check::Only_One_Correlated:
      refuse("Can not have only one Uncertainty correlated at " + result.correlation + " (need at least two).");
      // Each correlation refusal empties the expanded uncertainty cell, so it shows no value for
      // the budget that was refused.
      Grid_Results.set_text(1, 6, "");
      return;
    case core::Expanded_Check::More_Pairs_At:
      refuse("Can not have more than one pair of uncertainty components correlated at " + result.correlation + ".");
      Grid_Results.set_text(1, 6, "");
      return;
    case core::Expanded_Check::More_Pairs:
      refuse("Can not have more than one pair of uncertainty components correlated.");
      Grid_Results.set_text(1, 6, "");
      return;
    case core::Expanded_Check::No_Coverage_Factor:
      refuse("Coverage Factor not found.");
      // When no coverage factor is found, the coverage screen opens so that one can be entered.
      Show_Coverage_Screen();
      return;
    case core::Expanded_Check::Out_Of_Range:
      refuse("Computed value out of range - check Uncert and STD Uncert values and Coverage Factor.");
      return;
  }

  auto put = [&](int row, int col, const std::string& text) {
    Grid_Results.set_alignment(row, col, forms::Alignment::Left);
    Grid_Results.set_text(row, col, text);
  };
  // The expanded value goes to row 1, column 6. result.cells[r][c] fills grid row r+1, column c+1,
  // for rows 1 to 3 and columns 1 to 3.
  put(1, 6, result.expanded);
  for (int col = 1; col <= 3; ++col)
    for (int row = 1; row <= 3; ++row)
      put(row, col, result.cells[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(col - 1)]);
  // Column 5, Eff. Degrees, is never written here; if it is still empty it gets "Not Computed".
  if (Grid_Results.text(1, 5).empty()) Grid_Results.set_text(1, 5, "Not Computed");
  a.set_focus(Text_Description);
}

}  // namespace quandor
