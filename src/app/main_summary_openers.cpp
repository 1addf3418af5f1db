// The main window's openers of the summary-file viewer.
#include "app/new_mainform.h"
#include "files/form_summary.h"

namespace quandor {

void New_MainForm::wire_summary_events() {
  Image10.on_click = [this] { Image10_Click(); };
  Menu_Summary_Report.on_click = [this] { Menu_Summary_Report_Click(); };
  Menu_Summary_Word.on_click = [this] { Menu_Summary_Word_Click(); };
  Menu_Summary_Write.on_click = [this] { Menu_Summary_Write_Click(); };
}

void New_MainForm::Image10_Click() { Show_Summary_Viewer(app()); }

// The menu sets the program directly, so the option group may go on showing
// an earlier choice.
void New_MainForm::Menu_Summary_Report_Click() {
  app().state.Report_Writer = "Excel";
  Image10_Click();
}

void New_MainForm::Menu_Summary_Word_Click() {
  app().state.Report_Writer = "Word";
  Image10_Click();
}

void New_MainForm::Menu_Summary_Write_Click() {
  app().state.Report_Writer = "Wordpad";
  Image10_Click();
}

}  // namespace quandor
