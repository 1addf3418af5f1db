// The main window's events: which procedure each control and menu item runs.
#include "app/new_mainform.h"

namespace quandor {

// Gives each control and menu item its on_click handler. Each lambda captures this, so every click
// calls a method of this same form.
void New_MainForm::wire_events() {
  // Indexes 0 to 10 inclusive cover eleven option buttons and eleven menu items. Each lambda
  // copies its own i, so a click on item 4 calls the shared handler with 4.
  for (int i = 0; i <= 10; ++i) {
    Option_Res[static_cast<std::size_t>(i)]->on_click = [this, i] { Option_Res_Click(i); };
    Menu_Res[static_cast<std::size_t>(i)]->on_click = [this, i] { Menu_Res_Click(i); };
  }
  Command_Options_Open.on_click = [this] { Command_Options_Open_Click(); };
  Command_Options_Save.on_click = [this] { Command_Options_Save_Click(); };

  Command_Help.on_click = [this] { Command_Help_Click(); };
  Command_Shortcuts.on_click = [this] { Command_Shortcuts_Click(); };
  Command_Options_Readme.on_click = [this] { Command_Options_Readme_Click(); };
  Command_Readme.on_click = [this] { Command_Readme_Click(); };
  Image2.on_click = [this] { Image2_Click(); };
  Menu_Info_Help.on_click = [this] { Menu_Info_Help_Click(); };

  Menu_Exit.on_click = [this] { Menu_Exit_Click(); };

  // Each remaining area of the window wires its own controls in a separate method.
  wire_budget_events();
  wire_entry_events();
  wire_file_events();
  wire_notes_events();
  wire_system_events();
  wire_dof_events();
  wire_report_events();
  wire_stats_events();
  wire_worksheet_events();
  wire_import_events();
  wire_chart_events();
  wire_summary_events();
}

}  // namespace quandor
