// The main window's report commands: the text report, the spreadsheet text and the printed listing.
#include "app/new_mainform.h"
#include "core/uncert_report.h"
#include "reports/report_commands.h"

namespace quandor {

// Each of the three option buttons passes its index, which Option_Word_Report_Click ignores.
void New_MainForm::wire_report_events() {
  Image_Report.on_click = [this] { Image_Report_Click(); };
  for (int i = 0; i < 3; ++i)
    Option_Word_Report[static_cast<std::size_t>(i)]->on_click = [this, i] { Option_Word_Report_Click(i); };
  Menu_Reports_Write.on_click = [this] { Menu_Reports_Write_Click(); };
  Menu_Reports_Word.on_click = [this] { Menu_Reports_Word_Click(); };
  Menu_Reports_Excel.on_click = [this] { Menu_Reports_Excel_Click(); };
  Command_Print.on_click = [this] { Command_Print_Click(); };
}

// The report writer is given the whole form and reads what it needs from it.
void New_MainForm::Image_Report_Click() { Write_Uncert_Report(*this); }

// The three buttons share the procedure; whichever is selected names the program.
void New_MainForm::Option_Word_Report_Click(int /*index*/) {
  // Reads the buttons rather than the index; if none reads true, Report_Writer keeps its earlier
  // value.
  if (Option_Word_Report[0]->value()) app().state.Report_Writer = "Wordpad";
  if (Option_Word_Report[1]->value()) app().state.Report_Writer = "Word";
  if (Option_Word_Report[2]->value()) app().state.Report_Writer = "Excel";
}

// Each menu item sets the program, selects the matching button so the option group agrees with it,
// then writes the report.
void New_MainForm::Menu_Reports_Write_Click() {
  app().state.Report_Writer = "Wordpad";
  Option_Word_Report[0]->set_value(true);
  Image_Report_Click();
}

void New_MainForm::Menu_Reports_Word_Click() {
  app().state.Report_Writer = "Word";
  Option_Word_Report[1]->set_value(true);
  Image_Report_Click();
}

void New_MainForm::Menu_Reports_Excel_Click() {
  app().state.Report_Writer = "Excel";
  Option_Word_Report[2]->set_value(true);
  Image_Report_Click();
}

// The spreadsheet text and the quick print are produced by Export_Spread_Sheet and
// Budget_Quick_Print from the whole form.
void New_MainForm::Spread_Sheet() { Export_Spread_Sheet(*this); }

// Replaces the stored remarks with their core::Remarks_Trim result.
void New_MainForm::Remarks_Trim() { app().state.Remarks_Text = core::Remarks_Trim(app().state.Remarks_Text); }

void New_MainForm::Command_Print_Click() { Budget_Quick_Print(*this); }

}  // namespace quandor
