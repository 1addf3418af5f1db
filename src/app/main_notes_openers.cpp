// The main window's openers of the remarks window and the percent and decibel calculator.
#include "app/new_mainform.h"
#include "tools/form_percent.h"
#include "tools/form_remarks.h"

namespace quandor {

void New_MainForm::wire_notes_events() {
  Image_Remarks.on_click = [this] { Image_Remarks_Click(); };
  Menu_Screen_Remarks.on_click = [this] { Menu_Screen_Remarks_Click(); };
  Image_dBCalculator.on_click = [this] { Image_dBCalculator_Click(); };
  Menu_Tools_dBCal.on_click = [this] { Menu_Tools_dBCal_Click(); };
}

void New_MainForm::Image_Remarks_Click() { Show_Remarks(app()); }

void New_MainForm::Menu_Screen_Remarks_Click() { Show_Remarks(app()); }

void New_MainForm::Image_dBCalculator_Click() { Show_Percent_Calculator(app()); }

void New_MainForm::Menu_Tools_dBCal_Click() { Show_Percent_Calculator(app()); }

}  // namespace quandor
