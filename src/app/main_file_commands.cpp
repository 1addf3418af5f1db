// The main window's file commands and the openers of the data-files and header screens.
#include "app/new_mainform.h"

namespace quandor {

void New_MainForm::wire_file_events() {}

}  // namespace quandor
