/*
 * Fills a combo box with a fixed list of units, lets the user pick one or type their own, and on
 * OK writes that text into the main window's units box before closing. What happens after OK
 * depends on two check boxes of the main window. Without sequence mode, focus returns to
 * Combo_Cor. With it, either the correlation screen or the divisor screen opens. The sequence box
 * here is copied from the main window's on each activation and copied back on each click.
 */
#include "entry/form_units.h"

#include "app/new_mainform.h"
#include "budget/resize_forms.h"
#include "budget/shared_helpers.h"
#include "entry/entry_sequence.h"

namespace quandor {

namespace {
// The list in its order of filling. The octal escapes are characters of the
// code page: \260 the degree sign, \305 A with ring, \330 and \370 O with stroke.
// clang-format off
constexpr const char* kUnits[] = {
    "",       "N/A",  "A",     "ACV",   "ACI",  "\305",  "AM",   "Bar",  "C",    "\260C", "dB",   "dBc",
    "dBm",    "DCV",  "DCI",   "Deg.",  "Div.", "F",     "\260F", "f",    "FM",   "ft.",   "G",    "g",
    "gm",     "gal.", "Hz",    "I",     "in.",  "J",     "L",    "lbs",  "LinMag", "\260K", "m",  "ohm",
    "oz",     "pH",   "PF",    "ppm",   "psia", "psig",  "rpm",  "%",    "% RH", "\260R", "S",    "sec.",
    "StdDev", "V",    "Vavg",  "VpK",   "Vp-p", "Vrms",  "W",    "Z",    "\330", "\370"};
// clang-format on
static_assert(std::size(kUnits) == 58);
}  // namespace

Form_Units::Form_Units(forms::Application& app)
    : forms::Form(app, "Form_Units"),
      Label1(*this, "Label1"),
      units(*this, "units"),
      Command_OK(*this, "Command_OK"),
      Command_Cancel(*this, "Command_Cancel"),
      Check_Sequence(*this, "Check_Sequence"),
      Frame1(*this, "Frame1"),
      Label2(*this, "Label2") {
  set_caption("Select or Enter an Uncertainty unit");
  min_button = false;
  max_button = false;
  back_color = forms::kLightGrey;
  move(0, 0, 4710, 3540);
  // Place positions a control by left, top, width and height, inside the frame passed or on the
  // form itself when that is null, with an optional caption.
  Place(Label1, nullptr, 240, 120, 1935, 255, "Units Listing");
  Place(units, nullptr, 240, 360, 1935, 315);
  // This combo style lets a typed unit, not only a listed one, reach Command_OK_Click through
  // units.text().
  units.style = forms::ComboBox::Style::DropDownCombo;
  Place(Command_OK, nullptr, 2520, 360, 1815, 375, "OK");
  Place(Command_Cancel, nullptr, 2520, 840, 1815, 375, "Cancel");
  Place(Check_Sequence, nullptr, 240, 900, 2175, 255, " Auto Sequence Entries");
  // The design-time tick is overwritten in Form_Activate by the main window's own sequence
  // setting.
  Check_Sequence.set_value(1);
  Place(Frame1, nullptr, 240, 1440, 4095, 1515, "StdDev");
  Place(Label2, &Frame1, 120, 240, 3855, 1155,
        "QD 3.0 treats StdDev distribution divisors as multipliers (default). To revert this treatment back to "
        "divisor see StdDev Option via Options Tab.");
  Label2.word_wrap = true;
  Order_Tabs(*this, {&units, &Command_OK, &Command_Cancel, &Check_Sequence});

  Command_OK.on_click = [this] { Command_OK_Click(); };
  Command_Cancel.on_click = [this] { Command_Cancel_Click(); };
  Check_Sequence.on_click = [this] { Check_Sequence_Click(); };
  units.on_key_press = [this](int& key) { units_KeyPress(key); };
  units.key_rule_passes = Passes_All_But_Enter;
}

void Form_Units::Form_Load() {
  Resize_Form(*this);
  Center_Form(*this);
  // The first item of kUnits is the empty string, so selecting index 0 opens the screen with an
  // empty units box.
  for (const char* unit : kUnits) units.add_item(unit);
  units.set_list_index(0);
}

void Form_Units::Form_Activate() { Copy_Sequence_From_Main(Check_Sequence, Main_Window(app())); }

void Form_Units::Form_Resize() { Resize_Form(*this); }

// Pending events are processed before the window goes; the cancel flag is never set here.
void Form_Units::Form_Unload(bool&) { app().do_events(); }

void Form_Units::Command_OK_Click() {
  forms::Application& a = app();
  New_MainForm& main = Main_Window(a);
  // The unit is written and this window unloaded before the next screen opens, so the two screens
  // are never up together.
  Write_Entry_Box(main.Text_Units, units.text());
  a.unload(*this);
  // Example: sequence ticked and skip unticked opens the correlation screen; both ticked goes
  // straight to the divisor screen.
  if (main.Check_Sequence.value() != 1) {
    a.set_focus(main.Combo_Cor);
  } else if (main.Check_Skip.value() != 1) {
    main.Open_Correlation_Screen();
  } else {
    main.Show_Divisor_Screen();
  }
}

void Form_Units::Command_Cancel_Click() { app().unload(*this); }

void Form_Units::Check_Sequence_Click() { Copy_Sequence_To_Main(Check_Sequence, Main_Window(app())); }

// Enter is swallowed by setting the key to 0 and replaced by a Tab, which moves focus to
// Command_OK, next in the tab order.
void Form_Units::units_KeyPress(int& key) {
  if (key != forms::keys::kEnter) return;
  key = 0;
  app().send_tab();
}

}  // namespace quandor
