#include "help/form_info.h"

#include "budget/resize_forms.h"
#include "budget/shared_helpers.h"
#include "core/help_topics.h"

namespace quandor {

namespace {
constexpr forms::Color kDarkBlue{0, 0, 128};
}

Form_Info::Form_Info(forms::Application& app)
    : forms::Form(app, "Form_Info"),
      Text_Info(*this, "Text_Info"),
      Command_OK(*this, "Command_OK"),
      Command_Printthis(*this, "Command_Printthis"),
      Label1(*this, "Label1"),
      Label2(*this, "Label2") {
  // No caption and no control box: the viewer closes only by its OK.
  control_box = false;
  min_button = false;
  max_button = false;
  movable = false;
  move(0, 0, 10710 + frame_width(), 5640 + frame_height());
  Text_Info.move(120, 120, 10455, 4935);
  Text_Info.multi_line = true;
  Text_Info.font_size = 9.75;
  Command_OK.move(4080, 5160, 1335, 375);
  Command_OK.set_caption("OK");
  Command_Printthis.move(5880, 5160, 1335, 375);
  Command_Printthis.set_caption("Print this Topic");
  Label1.move(120, 5280, 3375, 255);
  Label1.set_caption("Right Click mouse to copy above information.");
  Label1.set_fore_color(kDarkBlue);
  Label1.transparent = true;
  Label2.move(7680, 5280, 2775, 255);
  Label2.set_caption("See On-Line Manual for more info.");
  Label2.set_fore_color(kDarkBlue);
  Label2.alignment = forms::Alignment::Right;
  Label2.transparent = true;
  Command_OK.on_click = [this] { Command_OK_Click(); };
  Command_Printthis.on_click = [this] { Command_Printthis_Click(); };
}

void Form_Info::Form_Load() {
  Resize_Form(*this);
  Center_Form(*this);
  Text_Info.set_text(core::Help_Text_For(app().state.Help_Topic));
  // It shows no caption; the task bar still tells one viewer from another.
  task_bar_name = app().state.Help_Topic;
}

void Form_Info::Form_Resize() { Resize_Form(*this); }

void Form_Info::Command_OK_Click() { app().unload(*this); }

// The text as it stands in the box, typed changes included; each CR LF starts a new line.
void Form_Info::Command_Printthis_Click() {
  forms::Application& a = app();
  if (!Check_Printer_Ready(a)) return;
  Print_Text(a, Text_Info.text());
}

}  // namespace quandor
