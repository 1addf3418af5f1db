/*
 * Builds the correlation screen, whose five option buttons stand for the values in kCorrelations,
 * and carries the choice into the main window. OK finds the checked option, sets the main window's
 * correlation list to that index, unloads the screen and then moves on: to the sensitivity box
 * when sequencing is off, to the sensitivity screen when skipping is off, otherwise to the divisor
 * screen. The Auto Sequence box takes the main window's state on each activation and gives its own
 * back on each click.
 */
#include "entry/form_correlation.h"

#include "app/new_mainform.h"
#include "budget/resize_forms.h"
#include "budget/shared_helpers.h"
#include "entry/entry_sequence.h"
#include "help/form_help.h"
#include "help/show_help_topic.h"

namespace quandor {

namespace {
// Option i stands for item i of the entry line's correlation list.
constexpr const char* kCorrelations[5] = {"N/A", "1", "-1", ".5", "-.5"};
}  // namespace

Form_Correlation::Form_Correlation(forms::Application& app)
    : forms::Form(app, "Form_Correlation"),
      Frame1(*this, "Frame1"),
      Command_OK(*this, "Command_OK"),
      Command_Cancel(*this, "Command_Cancel"),
      Command_Readme(*this, "Command_Readme"),
      Image_Help2(*this, "Image_Help2"),
      Check_Sequence(*this, "Check_Sequence") {
  set_caption("Correlation of Uncertainty Components (Simplified Approximations)");
  min_button = false;
  max_button = false;
  back_color = forms::kLightGrey;
  move(0, 0, 5520, 3030);
  Place(Frame1, nullptr, 240, 120, 2415, 2295, "Correlation Coefficients");
  for (int i = 0; i < 5; ++i) {
    auto& o = Option_Cor[static_cast<std::size_t>(i)];
    o = std::make_unique<forms::OptionButton>(*this, "Option_Cor", i);
    Place(*o, &Frame1, 240, 360 + 360 * i, 1935, 255, kCorrelations[i]);
  }
  // The first option, "N/A", starts checked, so OK has a selection even if the user picks none.
  Option_Cor[0]->set_value(true);
  Place(Command_OK, nullptr, 2880, 240, 1455, 375, "OK");
  Place(Command_Cancel, nullptr, 2880, 720, 1455, 375, "Cancel");
  Place(Command_Readme, nullptr, 2880, 1200, 1455, 375, "Read Me");
  Place(Image_Help2, nullptr, 4560, 240, 480, 480);
  Image_Help2.set_picture("help_topics");
  Image_Help2.tool_tip = "Help Topics";
  Place(Check_Sequence, nullptr, 2880, 1800, 2415, 255, " Auto Sequence Entries");
  // Form_Activate overwrites this start value with the main window's state each time the screen is
  // activated.
  Check_Sequence.set_value(1);
  Order_Tabs(*this, {Option_Cor[0].get(), Option_Cor[1].get(), Option_Cor[2].get(), Option_Cor[3].get(),
                     Option_Cor[4].get(), &Command_OK, &Command_Cancel, &Command_Readme, &Check_Sequence});

  for (int i = 0; i < 5; ++i)
    Option_Cor[static_cast<std::size_t>(i)]->on_key_press = [this, i](int& key) { Option_Cor_KeyPress(i, key); };
  Command_OK.on_click = [this] { Command_OK_Click(); };
  Command_Cancel.on_click = [this] { Command_Cancel_Click(); };
  Command_Readme.on_click = [this] { Command_Readme_Click(); };
  Image_Help2.on_click = [this] { Image_Help2_Click(); };
  Check_Sequence.on_click = [this] { Check_Sequence_Click(); };
}

void Form_Correlation::Form_Load() {
  Resize_Form(*this);
  Center_Form(*this);
}

void Form_Correlation::Form_Activate() { Copy_Sequence_From_Main(Check_Sequence, Main_Window(app())); }

void Form_Correlation::Form_Resize() { Resize_Form(*this); }

// Pending events are run before the screen goes.
void Form_Correlation::Form_Unload(bool&) { app().do_events(); }

void Form_Correlation::Command_OK_Click() {
  forms::Application& a = app();
  New_MainForm& main = Main_Window(a);
  int selected = 0;
  // If several options were checked the highest index would win; with none checked index 0, "N/A",
  // is used.
  for (int i = 0; i < 5; ++i)
    if (Option_Cor[static_cast<std::size_t>(i)]->value()) selected = i;
  // Setting the list runs its Click, whose Tab acts on this screen while it is open.
  main.Combo_Cor.set_list_index(selected);
  // The screen is gone before the next step, so the focus or the screen that follows lands on the
  // main window.
  a.unload(*this);
  // Sequencing off ends at the sensitivity box; with sequencing on, the Skip box decides between
  // the sensitivity screen and the divisor screen.
  if (main.Check_Sequence.value() != 1) {
    a.set_focus(main.Text_Sens);
  } else if (main.Check_Skip.value() != 1) {
    main.Open_Sen_Screen();
  } else {
    main.Show_Divisor_Screen();
  }
}

void Form_Correlation::Command_Cancel_Click() { app().unload(*this); }

void Form_Correlation::Command_Readme_Click() { Show_Help_Topic(app(), "CORRELATED COEFFICIENTS"); }

void Form_Correlation::Image_Help2_Click() { Show_Help_List(app()); }

void Form_Correlation::Check_Sequence_Click() { Copy_Sequence_To_Main(Check_Sequence, Main_Window(app())); }

void Form_Correlation::Option_Cor_KeyPress(int, int& key) {
  if (key != forms::keys::kEnter) return;
  // Zeroing the key keeps the Enter from reaching the option button.
  key = 0;
  app().set_focus(Command_OK);
}

}  // namespace quandor
