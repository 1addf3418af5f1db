/*
 * Builds the effective-degrees-of-freedom screen, places and wires its controls, and handles the
 * buttons that move data between it and the main window. The constructor creates the controls,
 * lays them out, sets their starting values and tab order, and wires the click and key handlers
 * last. Form_Load fills the local grids by reading the main window's Grid_Type_A, Grid_Type_B and
 * Grid_Results. Later data goes back only through Write_Results_Cell, into cell (1, 5) of
 * Grid_Results. Update copies the budget lines again, and Cancel and the coverage-factor button
 * unload the form without writing anything.
 */
#include "dof/form_degree.h"

#include <cmath>
#include <utility>

#include "app/new_mainform.h"
#include "budget/resize_forms.h"
#include "budget/shared_helpers.h"
#include "core/number_text.h"
#include "entry/entry_sequence.h"
#include "files/outside_programs.h"
#include "help/form_help.h"
#include "help/show_help_topic.h"
#include "tools/form_remarks.h"

namespace quandor {

namespace {
// Back colour of the two borderless panels, Frame_Update and Frame_Result, and of the controls
// inside them.
constexpr forms::Color kLighterGrey{224, 224, 224};
// Headings of local columns 1 to 5 of both component grids, in the same order as kMainColumns.
constexpr const char* kBudgetHeadings[5] = {"Uncert Description", "STD Uncert", "Deg", "UNCERT", "UNITS"};
// Main-window columns copied into local columns 1 to 5.
constexpr int kMainColumns[5] = {1, 9, 7, 2, 3};

// Places `control` inside `container` and then moves it to the given rectangle. It returns the
// control so that a caller can chain another call onto it.
template <class C>
C& at(forms::Control& container, C& control, int left, int top, int width, int height) {
  control.place_in(container);
  control.move(left, top, width, height);
  return control;
}

// Same as the plain overload, and also sets the caption after placing, so each line of lay_out
// both places a captioned control and names it.
template <class C>
C& at(forms::Control& container, C& control, int left, int top, int width, int height, const std::string& caption) {
  at(container, control, left, top, width, height).set_caption(caption);
  return control;
}
}  // namespace

Form_Degree::Form_Degree(forms::Application& app)
    : forms::Form(app, "Form_Degree"),
      Frame_Tools(*this, "Frame_Tools"),
      Command_CF(*this, "Command_CF"),
      Command_Remarks(*this, "Command_Remarks"),
      Command_Calculator(*this, "Command_Calculator"),
      Command_Print(*this, "Command_Print"),
      Frame_File(*this, "Frame_File"),
      Command_Save(*this, "Command_Save"),
      Command_Open(*this, "Command_Open"),
      Text_Filename(*this, "Text_Filename"),
      Frame_Components(*this, "Frame_Components"),
      Label_Type_A(*this, "Label_Type_A"),
      Grid_Type_A(*this, "Grid_Type_A", 22, 6),
      Label_Type_B(*this, "Label_Type_B"),
      Grid_Type_B(*this, "Grid_Type_B", 22, 6),
      Frame_Method(*this, "Frame_Method"),
      Label12(*this, "Label12"),
      Grid_Rel_Uncert(*this, "Grid_Rel_Uncert", 21, 3),
      Frame_Uncert_Compute(*this, "Frame_Uncert_Compute"),
      Command_Help(*this, "Command_Help"),
      Image_Help2(*this, "Image_Help2"),
      Frame_Format(*this, "Frame_Format"),
      Option_N(*this, "Option_N"),
      Option_N1(*this, "Option_N1"),
      Frame_Copy_To(*this, "Frame_Copy_To"),
      Frame_Rel_Uncert(*this, "Frame_Rel_Uncert"),
      Text_Change_RU(*this, "Text_Change_RU"),
      Command_RU(*this, "Command_RU"),
      Command_Compute(*this, "Command_Compute"),
      Frame_Update(*this, "Frame_Update"),
      CommandUpdate(*this, "CommandUpdate"),
      Command_Clip(*this, "Command_Clip"),
      Check_Filename(*this, "Check_Filename"),
      Check_Copy(*this, "Check_Copy"),
      Frame_Result(*this, "Frame_Result"),
      Label8(*this, "Label8"),
      Text_Computed_EDF(*this, "Text_Computed_EDF"),
      Label10(*this, "Label10"),
      Command_Clear_ED_Freedom(*this, "Command_Clear_ED_Freedom"),
      Command_OK(*this, "Command_OK"),
      Command_Cancel(*this, "Command_Cancel") {
  // The option buttons are built as indexed members of one named group ("Option_EDF" 0 to 2,
  // "Option_Rel_Uncert" 0 to 1). Choice() and lay_out reach them by these indices.
  for (int i = 0; i < 3; ++i)
    Option_EDF[static_cast<std::size_t>(i)] = std::make_unique<forms::OptionButton>(*this, "Option_EDF", i);
  for (int i = 0; i < 2; ++i)
    Option_Rel_Uncert[static_cast<std::size_t>(i)] = std::make_unique<forms::OptionButton>(*this, "Option_Rel_Uncert", i);
  set_caption("Effective Degrees of Freedom - Insure latest results are computed from main screen.");
  min_button = false;
  max_button = false;
  movable = false;
  start_maximized = true;
  back_color = forms::kLightGrey;
  // The window's size is the design size plus the frame's width and height.
  move(0, 0, kDesignWidth + frame_width(), kDesignHeight + frame_height());
  // Layout runs before the starting values are set, and wire() runs last, so no handler fires
  // while the screen is being built.
  lay_out();
  // The state every opening starts from.
  Option_EDF[2]->set_value(true);
  Option_N.set_value(true);
  Option_Rel_Uncert[0]->set_value(true);
  Check_Filename.set_value(1);
  Check_Copy.set_value(1);
  // Esc prints: the printout is the window's cancel button.
  Command_Print.is_cancel = true;
  Order_Tabs(*this, {&Command_CF, &Command_Remarks, &Command_Calculator, &Command_Print, &Command_Save, &Command_Open,
                     &Text_Filename, &Grid_Type_A, &Grid_Type_B, &Grid_Rel_Uncert, Option_EDF[0].get(),
                     Option_EDF[1].get(), Option_EDF[2].get(), &Command_Help, &Option_N, &Option_N1,
                     Option_Rel_Uncert[0].get(), Option_Rel_Uncert[1].get(), &Text_Change_RU, &Command_RU,
                     &Command_Compute, &CommandUpdate, &Command_Clip, &Check_Filename, &Check_Copy,
                     &Text_Computed_EDF, &Command_Clear_ED_Freedom, &Command_OK, &Command_Cancel});
  wire();
}

void Form_Degree::lay_out() {
  // Every control that is not a grid, text box, combo box or command button turns light grey. The
  // later set_back_color calls for the two panels and their contents must come after this loop, or
  // it would paint over them.
  for (forms::Control* c : controls())
    if (c->kind() != forms::ControlKind::Grid && c->kind() != forms::ControlKind::TextBox &&
        c->kind() != forms::ControlKind::ComboBox && c->kind() != forms::ControlKind::CommandButton)
      c->set_back_color(forms::kLightGrey);

  Frame_Tools.move(20, 40, 4815, 600);
  Frame_Tools.set_caption("Covergae Factor / Tools");
  at(Frame_Tools, Command_CF, 120, 200, 1395, 330, "Coverage Factor");
  at(Frame_Tools, Command_Remarks, 1560, 200, 1035, 330, "Remarks");
  at(Frame_Tools, Command_Calculator, 2640, 200, 1035, 330, "Calculator");
  at(Frame_Tools, Command_Print, 3720, 200, 1035, 330, "Quick Print");

  Frame_File.move(4920, 40, 6855, 600);
  Frame_File.set_caption("Welch-Satterthwaite File");
  at(Frame_File, Command_Save, 120, 200, 855, 330, "Save");
  at(Frame_File, Command_Open, 1020, 200, 855, 330, "Open");
  at(Frame_File, Text_Filename, 1920, 200, 4815, 330);

  Frame_Components.move(0, 720, 6015, 7455);
  Frame_Components.set_caption("Uncertainty Components");
  at(Frame_Components, Label_Type_A, 120, 240, 1200, 255, "Type A");
  at(Frame_Components, Grid_Type_A, 120, 480, 5775, 3255);
  at(Frame_Components, Label_Type_B, 120, 3840, 1200, 255, "Type B");
  at(Frame_Components, Grid_Type_B, 120, 4080, 5775, 3255);

  Frame_Method.move(5920, 720, 5895, 5655);
  Frame_Method.set_caption("Welch-Satterthwaite Method");
  at(Frame_Method, Label12, 120, 200, 3195, 390, "Default for Relative Uncert. Percentage = 0.00% (Infinity)");
  // Smaller font and word wrap so the long default note fits in two lines of a 390-high label.
  Label12.font_size = 6.75;
  Label12.word_wrap = true;
  at(Frame_Method, Grid_Rel_Uncert, 120, 600, 3195, 4935);
  at(Frame_Method, Frame_Uncert_Compute, 3420, 160, 2355, 1455, "Uncert to Compute");
  const char* edf[3] = {"Type A", "Type B", "Combined"};
  for (int i = 0; i < 3; ++i)
    at(Frame_Uncert_Compute, *Option_EDF[static_cast<std::size_t>(i)], 120, 280 + 340 * i, 1215, 255, edf[i]);
  at(Frame_Uncert_Compute, Command_Help, 1440, 240, 795, 615, " Read     Me");
  at(Frame_Uncert_Compute, Image_Help2, 1650, 960, 360, 360);
  Image_Help2.set_picture("help_topics");
  Image_Help2.tool_tip = "Help Topics";
  at(Frame_Method, Frame_Format, 3420, 1680, 2355, 855, "Deg. Freedom Format");
  at(Frame_Format, Option_N, 120, 240, 2115, 255, "N-1 (Sample)");
  at(Frame_Format, Option_N1, 120, 540, 2115, 255, "N (Population)");
  at(Frame_Method, Frame_Copy_To, 3420, 2600, 2355, 855, "Copy Rel. Uncert % to");
  at(Frame_Copy_To, *Option_Rel_Uncert[0], 120, 240, 2115, 255, "All Type B Rows");
  at(Frame_Copy_To, *Option_Rel_Uncert[1], 120, 540, 2115, 255, "Highlighted Rows");
  at(Frame_Method, Frame_Rel_Uncert, 3420, 3520, 2355, 735, "Relative Uncert %");
  at(Frame_Rel_Uncert, Text_Change_RU, 120, 280, 1215, 315);
  // A drop-down combo takes typed values as well as the 1 to 100 list that Form_Load adds.
  Text_Change_RU.style = forms::ComboBox::Style::DropDownCombo;
  at(Frame_Rel_Uncert, Command_RU, 1440, 260, 795, 375, "OK");
  at(Frame_Method, Command_Compute, 3420, 4440, 2355, 495, "Compute Effective Deg");

  // The update and result panels are placed directly on the form, not inside Frame_Method, and
  // have no border.
  Frame_Update.move(6000, 6450, 5835, 630);
  Frame_Update.set_back_color(kLighterGrey);
  Frame_Update.border = false;
  at(Frame_Update, CommandUpdate, 60, 120, 1695, 375, "Update Type A - B ");
  at(Frame_Update, Command_Clip, 1800, 120, 1695, 375, "Copy to Scratch Pad");
  at(Frame_Update, Check_Filename, 3600, 60, 2175, 255, "Copy Filename");
  at(Frame_Update, Check_Copy, 3600, 330, 2175, 255, "Copy Rel. Uncert %");
  Check_Filename.set_back_color(kLighterGrey);
  Check_Copy.set_back_color(kLighterGrey);

  Frame_Result.move(5960, 7080, 5880, 1085);
  Frame_Result.set_back_color(kLighterGrey);
  Frame_Result.border = false;
  at(Frame_Result, Label8, 60, 60, 3255, 255, "Entered / Computed Effective Deg. of --> Freedom");
  at(Frame_Result, Text_Computed_EDF, 3360, 40, 1275, 315);
  at(Frame_Result, Label10, 60, 480, 3255, 495, "Click Clear to Clear Effective Deg. of Freedom --> from Main Screen");
  Label10.word_wrap = true;
  Label8.set_back_color(kLighterGrey);
  Label10.set_back_color(kLighterGrey);
  at(Frame_Result, Command_Clear_ED_Freedom, 3360, 540, 795, 375, "Clear");
  at(Frame_Result, Command_OK, 4200, 540, 795, 375, "OK");
  at(Frame_Result, Command_Cancel, 5040, 540, 795, 375, "Cancel");
}

void Form_Degree::wire() {
  Command_CF.on_click = [this] { Command_CF_Click(); };
  Command_Remarks.on_click = [this] { Command_Remarks_Click(); };
  Command_Calculator.on_click = [this] { Command_Calculator_Click(); };
  Command_Print.on_click = [this] { Command_Print_Click(); };
  Command_Save.on_click = [this] { Command_Save_Click(); };
  Command_Open.on_click = [this] { Command_Open_Click(); };
  Command_Help.on_click = [this] { Command_Help_Click(); };
  Image_Help2.on_click = [this] { Image_Help2_Click(); };
  Grid_Rel_Uncert.on_click = [this] { Grid_Rel_Uncert_Click(); };
  Text_Change_RU.on_change = [this] { Text_Change_RU_Change(); };
  // Text_Change_RU filters keys with the Range filter and Text_Computed_EDF with the Plain filter.
  // Both also pass each key to their own KeyPress handler.
  Wire_Numeric_Box(Text_Change_RU, core::Key_Filter::Range, [this](int& key) { Text_Change_RU_KeyPress(key); });
  Text_Change_RU.paste_rule.trims_blanks = true;  // as its Change does
  Command_RU.on_click = [this] { Command_RU_Click(); };
  Command_Compute.on_click = [this] { Command_Compute_Click(); };
  CommandUpdate.on_click = [this] { CommandUpdate_Click(); };
  Command_Clip.on_click = [this] { Command_Clip_Click(); };
  Wire_Numeric_Box(Text_Computed_EDF, core::Key_Filter::Plain, [this](int& key) { Text_Computed_EDF_KeyPress(key); });
  Command_Clear_ED_Freedom.on_click = [this] { Command_Clear_ED_Freedom_Click(); };
  Command_OK.on_click = [this] { Command_OK_Click(); };
  Command_Cancel.on_click = [this] { Command_Cancel_Click(); };
}

void Form_Degree::Put(forms::Grid& grid, int row, int col, const std::string& text) {
  // Setting the current cell first means that after a Put, the grid's current cell is the cell
  // just written.
  grid.set_current(row, col);
  grid.set_alignment(row, col, forms::Alignment::Left);
  grid.set_text(row, col, text);
}

void Form_Degree::Write_Results_Cell(const std::string& text) {
  // Row 1, column 5 of the main window's Grid_Results holds the effective degrees of freedom.
  // Writing it also moves that grid's current cell there.
  forms::Grid& results = Main_Window(app()).Grid_Results;
  results.set_current(1, 5);
  results.set_alignment(1, 5, forms::Alignment::Left);
  results.set_text(1, 5, text);
}

core::Ws_Choice Form_Degree::Choice() const {
  // When neither Type A nor Type B is chosen, the result is Combined. Combined is also the choice
  // that the constructor sets.
  if (Option_EDF[0]->value()) return core::Ws_Choice::Type_A;
  if (Option_EDF[1]->value()) return core::Ws_Choice::Type_B;
  return core::Ws_Choice::Combined;
}

void Form_Degree::Form_Load() {
  forms::Application& a = app();
  Resize_Form(*this);
  Center_Form(*this);
  Grid_Type_A.set_text(0, 0, "TYPE A");
  Grid_Type_B.set_text(0, 0, "TYPE B");

  // Cell (2, 3) of the main results is shown in row 21, column 2 of Grid_Type_B. Its leading
  // number becomes Combined_Std_Uncert.
  const std::string combined = Main_Window(a).Grid_Results.text(2, 3);
  Put(Grid_Type_B, 21, 2, combined);
  Combined_Std_Uncert = core::Leading_Number(combined);

  for (int c = 1; c <= 5; ++c) {
    Grid_Type_A.set_text(0, c, kBudgetHeadings[c - 1]);
    Grid_Type_B.set_text(0, c, kBudgetHeadings[c - 1]);
  }
  Grid_Rel_Uncert.set_text(0, 1, "Rel. Uncert Percent");
  Grid_Rel_Uncert.set_text(0, 2, "Rel. Deg. of Freedom");

  // Column widths follow the screen, so the grids read alike on any display.
  const double w = a.desktop().screen_width();
  const double h = a.desktop().screen_height();
  auto twips = [](double v) { return static_cast<int>(std::lround(v)); };
  for (forms::Grid* g : {&Grid_Type_A, &Grid_Type_B}) {
    // Width is a fraction of the screen width. For a screen width of 12500, column 0 is 700 wide
    // and columns 1 to 5 are 2500 each.
    g->set_col_width(0, twips(w * 0.7 / 12.5));
    for (int c = 1; c <= 5; ++c) g->set_col_width(c, twips(w * 2.5 / 12.5));
  }
  Grid_Rel_Uncert.set_col_width(0, twips(w * 0.48 / 12.5));
  Grid_Rel_Uncert.set_col_width(1, twips(w * 1.7 / 12.5));
  Grid_Rel_Uncert.set_col_width(2, twips(w * 1.7 / 12.5));
  // Row height is a fortieth of the screen height, for example 300 for a screen height of 12000.
  Grid_Rel_Uncert.row_height = twips(h / 40);

  for (int r = 1; r <= core::kWs_Lines; ++r) {
    Grid_Type_A.set_text(r, 0, "A" + std::to_string(r));
    Grid_Type_B.set_text(r, 0, "B" + std::to_string(r));
    Grid_Rel_Uncert.set_text(r, 0, "B" + std::to_string(r));
  }
  // The budget is copied before the next loop because that loop reads the copied descriptions in
  // column 1.
  Copy_Budget_Lines();
  // Each Type B line with a description starts at a relative uncertainty of "0.0", the default
  // that Label12 describes. Lines with no description are left empty.
  for (int r = 1; r <= core::kWs_Lines; ++r)
    if (!Grid_Type_B.text(r, 1).empty()) Put(Grid_Rel_Uncert, r, 1, "0.0");

  // Items "1" to "100" take list indices 0 to 99, so index 32 selects "33".
  for (int i = 1; i <= 100; ++i) Text_Change_RU.add_item(std::to_string(i));
  Text_Change_RU.set_list_index(32);  // "33"

  // Pending events are handled before the pointer goes back to an arrow.
  a.do_events();
  a.set_pointer(forms::Pointer::Arrow);
}

void Form_Degree::Form_Resize() { Resize_Form(*this); }

void Form_Degree::Copy_Budget_Lines() {
  New_MainForm& main = Main_Window(app());
  // Each pair maps a local grid to the main window's grid of the same type. Every cell in rows 1
  // to kWs_Lines and columns 1 to 5 is overwritten, including empty ones, so Update replaces edits
  // made on this screen.
  for (auto [local, source] : {std::pair<forms::Grid*, forms::Grid*>{&Grid_Type_A, &main.Grid_Type_A},
                               std::pair<forms::Grid*, forms::Grid*>{&Grid_Type_B, &main.Grid_Type_B}})
    for (int r = 1; r <= core::kWs_Lines; ++r)
      for (int c = 1; c <= 5; ++c) Put(*local, r, c, source->text(r, kMainColumns[c - 1]));
}

void Form_Degree::CommandUpdate_Click() { Copy_Budget_Lines(); }

void Form_Degree::Command_OK_Click() {
  // The box's text is written unchecked, even when it is empty.
  Write_Results_Cell(Text_Computed_EDF.text());
  app().unload(*this);
}

void Form_Degree::Command_Cancel_Click() { app().unload(*this); }

void Form_Degree::Command_Clear_ED_Freedom_Click() {
  // The main window's cell shows "Not Computed" while the local box is emptied. The screen stays
  // open.
  Write_Results_Cell("Not Computed");
  Text_Computed_EDF.set_text("");
}

// The coverage-factor screen shows the effective degrees of freedom this
// screen has written, so it opens only once this one is gone.
void Form_Degree::Command_CF_Click() {
  forms::Application& a = app();
  New_MainForm& main = Main_Window(a);
  a.unload(*this);
  main.Show_Coverage_Screen();
}

void Form_Degree::Command_Remarks_Click() { Show_Remarks(app()); }

void Form_Degree::Command_Calculator_Click() {
  Start_Calculator_From_Its_Folder(app(), "Windows Calculator Path or File 'CALC.EXE' not found, check System File.");
}

void Form_Degree::Command_Help_Click() {
  Show_Help_Topic(app(), kHelpTitle);
  // After the help opens, focus returns to the computed degrees-of-freedom box.
  app().set_focus(Text_Computed_EDF);
}

void Form_Degree::Image_Help2_Click() { Show_Help_List(app()); }

}  // namespace quandor
