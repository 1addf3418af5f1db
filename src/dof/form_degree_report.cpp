// The screen's report: on the scratch pad and on the printer.
#include "budget/shared_helpers.h"
#include "dof/form_degree.h"
#include "tools/scratch_pad.h"

namespace quandor {

std::string Form_Degree::Report_Text() {
  core::Ws_Report r;
  r.with_file_name = Check_Filename.value() == 1;
  r.file_name = Text_Filename.text();
  r.choice = Choice();
  r.population = Option_N1.value();
  r.copy_rows = Check_Copy.value() == 1;
  r.percent_text = Text_Change_RU.text();
  r.computed_text = Text_Computed_EDF.text();
  if (r.copy_rows) {
    // Read cell by cell as the grid is walked, so the current cell ends on row 20.
    for (int row = 1; row <= core::kWs_Lines; ++row) {
      auto& out = r.rows[static_cast<std::size_t>(row - 1)];
      Grid_Rel_Uncert.set_current(row, 1);
      out[0] = Grid_Rel_Uncert.text(row, 1);
      if (out[0].empty()) continue;
      Grid_Rel_Uncert.set_current(row, 2);
      out[1] = Grid_Rel_Uncert.text(row, 2);
    }
  }
  return core::Degree_Report_Text(r);
}

void Form_Degree::Command_Clip_Click() {
  Copy_To_Scratch_Pad(app(), Report_Text() + "\n");
  app().set_focus(Text_Computed_EDF);
}

// One print item and a line end: each CR LF of the text starts a new line.
void Form_Degree::Command_Print_Click() {
  forms::Application& a = app();
  if (!Check_Printer_Ready(a)) return;
  Print_Text(a, Report_Text());
}

}  // namespace quandor
