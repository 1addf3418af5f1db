// The main window's opener of the effective-degrees-of-freedom screen.
#include "app/new_mainform.h"

namespace quandor {

void New_MainForm::wire_dof_events() {}

}  // namespace quandor
