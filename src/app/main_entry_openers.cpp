// The main window's openers of the entry screens.
#include "app/new_mainform.h"

namespace quandor {

void New_MainForm::wire_entry_events() {}

void New_MainForm::Show_Divisor_Screen() {}

}  // namespace quandor
