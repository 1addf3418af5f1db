// The entry line of the main window: keys, clicks and double-clicks of its
// boxes, the "Auto Sequence Entries" switch that turns the boxes into openers
// of the entry screens, the captions above the boxes, and the active line.
#include "app/new_mainform.h"
#include "budget/shared_helpers.h"
#include "core/line_evaluation.h"
#include "tools/form_eq.h"

namespace quandor {

namespace {
constexpr forms::Color kSequenceOn{0, 128, 0};
constexpr forms::Color kSequenceOff{192, 0, 0};
using forms::keys::kEnter;
}  // namespace

void New_MainForm::Text_Description_KeyPress(int& key) {
  if (key != kEnter) return;
  key = 0;
  app().send_tab();
}

// With the sequence ticked, Enter in the value starts the entry sequence at
// the units screen and keeps the value.
void New_MainForm::Text_Uncert_KeyPress(int& key) {
  key = Numeric_Key_Filter(Text_Uncert, key, core::Key_Filter::Plain, "", [this] {
    if (Check_Sequence.value() == 1) Label_Header_Click(4);
    else app().send_tab();
  });
}

// While the sequence is ticked, a key in the box opens its screen instead of
// being typed; the box is emptied first, so what the screen writes stays.
void New_MainForm::Text_Units_KeyPress(int& key) {
  const bool enter = key == kEnter;
  if (Check_Sequence.value() == 1) {
    if (enter) app().send_tab();
    key = 0;
    Text_Units.set_text("");
    Label_Header_Click(4);
  } else if (enter) {
    key = 0;
    app().send_tab();
  }
}

void New_MainForm::Combo_Cor_KeyPress(int& key) {
  if (key != kEnter) return;
  key = 0;
  app().send_tab();
}

void New_MainForm::Text_Sens_KeyPress(int& key) {
  if (Check_Sequence.value() == 1 &&
      core::numeric_key_verdict(key, core::Key_Filter::Plain) != core::Key_Verdict::Refuse) {
    if (key == kEnter) app().send_tab();
    key = 0;
    Text_Sens.set_text("");
    Label_Header_Click(7);
    return;
  }
  key = Numeric_Key_Filter(Text_Sens, key, core::Key_Filter::Plain, "1", [this] { app().send_tab(); });
}

void New_MainForm::Text_Dist_KeyPress(int& key) {
  if (Check_Sequence.value() == 1) {
    key = 0;
    Text_Dist.set_text("");
    Label_Header_Click(9);
  } else if (key == kEnter) {
    key = 0;
    app().send_tab();
  }
}

// The degrees of freedom and the divisor: numeric boxes by hand, openers of
// the distribution screen (any key, unfiltered) in sequence.
void New_MainForm::Divisor_Box_KeyPress(forms::TextBox& box, int& key) {
  if (Check_Sequence.value() == 1) {
    key = 0;
    box.set_text("");
    Label_Header_Click(9);
    return;
  }
  key = Numeric_Key_Filter(box, key, core::Key_Filter::Plain, "", [this] { app().send_tab(); });
}

void New_MainForm::Text_Deg_KeyPress(int& key) { Divisor_Box_KeyPress(Text_Deg, key); }

void New_MainForm::Text_Div_KeyPress(int& key) { Divisor_Box_KeyPress(Text_Div, key); }

// With the sequence ticked a click opens the box's screen; nothing is emptied.
void New_MainForm::Text_Units_Click() {
  if (Check_Sequence.value() == 1) Label_Header_Click(4);
}
void New_MainForm::Text_Sens_Click() {
  if (Check_Sequence.value() == 1) Label_Header_Click(7);
}
void New_MainForm::Text_Dist_Click() {
  if (Check_Sequence.value() == 1) Label_Header_Click(9);
}
void New_MainForm::Text_Deg_Click() {
  if (Check_Sequence.value() == 1) Label_Header_Click(9);
}
void New_MainForm::Text_Div_Click() {
  if (Check_Sequence.value() == 1) Label_Header_Click(9);
}

void New_MainForm::Entry_Box_DblClick(forms::TextBox& box) { box.set_text(&box == &Text_Sens ? "1" : ""); }

// A choice moves the focus on from the list. Set from code while this window's
// focus is elsewhere (a clear from the tabs, a line computed or edited), there
// is nothing to move on from: a Tab would go from the tab strip into the Type A
// grid and make it the grid the highlight commands act on. While another
// window is active the Tab goes to that window, as it always did.
void New_MainForm::Combo_Cor_Click() {
  forms::Application& a = app();
  if (a.active_form() == this && a.focused() != &Combo_Cor) return;
  a.send_tab();
}

// Green shows the ticked state; the colour flips on every change.
void New_MainForm::Check_Sequence_Click() {
  Check_Sequence.set_fore_color(Check_Sequence.fore_color() == kSequenceOn ? kSequenceOff : kSequenceOn);
  app().send_tab();
}

void New_MainForm::Label_Header_Click(int index) {
  forms::Application& a = app();
  switch (index) {
    case 4:
      Open_Units_Screen();
      break;
    case 6:
      Open_Correlation_Screen();
      break;
    case 7:
      a.state.Uncert_Type_Code = Active_Type_Code();
      Open_Sen_Screen();
      break;
    case 8:
    case 9:
    case 10:
      a.state.Uncert_Type_Code = Active_Type_Code();
      Show_Divisor_Screen();
      break;
    case 13:
      Show_Equation_Writer(a);
      break;
    default:
      break;
  }
}

// Keeps the active line in view: it shows second from the top once past line 8.
void New_MainForm::Combo_Active_Line_Click() {
  if (Check_Auto_Scroll.value() != 1) return;
  Active_Grid().set_top_row(core::Top_Row_For_Active_Line(Active_Line_Number()));
}

// Loads the active line back into the entry line, cell by cell, as it stands.
void New_MainForm::Command_Edit_Line_Click() {
  forms::Grid& grid = Active_Grid();
  const int row = Active_Line_Number();
  forms::TextBox* boxes[9] = {nullptr,    &Text_Description, &Text_Uncert, &Text_Units, nullptr,
                              &Text_Sens, &Text_Dist,        &Text_Deg,    &Text_Div};
  if (row >= 1 && row <= 20) {
    for (int col = 1; col <= 8; ++col) {
      grid.set_current(row, col);
      const std::string text = grid.text(row, col);
      if (boxes[col]) {
        boxes[col]->set_text(text);
        continue;
      }
      // The correlation list takes only its own items; any other text leaves the choice.
      for (int i = 0; i < Combo_Cor.list_count(); ++i)
        if (Combo_Cor.list(i) == text) {
          Combo_Cor.set_list_index(i);
          break;
        }
    }
  }
  app().set_focus(Text_Description);
}

}  // namespace quandor
