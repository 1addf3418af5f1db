// The main window's opener of the sample-statistics screen.
#include "app/new_mainform.h"

namespace quandor {

void New_MainForm::wire_stats_events() {}

}  // namespace quandor
