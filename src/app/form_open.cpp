#include "app/form_open.h"

#include "app/new_mainform.h"
#include "budget/resize_forms.h"
#include "budget/shared_helpers.h"
#include "help/show_help_topic.h"

namespace quandor {

Form_Open::Form_Open(forms::Application& app)
    : forms::Form(app, "Form_Open"),
      Image1(*this, "Image1"),
      Label1(*this, "Label1"),
      Command_About(*this, "Command_About"),
      Command_Setup(*this, "Command_Setup"),
      Command_Info(*this, "Command_Info") {
  set_caption(" Quandor 3.2 (Win 2000)");
  border_style = forms::BorderStyle::FixedSingle;
  min_button = false;
  max_button = false;
  // The designed size is the inner area the controls are laid out in.
  move(0, 0, 7665 + frame_width(), 4725 + frame_height());
  back_color = forms::kLightGrey;

  Image1.move(120, 120, 7455, 4095);
  Image1.set_picture("start_banner");
  Image1.border = true;
  Label1.move(360, 240, 6975, 2295);
  Label1.transparent = true;
  Label1.set_fore_color(forms::kWhite);
  Label1.alignment = forms::Alignment::Center;
  Label1.word_wrap = true;
  // Nine blank lines stand between the title and the note: at the designed
  // font both fit the label, the note wrapped onto two lines.
  Command_About.move(120, 4320, 1455, 350);
  Command_About.set_caption("About");
  Command_Setup.move(2040, 4320, 1440, 350);
  Command_Setup.set_caption("First Time Users");
  Command_Info.move(6000, 4320, 1455, 350);
  Command_Info.set_caption("General Info");
  for (forms::Control* c : {static_cast<forms::Control*>(&Image1), static_cast<forms::Control*>(&Label1)})
    c->tab_stop = false;

  Image1.on_click = [this] { Image1_Click(); };
  Label1.on_click = [this] { Label1_Click(); };
  Command_About.on_click = [this] { Command_About_Click(); };
  Command_Setup.on_click = [this] { Command_Setup_Click(); };
  Command_Info.on_click = [this] { Command_Info_Click(); };
}

void Form_Open::Form_Load() {
  Center_Form(*this);
  // Each line break is a line feed followed by a carriage return.
  std::string caption = "Quandor 3.2 (Win 2000)";
  for (int i = 0; i < 9; ++i) caption += "\n\r";
  caption += "This program optimized for 800 x 600 display resolution or greater - Click Picture to Continue";
  caption += "\n\r";
  Label1.set_caption(caption);
}

// The window records its designed geometry on its first resize, when it is shown.
void Form_Open::Form_Resize() { Resize_Form(*this); }

void Form_Open::Image1_Click() { open_main_window(); }
void Form_Open::Label1_Click() { open_main_window(); }

void Form_Open::open_main_window() {
  forms::Application& a = app();
  New_MainForm& main = a.load<New_MainForm>();
  a.show(main);
  a.unload(*this);
}

void Form_Open::Command_About_Click() { Show_Help_Topic(app(), "ABOUT"); }
void Form_Open::Command_Setup_Click() { Show_Help_Topic(app(), "FIRST TIME SETUP"); }
void Form_Open::Command_Info_Click() { Show_Help_Topic(app(), "REFERENCES"); }

}  // namespace quandor
