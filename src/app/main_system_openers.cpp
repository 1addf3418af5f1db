// The main window's openers of the system-file screen and the outside programs.
#include "app/new_mainform.h"

namespace quandor {

void New_MainForm::wire_system_events() {}

}  // namespace quandor
