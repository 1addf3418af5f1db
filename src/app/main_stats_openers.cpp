// The main window's opener of the sample-statistics screen.
#include "app/new_mainform.h"
#include "dof/form_meas_stats.h"

namespace quandor {

void New_MainForm::wire_stats_events() {
  Image_Meas_Stats.on_click = [this] { Image_Meas_Stats_Click(); };
  Menu_Tools_Stats.on_click = [this] { Image_Meas_Stats_Click(); };
}

// A tool beside the budget: nothing is set before it opens.
void New_MainForm::Image_Meas_Stats_Click() {
  forms::Application& a = app();
  a.show_modal(a.load<Form_Meas_Stats>());
}

}  // namespace quandor
