// Which procedure each control and menu item of the budget runs: the entry
// line, the active line, the grids, the compute and edit commands with their
// pictures, menus and function keys, the line and column tools and the
// equation writer.
#include <functional>

#include "app/new_mainform.h"
#include "budget/shared_helpers.h"
#include "tools/form_eq.h"

namespace quandor {

void New_MainForm::wire_budget_events() {
  // The entry line.
  Text_Description.on_key_press = [this](int& k) { Text_Description_KeyPress(k); };
  Wire_Numeric_Box(Text_Uncert, core::Key_Filter::Plain, [this](int& k) { Text_Uncert_KeyPress(k); });
  Text_Units.on_key_press = [this](int& k) { Text_Units_KeyPress(k); };
  Combo_Cor.on_key_press = [this](int& k) { Combo_Cor_KeyPress(k); };
  Wire_Numeric_Box(Text_Sens, core::Key_Filter::Plain, [this](int& k) { Text_Sens_KeyPress(k); });
  Text_Dist.on_key_press = [this](int& k) { Text_Dist_KeyPress(k); };
  Wire_Numeric_Box(Text_Deg, core::Key_Filter::Plain, [this](int& k) { Text_Deg_KeyPress(k); });
  Wire_Numeric_Box(Text_Div, core::Key_Filter::Plain, [this](int& k) { Text_Div_KeyPress(k); });
  // The numeric boxes judge a middle click's paste by their number rule; the
  // units and the distribution take one unless the sequence makes every key
  // open their screen.
  Text_Description.key_rule_passes = Passes_All_But_Enter;
  for (forms::TextBox* box : {&Text_Units, &Text_Dist})
    box->key_rule_passes = [this](int k) { return Check_Sequence.value() != 1 && Passes_All_But_Enter(k); };
  Text_Units.on_click = [this] { Text_Units_Click(); };
  Text_Sens.on_click = [this] { Text_Sens_Click(); };
  Text_Dist.on_click = [this] { Text_Dist_Click(); };
  Text_Deg.on_click = [this] { Text_Deg_Click(); };
  Text_Div.on_click = [this] { Text_Div_Click(); };
  for (forms::TextBox* box : {&Text_Description, &Text_Uncert, &Text_Units, &Text_Sens, &Text_Dist, &Text_Deg,
                              &Text_Div})
    box->on_dbl_click = [this, box] { Entry_Box_DblClick(*box); };
  Combo_Cor.on_click = [this] { Combo_Cor_Click(); };
  Check_Sequence.on_click = [this] { Check_Sequence_Click(); };
  for (auto& label : Label_Header_Items) {
    const int index = label->index();
    label->on_click = [this, index] { Label_Header_Click(index); };
  }

  // The active line and its commands.
  Combo_Active_Line.on_click = [this] { Combo_Active_Line_Click(); };
  for (forms::Control* c : {static_cast<forms::Control*>(&Command_Compute_Line), static_cast<forms::Control*>(&Picture2),
                            static_cast<forms::Control*>(&Menu_Compute_Active_LIne)})
    c->on_click = [this] { Command_Compute_Line_Click(); };
  for (forms::Control* c : {static_cast<forms::Control*>(&Command_Edit_Line), static_cast<forms::Control*>(&Picture1),
                            static_cast<forms::Control*>(&Menu_Edit_Active_Line)})
    c->on_click = [this] { Command_Edit_Line_Click(); };
  for (forms::Control* c : {static_cast<forms::Control*>(&Command_Calculate), static_cast<forms::Control*>(&Picture3),
                            static_cast<forms::Control*>(&Menu_Compute_Expanded_Uncert)})
    c->on_click = [this] { Command_Calculate_Click(); };

  // The grids.
  Grid_Results.on_click = [this] { Grid_Results_Click(); };
  for (forms::Grid* grid : {&Grid_Type_A, &Grid_Type_B}) {
    grid->on_click = [this, grid] { Budget_Grid_Click(*grid); };
    grid->on_dbl_click = [this] { Command_Edit_Line_Click(); };
    grid->on_got_focus = [this, grid] { Budget_Grid_GotFocus(*grid); };
    grid->on_scroll = [this, grid] { Budget_Grid_Scroll(*grid); };
  }

  // Line and column tools: each picture and its menu item run one procedure.
  auto both = [](forms::Control& picture, forms::Control& menu, std::function<void()> action) {
    picture.on_click = action;
    menu.on_click = std::move(action);
  };
  both(Image_Clear_Grids, Menu_Clear_Grids, [this] { Image_Clear_Grids_Click(); });
  both(Image_Clear_Entries, Menu_Clear_Entries, [this] { Image_Clear_Entries_Click(); });
  both(Image_Clear_Header, Menu_Clear_Header, [this] { Image_Clear_Header_Click(); });
  both(Image_Clear_Equation, Menu_Clear_Equation, [this] { Image_Clear_Equation_Click(); });
  both(Image_Clear_All, Menu_Clear_All, [this] { Image_Clear_All_Click(); });
  Menu_Clear_Remarks.on_click = [this] { Menu_Clear_Remarks_Click(); };
  both(Image_Highlight_Copy, Menu_Copy_Grid, [this] { Image_Highlight_Copy_Click(); });
  both(Image_Highlight_Paste, Menu_Grid_Paste, [this] { Image_Highlight_Paste_Click(); });
  both(Image_Hightlight_Delete, Menu_Grid_Delete, [this] { Image_Hightlight_Delete_Click(); });
  both(Image_Column_Changes, Menu_Edit_ColChanges, [this] { Image_Column_Changes_Click(); });

  // The equation writer.
  both(Image_Equation_Writer, Menu_Equation_Writer, [this] { Image_Equation_Writer_Click(); });
}

void New_MainForm::Image_Equation_Writer_Click() { Show_Equation_Writer(app()); }

}  // namespace quandor
