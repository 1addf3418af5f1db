/*
 * Builds the Type B effective degrees of freedom screen: one option per distribution, a combo of
 * relative uncertainty percentages, and a check box that decides whether the percentage is folded
 * into the result. Compute passes the chosen distribution, the combo text and that check to
 * core::Type_B_Compute. An error beeps, shows its message and returns the focus to the combo;
 * success writes the distribution, divisor and degrees into the main window's entry line, unloads
 * the screen and lets After_Distribution_Screen compute the line or focus its button. Keys typed
 * into the combo go through the numeric range rule in Combo1_KeyPress.
 */
#include "entry/form_eff_df.h"

#include "app/new_mainform.h"
#include "budget/resize_forms.h"
#include "budget/shared_helpers.h"
#include "core/key_filter.h"
#include "core/type_b_dof.h"
#include "entry/entry_sequence.h"
#include "help/form_help.h"
#include "help/show_help_topic.h"
#include "tools/form_remarks.h"

namespace quandor {

Form_Eff_DF::Form_Eff_DF(forms::Application& app)
    : forms::Form(app, "Form_Eff_DF"),
      Frame2(*this, "Frame2"),
      Image_Help2(*this, "Image_Help2"),
      Frame1(*this, "Frame1"),
      Label2(*this, "Label2"),
      Combo1(*this, "Combo1"),
      Command_Compute(*this, "Command_Compute"),
      Command_Cancel(*this, "Command_Cancel"),
      Command_Remarks(*this, "Command_Remarks"),
      Command_Readme(*this, "Command_Readme"),
      Check_Deg(*this, "Check_Deg"),
      Label3(*this, "Label3") {
  set_caption("Type B - Effective Degrees of Freedom");
  min_button = false;
  max_button = false;
  back_color = forms::kLightGrey;
  move(0, 0, 5010, 4440);
  Place(Frame2, nullptr, 120, 120, 2535, 2535, "Distribution Types");
  // The optional from Type_B_Dist_From_Index is dereferenced unchecked, so every index below
  // Type_B_Dist_Count must map to a distribution, and the count must not exceed the six
  // Option_Dist slots.
  for (int i = 0; i < core::Type_B_Dist_Count; ++i) {
    auto& o = Option_Dist[static_cast<std::size_t>(i)];
    o = std::make_unique<forms::OptionButton>(*this, "Option_Dist", i);
    // The last option, under the widest, leaves room for the help icon at its right.
    Place(*o, &Frame2, 120, 300 + 330 * i, i == core::Type_B_Dist_Count - 1 ? 1905 : 2295, 255,
          std::string(core::Type_B_Option_For(*core::Type_B_Dist_From_Index(i)).caption));
  }
  // The first distribution starts checked, matching the fallback in selected_option.
  Option_Dist[0]->set_value(true);
  Place(Image_Help2, &Frame2, 2040, 2100, 360, 360);
  Image_Help2.set_picture("help_topics");
  Image_Help2.tool_tip = "Help Topics";
  Place(Frame1, nullptr, 2760, 120, 2010, 2535);
  Place(Label2, &Frame1, 120, 240, 1770, 255, "Relative Uncert %");
  Place(Combo1, &Frame1, 120, 480, 1770, 315);
  Place(Command_Compute, &Frame1, 120, 900, 1770, 345, "Compute");
  Place(Command_Cancel, &Frame1, 120, 1290, 1770, 345, "Cancel");
  Place(Command_Remarks, &Frame1, 120, 1680, 1770, 345, "Remarks");
  Place(Command_Readme, &Frame1, 120, 2070, 1770, 345, "Read Me");
  Place(Check_Deg, nullptr, 120, 2760, 4650, 255, "Include selected Relative Uncert. % w/ selected Distribution. ");
  Check_Deg.set_value(1);
  Place(Label3, nullptr, 120, 3120, 4650, 840,
        "Example: Normal 1 Sigma at 33% Relative Uncert. would be displayed as N@33 in the distribution field with a "
        "divisor of 1, U Shape at 20% would be displayed as U@20 with a divisor of 1.414, etc.");
  Label3.word_wrap = true;
  // The tab list names six options by index, one per Option_Dist slot.
  Order_Tabs(*this, {Option_Dist[0].get(), Option_Dist[1].get(), Option_Dist[2].get(), Option_Dist[3].get(),
                     Option_Dist[4].get(), Option_Dist[5].get(), &Combo1, &Command_Compute, &Command_Cancel,
                     &Command_Remarks, &Command_Readme, &Check_Deg});

  Command_Compute.on_click = [this] { Command_Compute_Click(); };
  Command_Cancel.on_click = [this] { Command_Cancel_Click(); };
  Command_Remarks.on_click = [this] { Command_Remarks_Click(); };
  Command_Readme.on_click = [this] { Command_Readme_Click(); };
  Image_Help2.on_click = [this] { Image_Help2_Click(); };
  Wire_Numeric_Box(Combo1, core::Key_Filter::Range, [this](int& key) { Combo1_KeyPress(key); });
}

void Form_Eff_DF::Form_Load() {
  Resize_Form(*this);
  Center_Form(*this);
  // The items are added on each load and the core default index is then selected, so the combo
  // never starts empty.
  for (const std::string& item : core::Rel_Uncert_Items()) Combo1.add_item(item);
  Combo1.set_list_index(core::Rel_Uncert_Default_Index);
}

void Form_Eff_DF::Form_Resize() { Resize_Form(*this); }

int Form_Eff_DF::selected_option() const {
  for (int i = 0; i < core::Type_B_Dist_Count; ++i)
    if (Option_Dist[static_cast<std::size_t>(i)]->value()) return i;
  // No checked option falls back to 0, the first distribution.
  return 0;
}

void Form_Eff_DF::Command_Compute_Click() {
  forms::Application& a = app();
  // An index with no distribution falls back to Normal 1 sigma, so Type_B_Compute always gets a
  // valid one.
  const auto dist = core::Type_B_Dist_From_Index(selected_option()).value_or(core::Type_B_Dist::Normal_1_Sigma);
  // A Check_Deg value of 1 asks for the percentage to be included in the result.
  const core::Type_B_Result result = core::Type_B_Compute(dist, Combo1.text(), Check_Deg.value() == 1);
  if (result.error != core::Type_B_Error::None) {
    a.beep();
    a.message(std::string(core::Type_B_Message(result.error)));
    a.set_focus(Combo1);
    return;
  }
  New_MainForm& main = Main_Window(a);
  Write_Distribution_Entry(main, result.dist, result.divisor, result.degrees);
  // Pending events run so the written entry is shown before this screen unloads.
  a.do_events();
  a.unload(*this);
  After_Distribution_Screen(main);
}

void Form_Eff_DF::Command_Cancel_Click() { app().unload(*this); }

// The remarks window is not part of the program yet.
void Form_Eff_DF::Command_Remarks_Click() { Show_Remarks(app()); }

void Form_Eff_DF::Command_Readme_Click() { Show_Help_Topic(app(), "TYPE B - EFFECTIVE DEGREES OF FREEDOM"); }

void Form_Eff_DF::Image_Help2_Click() { Show_Help_List(app()); }

// The percent variant of the numeric rule; Enter always passes its range
// check (every item lies between 1 and 100) and moves on.
void Form_Eff_DF::Combo1_KeyPress(int& key) {
  forms::Application& a = app();
  // Accept leaves the key to the combo, Enter is swallowed and turned into a Tab, and Refuse falls
  // through to the error handling below the switch.
  switch (core::numeric_key_verdict(key, core::Key_Filter::Range)) {
    case core::Key_Verdict::Accept:
      return;
    case core::Key_Verdict::Enter:
      key = 0;
      a.send_tab();
      return;
    case core::Key_Verdict::Refuse:
      break;
  }
  a.beep();
  a.message(core::refused_key_message(key));
  key = 0;
  // An index of -1 leaves no item selected, so a refused key also clears the current choice.
  Combo1.set_list_index(-1);
  a.do_events();
}

}  // namespace quandor
