// The main window's openers of the system-file screen and the outside programs.
#include "app/new_mainform.h"
#include "files/form_sys.h"
#include "files/outside_programs.h"

namespace quandor {

// Picture and menu-item pairs share procedures; the two manual buttons pass an index that
// Option_Manual_Click ignores. The two user tools can also be reached by the function keys set in
// build_menus, kF1 + 1 and kF1 + 2.
void New_MainForm::wire_system_events() {
  Image_System_File.on_click = [this] { Image_System_File_Click(); };
  Menu_System_Files.on_click = [this] { Menu_System_Files_Click(); };
  Image_Manual.on_click = [this] { Image_Manual_Click(); };
  for (int i = 0; i < 2; ++i) Option_Manual[static_cast<std::size_t>(i)]->on_click = [this, i] { Option_Manual_Click(i); };
  Menu_Manual_Write.on_click = [this] { Menu_Manual_Write_Click(); };
  Menu_Manul_Word.on_click = [this] { Menu_Manul_Word_Click(); };
  Image_Tutorial.on_click = [this] { Image_Tutorial_Click(); };
  Menu_Tutorial.on_click = [this] { Menu_Tutorial_Click(); };
  Image_MSCalculator.on_click = [this] { Image_MSCalculator_Click(); };
  Menu_Tools_MSCal.on_click = [this] { Menu_Tools_MSCal_Click(); };
  Menu_Tools_User_1.on_click = [this] { Menu_Tools_User_1_Click(); };
  Menu_Tools_User_2.on_click = [this] { Menu_Tools_User_2_Click(); };
}

// The system-file screen opens modally with nothing set first.
void New_MainForm::Image_System_File_Click() {
  forms::Application& a = app();
  a.show_modal(a.load<Form_Sys>());
}

void New_MainForm::Menu_System_Files_Click() { Image_System_File_Click(); }

// Open_Manual takes only the application; the program choice is left in Manual_Writer by the
// option buttons or the menu items.
void New_MainForm::Image_Manual_Click() { Open_Manual(app()); }

// Both buttons share the procedure; whichever is ticked names the program.
void New_MainForm::Option_Manual_Click(int /*index*/) {
  // If neither button reads true, Manual_Writer keeps its earlier value.
  if (Option_Manual[0]->value()) app().state.Manual_Writer = "Wordpad";
  if (Option_Manual[1]->value()) app().state.Manual_Writer = "Word";
}

// The menu item sets Manual_Writer and ticks the matching button, so the option group shows the
// program used, then opens the manual.
void New_MainForm::Menu_Manual_Write_Click() {
  app().state.Manual_Writer = "Wordpad";
  Option_Manual[0]->set_value(true);
  Image_Manual_Click();
}

void New_MainForm::Menu_Manul_Word_Click() {
  app().state.Manual_Writer = "Word";
  Option_Manual[1]->set_value(true);
  Image_Manual_Click();
}

void New_MainForm::Image_Tutorial_Click() { Open_Tutorial(app()); }
void New_MainForm::Menu_Tutorial_Click() { Image_Tutorial_Click(); }
void New_MainForm::Image_MSCalculator_Click() { Start_Windows_Calculator(app()); }
void New_MainForm::Menu_Tools_MSCal_Click() { Image_MSCalculator_Click(); }
// The number picks which of the two user tools Start_User_Tool starts.
void New_MainForm::Menu_Tools_User_1_Click() { Start_User_Tool(app(), 1); }
void New_MainForm::Menu_Tools_User_2_Click() { Start_User_Tool(app(), 2); }

}  // namespace quandor
