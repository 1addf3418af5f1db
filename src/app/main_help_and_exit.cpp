// The main window's help buttons, its topic-list openers and the exit question.
#include "app/new_mainform.h"
#include "help/form_help.h"
#include "help/show_help_topic.h"

namespace quandor {

void New_MainForm::Command_Help_Click() {
  Show_Help_Topic(app(), "AUTO SEQUENCE ENTRIES (ENTERING DATA)");
  app().set_focus(Text_Description);
}

void New_MainForm::Command_Shortcuts_Click() {
  Show_Help_Topic(app(), "FUNCTION KEYS");
  app().set_focus(Text_Description);
}

void New_MainForm::Command_Options_Readme_Click() { Show_Help_Topic(app(), "OPTIONS"); }
void New_MainForm::Command_Readme_Click() { Show_Help_Topic(app(), "EQUATION WRITER"); }
void New_MainForm::Image2_Click() { Show_Help_List(app()); }
void New_MainForm::Menu_Info_Help_Click() { Show_Help_List(app()); }

// There is no question about an unsaved budget: every budget is saved by hand.
void New_MainForm::Form_QueryUnload(bool& cancel) {
  forms::Application& a = app();
  a.beep();
  if (!a.ask("Exit Quandor ?")) {
    cancel = true;
    return;
  }
  a.files.close_all();
  a.end();
}

void New_MainForm::Menu_Exit_Click() { app().unload(*this); }

}  // namespace quandor
