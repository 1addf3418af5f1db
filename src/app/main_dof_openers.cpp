// The main window's opener of the effective-degrees-of-freedom screen.
#include "app/new_mainform.h"
#include "dof/form_degree.h"

namespace quandor {

void New_MainForm::wire_dof_events() {
  Image_Eff_Degrees.on_click = [this] { Image_Eff_Degrees_Click(); };
  Menu_Screens_EffDeg.on_click = [this] { Image_Eff_Degrees_Click(); };
}

// The screen reads the whole budget as it loads; it puts the arrow back itself.
void New_MainForm::Image_Eff_Degrees_Click() {
  forms::Application& a = app();
  a.set_pointer(forms::Pointer::Hourglass);
  a.show_modal(a.load<Form_Degree>());
}

}  // namespace quandor
