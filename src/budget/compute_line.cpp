// "Compute Active Line": the entry line checked, computed and written into
// the row of the active line, which then moves on.
#include "app/new_mainform.h"
#include "budget/shared_helpers.h"
#include "core/line_evaluation.h"
#include "core/number_text.h"

namespace quandor {

namespace {
// The names the required-entry message gives the boxes (as the program has always spelt them).
const char* field_name(core::Line_Field field) {
  // Maps each field a check can blame to the name shown after "Entry required for". Any value not
  // listed gives an empty name.
  switch (field) {
    case core::Line_Field::Description: return "Uncert Description";
    case core::Line_Field::Uncert: return "Uncert Value";
    case core::Line_Field::Sens: return "Sensitivity";
    case core::Line_Field::Dist: return "Distibution";
    case core::Line_Field::Deg: return "Deg.Freedom";
    case core::Line_Field::Div: return "Divisor";
  }
  return "";
}
}  // namespace

// Any combo text other than exactly "Type A" selects the Type B grid.
forms::Grid& New_MainForm::Active_Grid() {
  return Combo_Uncert_Type.text() == "Type A" ? Grid_Type_A : Grid_Type_B;
}

// Takes the leading number of the combo text, so the item "7" gives 7.
int New_MainForm::Active_Line_Number() const { return static_cast<int>(core::Leading_Number(Combo_Active_Line.text())); }

std::string New_MainForm::Active_Type_Code() const { return Combo_Uncert_Type.text() == "Type A" ? "A" : "B"; }

void New_MainForm::Command_Compute_Line_Click() { Compute_Active_Line(); }

void New_MainForm::Compute_Active_Line() {
  forms::Application& a = app();
  // If the distribution window is open and visible, it is hidden first, and pending events are
  // then handled before the computation starts.
  if (forms::Form* dist = a.find_form("New_DistForm"); dist && dist->visible()) a.hide(*dist);
  a.do_events();
  Busy_Pause(a);

  const core::Line_Entries entries{Text_Description.text(), Text_Uncert.text(), Text_Units.text(), Text_Sens.text(),
                                   Text_Dist.text(),        Text_Deg.text(),    Text_Div.text()};
  // core::Evaluate_Line does all the checking and arithmetic. It works from the box texts, the
  // standard-deviation check box and the resolution index, and returns a check result, the field
  // it blames, and the standard uncertainty and variance as text.
  const core::Line_Evaluation line = core::Evaluate_Line(entries, Check_StdDev.value() == 1, a.state.Resolution_Index);

  // A refusal: the message, the box emptied or reset as the rule says, the focus on it.
  auto refuse = [&](const std::string& message, forms::TextBox& box, const char* reset) {
    a.beep();
    a.message(message);
    if (reset) box.set_text(reset);
    a.set_focus(box);
  };
  // The order must match the numbering of core::Line_Field, because the field's integer value
  // picks the box. Units has no place in this list.
  forms::TextBox* const field_boxes[] = {&Text_Description, &Text_Uncert, &Text_Sens,
                                         &Text_Dist,        &Text_Deg,    &Text_Div};
  // The lookup happens before the switch for every result, including Ok, so line.field has to hold
  // a valid index even when nothing is refused.
  forms::TextBox& field_box = *field_boxes[static_cast<int>(line.field)];
  switch (line.check) {
    case core::Line_Check::Ok:
      break;
    case core::Line_Check::Required:
      refuse(std::string("Entry required for ") + field_name(line.field), field_box, nullptr);
      return;
    case core::Line_Check::Entry_Out_Of_Range:
      // Emptied, or the sensitivity back to "1", as a zero in the same box is.
      refuse("Value out of range.", field_box, &field_box == &Text_Sens ? "1" : "");
      return;
    case core::Line_Check::Star_Alone:
      refuse("Uncert Value entry requires STD Uncert Value after '*' .", Text_Uncert, nullptr);
      return;
    case core::Line_Check::Direct_Zero:
      refuse("Uncert Value can not equal zero.", Text_Uncert, "");
      return;
    case core::Line_Check::Sens_Zero:
      refuse("Sensitivity can not equal zero.", Text_Sens, "1");
      return;
    case core::Line_Check::Div_Zero:
      refuse("Divisor can not equal zero.", Text_Div, "");
      return;
    case core::Line_Check::Deg_Zero:
      refuse("Deg. Freedom can not equal zero.", Text_Deg, "");
      return;
    case core::Line_Check::Out_Of_Range:
      refuse("Computed value out of range - check Uncert Value, Sensitivity and Divisor.", Text_Uncert, nullptr);
      return;
  }

  forms::Grid& grid = Active_Grid();
  const int row = Active_Line_Number();
  // For a row outside 1 to 20 nothing is written to the grid, but the counter and the entry boxes
  // are still handled below.
  if (row >= 1 && row <= 20) {
    // These are the texts for columns 1 to 10: the entries and the correlation choice in the order
    // of the headings, then the computed standard uncertainty in column 9 and the variance in
    // column 10.
    const std::string texts[10] = {Text_Description.text(), Text_Uncert.text(), Text_Units.text(),
                                   Combo_Cor.text(),        Text_Sens.text(),   Text_Dist.text(),
                                   Text_Deg.text(),         Text_Div.text(),    line.std_uncert,
                                   line.variance};
    for (int col = 1; col <= 10; ++col) {
      grid.set_current(row, col);
      grid.set_alignment(row, col, forms::Alignment::Left);
      grid.set_text(row, col, texts[col - 1]);
    }
  }

  // The line counter moves within the type; line 20 stays the active line.
  if (Check_Line_Counter.value() == 1 && row >= 1 && row <= 19) Combo_Active_Line.set_list_index(row);
  if (Check_Auto_Scroll.value() == 1) grid.set_top_row(core::Top_Row_For_Active_Line(Active_Line_Number()));

  // The boxes are reset for the next line, with the sensitivity back to "1" as it is when the form
  // loads.
  Text_Description.set_text("");
  Text_Uncert.set_text("");
  Text_Units.set_text("");
  Combo_Cor.set_list_index(0);
  Text_Sens.set_text("1");
  Text_Dist.set_text("");
  Text_Deg.set_text("");
  Text_Div.set_text("");
  a.set_focus(Text_Description);
}

}  // namespace quandor
