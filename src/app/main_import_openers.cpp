// The main window's opener of the spreadsheet import screen.
#include "app/new_mainform.h"
#include "reports/form_excel.h"

namespace quandor {

void New_MainForm::wire_import_events() {
  Menu_Files_Excel.on_click = [this] { Menu_Files_Excel_Click(); };
}

// Each opening starts from the screen's defaults: nothing is set first.
void New_MainForm::Menu_Files_Excel_Click() {
  forms::Application& a = app();
  a.show_modal(a.load<Form_Excel>());
}

}  // namespace quandor
