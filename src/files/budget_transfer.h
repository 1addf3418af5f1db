#pragma once
// The open budget between the main window (its grids, the equation caption
// and the application state) and the plain texts that a budget file holds.
#include "core/budget_data.h"

namespace quandor {

class New_MainForm;

/// The budget as the main window holds it, read without touching the grids.
core::Budget_Data Budget_On_Screen(const New_MainForm& main);

/// The budget as a save reads it: the grids are read through their current
/// cell, so afterwards each stands on the last cell read (row 20, column 10 of
/// the budget grids; row 1, column 7 of the results), and a highlighted block
/// is reduced to that cell.
core::Budget_Data Budget_From_Main(New_MainForm& main);

/// Empties the open budget before a budget file is read: both budget grids,
/// the results, the header, the equation caption and the remarks; the type,
/// line and correlation lists go to their first items (their click handlers
/// run) and the seven entry boxes are emptied, Text_Sens included. The Active
/// File caption, Model_Equation, the options and the scratch pad stay.
void Clear_Budget(New_MainForm& main);

/// Puts a budget read from a file into the main window, every cell aligned
/// left: grids, results, header, remarks, and the equation both as the caption
/// of Text_Equation and as Model_Equation. Each grid is left on its last cell.
void Budget_To_Main(New_MainForm& main, const core::Budget_Data& budget);

/// After a load: Type A line 1, both budget grids scrolled to the top, the
/// first tab in front and the focus on the line list.
void Reset_Active_Line(New_MainForm& main);

}  // namespace quandor
