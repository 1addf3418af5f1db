// The main window's report commands: the text report, the spreadsheet text and the printed listing.
#include "app/new_mainform.h"

namespace quandor {

void New_MainForm::wire_report_events() {}

}  // namespace quandor
