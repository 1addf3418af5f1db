// The main window's openers of the bar chart.
#include "app/new_mainform.h"
#include "reports/form_newchart.h"

namespace quandor {

void New_MainForm::wire_chart_events() {
  Image_Graph.on_click = [this] { Image_Graph_Click(); };
  Menu_Reports_Plot.on_click = [this] { Menu_Reports_Plot_Click(); };
}

// The chart reads the budget grids itself; nothing is passed.
void New_MainForm::Image_Graph_Click() {
  forms::Application& a = app();
  a.show_modal(a.load<Form_NewChart>());
}

void New_MainForm::Menu_Reports_Plot_Click() { Image_Graph_Click(); }

}  // namespace quandor
