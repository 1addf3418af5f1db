// The main window's openers of the pre-processing worksheet.
#include "app/new_mainform.h"
#include "tools/form_worksheet.h"

namespace quandor {

void New_MainForm::wire_worksheet_events() {
  Image5.on_click = [this] { Image5_Click(); };
  menu_Workshhet.on_click = [this] { menu_Workshhet_Click(); };
}

void New_MainForm::Image5_Click() { Show_Worksheet(app()); }

void New_MainForm::menu_Workshhet_Click() { Image5_Click(); }

}  // namespace quandor
