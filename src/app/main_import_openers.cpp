// The main window's opener of the spreadsheet import screen.
#include "app/new_mainform.h"

namespace quandor {

void New_MainForm::wire_import_events() {}

}  // namespace quandor
