// The main window's budget commands: line evaluation, expanded uncertainty,
// the entry line and grids, the line and column tools, menus and function keys.
#include "app/new_mainform.h"

namespace quandor {

void New_MainForm::wire_budget_events() {}

void New_MainForm::Compute_Active_Line() {}

void New_MainForm::Command_Calculate_Click() {}

}  // namespace quandor
