// The main window's openers of the remarks window and the percent and decibel calculator.
#include "app/new_mainform.h"

namespace quandor {

void New_MainForm::wire_notes_events() {}

}  // namespace quandor
