// The main window's opener of the pre-processing worksheet.
#include "app/new_mainform.h"

namespace quandor {

void New_MainForm::wire_worksheet_events() {}

}  // namespace quandor
