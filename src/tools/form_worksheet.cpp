/*
 * Builds and runs the pre-processing worksheet window. The constructor creates the named controls
 * and the indexed arrays (operation buttons and the seven variable columns), sets the design
 * state, and calls lay_out to place everything in frames at design coordinates and wire to attach
 * the handlers. Form_Load then fills the grid headings and column widths, the element lists, the
 * format list and the step list, and loads the scratch pad from the application state. The
 * handlers switch between the one- and two-element operation sets, rebuild the element lists from
 * designators or names, clear parts of the sheet after a confirmation, and move the pad between
 * normal and full-screen size. Current_Step, both element lists and app().state.Scratch_Pad_Text
 * are shared by several of these handlers.
 */
#include "tools/form_worksheet.h"

#include <cmath>

#include "app/new_mainform.h"
#include "budget/resize_forms.h"
#include "budget/shared_helpers.h"
#include "core/key_filter.h"
#include "core/line_text.h"
#include "entry/entry_sequence.h"
#include "help/form_help.h"
#include "help/show_help_topic.h"
#include "tools/form_percent.h"

namespace quandor {

namespace {
// The order here is the item order of Combo_Res; Form_Load adds the items in this order and
// selects index 0, "General".
constexpr const char* kFormats[] = {"General",
                                    "2 Decimal Places",
                                    "3 Decimal Places",
                                    "4 Decimal Places",
                                    "5 Decimal Places",
                                    "6 Decimal Places",
                                    "7 Decimal Places",
                                    "8 Decimal Places",
                                    "Scientific 2 Decimal Places",
                                    "Scientific 3 Decimal Places",
                                    "Scientific 4 Decimal Places"};
// Each mode shows its six buttons on the same three-by-two places.
constexpr int kTwoElementButtons[6] = {0, 1, 2, 3, 4, 8};
// Together with the table above, this splits the operation indexes into two sets of six. Position
// s in either table is the button's slot, drawn in column s % 3 and row s / 3. For example, button
// 8 is slot 5 of the two-element set (column 2, row 1), and button 9 is slot 3 of the one-element
// set (column 0, row 1).
constexpr int kOneElementButtons[6] = {5, 6, 7, 9, 10, 11};
// This is the first entry of the one-element set, so Option_1_Click selects it. kPlus plays the
// same role for the two-element set.
constexpr int kSquared = 5;
constexpr int kPlus = 0;

// Puts the control inside the container when one is given, then moves it. It returns the control
// so that callers can chain one more setting, such as max_length or font_bold.
template <class C>
C& at(forms::Control* container, C& control, int left, int top, int width, int height) {
  if (container) control.place_in(*container);
  control.move(left, top, width, height);
  return control;
}

// Places the control as the overload above does, then sets the caption.
template <class C>
C& at(forms::Control* container, C& control, int left, int top, int width, int height, const std::string& caption) {
  at(container, control, left, top, width, height).set_caption(caption);
  return control;
}

// For example, numbered("Text_V", 3, "_Name") gives "Text_V3_Name", and numbered("V", 7) gives
// "V7".
std::string numbered(const char* stem, int n, const char* tail = "") {
  return stem + std::to_string(n) + tail;
}
}  // namespace

// Grid_1 gets one heading row plus one row per step (kWs_Steps + 1 rows) and six columns, which
// matches the six widths and headings that Form_Load writes.
Form_Worksheet::Form_Worksheet(forms::Application& app)
    : forms::Form(app, "Form_Worksheet"),
      Frame_Operations(*this, "Frame_Operations"),
      Option_1(*this, "Option_1"),
      Option_2(*this, "Option_2"),
      Command_Readme(*this, "Command_Readme"),
      Frame_Ops(*this, "Frame_Ops"),
      Label_1(*this, "Label_1"),
      Combo_1(*this, "Combo_1"),
      Label_2(*this, "Label_2"),
      Combo_2(*this, "Combo_2"),
      Label_Remarks(*this, "Label_Remarks"),
      Text_1(*this, "Text_1"),
      Text_2(*this, "Text_2"),
      Text_3(*this, "Text_3"),
      Frame_Variables(*this, "Frame_Variables"),
      Label_Variables(*this, "Label_Variables"),
      Command_Update_Variables(*this, "Command_Update_Variables"),
      Option_Use_Designators(*this, "Option_Use_Designators"),
      Option_Use_Names(*this, "Option_Use_Names"),
      Label_Designator(*this, "Label_Designator"),
      Label_Name(*this, "Label_Name"),
      Label_Value(*this, "Label_Value"),
      Frame_Right(*this, "Frame_Right"),
      Frame_Compute(*this, "Frame_Compute"),
      Command_Compute(*this, "Command_Compute"),
      Label_Pad_Screen(*this, "Label_Pad_Screen"),
      Command_Clear_Pad(*this, "Command_Clear_Pad"),
      Command_Normal(*this, "Command_Normal"),
      Command_Full_Screen(*this, "Command_Full_Screen"),
      Frame_Worksheet(*this, "Frame_Worksheet"),
      Label_Format(*this, "Label_Format"),
      Combo_Res(*this, "Combo_Res"),
      Label_Step(*this, "Label_Step"),
      Combo_Step(*this, "Combo_Step"),
      Command_percent(*this, "Command_percent"),
      Command_Open(*this, "Command_Open"),
      Command_Save(*this, "Command_Save"),
      Command_ReRun(*this, "Command_ReRun"),
      Command_QuickPrint(*this, "Command_QuickPrint"),
      Command_Clip(*this, "Command_Clip"),
      Frame_Saved(*this, "Frame_Saved"),
      Label_Active_File(*this, "Label_Active_File"),
      Text_Uncert(*this, "Text_Uncert"),
      Command1(*this, "Command1"),
      Label_Worksheet_File(*this, "Label_Worksheet_File"),
      Text_Filename(*this, "Text_Filename"),
      Frame_Clear(*this, "Frame_Clear"),
      Command_Sheet(*this, "Command_Sheet"),
      Command_Variables(*this, "Command_Variables"),
      Command_Clear(*this, "Command_Clear"),
      Command_Delete(*this, "Command_Delete"),
      Check_Header(*this, "Check_Header"),
      Check_Steps(*this, "Check_Steps"),
      Check_Variables(*this, "Check_Variables"),
      Check_Clear(*this, "Check_Clear"),
      Image_Help2(*this, "Image_Help2"),
      Label_Grid_Note(*this, "Label_Grid_Note"),
      Grid_1(*this, "Grid_1", core::kWs_Steps + 1, 6),
      Text_Pad(*this, "Text_Pad"),
      Menu_Scratch_Pad(*this, "Menu_Scratch_Pad", "Scratch Pad"),
      Menu_Normal(*this, "Menu_Normal", "Normal Size", &Menu_Scratch_Pad),
      Menu_Separator(*this, "Menu_Separator", "-", &Menu_Scratch_Pad),
      Menu_Full_Screen(*this, "Menu_Full_Screen", "Full Screen", &Menu_Scratch_Pad) {
  // The operation buttons form one indexed control array: every button is named "Option_Ops" and
  // told apart by its index i.
  for (int i = 0; i < core::kWs_Operations; ++i)
    Option_Ops[static_cast<std::size_t>(i)] = std::make_unique<forms::OptionButton>(*this, "Option_Ops", i);
  // Names first, then values: Enter in a value box moves on to the next value.
  for (int n = 1; n <= core::kWs_Variables; ++n)
    Label_V[static_cast<std::size_t>(n - 1)] = std::make_unique<forms::Label>(*this, numbered("Label_V", n));
  for (int n = 1; n <= core::kWs_Variables; ++n)
    Text_V_Name[static_cast<std::size_t>(n - 1)] = std::make_unique<forms::TextBox>(*this, numbered("Text_V", n, "_Name"));
  for (int n = 1; n <= core::kWs_Variables; ++n)
    Text_V[static_cast<std::size_t>(n - 1)] = std::make_unique<forms::TextBox>(*this, numbered("Text_V", n));
  Menu_Scratch_Pad.set_children({&Menu_Normal, &Menu_Separator, &Menu_Full_Screen});
  set_caption("Pre-Processing Worksheet");
  min_button = false;
  max_button = false;
  start_maximized = true;
  back_color = forms::kLightGrey;
  // The window is sized to the design area plus the frame borders, so that the client area matches
  // the design size that lay_out assumes.
  move(0, 0, kDesignWidth + frame_width(), kDesignHeight + frame_height());
  lay_out();
  // The design state every opening starts from.
  Option_2.set_value(true);
  // This selects the first two-element operation, matching Option_2, which starts the window in
  // two-element mode.
  Option_Ops[kPlus]->set_value(true);
  Option_Use_Designators.set_value(true);
  Check_Header.set_value(1);
  Check_Steps.set_value(1);
  Check_Variables.set_value(1);
  // Enter in the element and value boxes is turned into a Tab, so this order also decides where
  // Enter moves the focus.
  Order_Tabs(*this, {&Option_1, &Option_2, &Command_Readme, &Combo_1, &Combo_2, &Text_1, &Text_2, &Text_3,
                     &Command_Update_Variables, &Option_Use_Designators, &Option_Use_Names});
  // Handlers are attached only after the design state above is set, so setting that state runs
  // none of them.
  wire();
}

void Form_Worksheet::lay_out() {
  Frame_Operations.move(120, 0, 7700, 3840);
  Frame_Operations.set_caption("Operations ");
  forms::Control* ops = &Frame_Operations;
  at(ops, Option_1, 120, 240, 2400, 255, "One Element Operations");
  at(ops, Option_2, 120, 480, 2400, 255, "Two Element Operations");
  at(ops, Command_Readme, 2640, 240, 1000, 375, "Read Me");
  at(ops, Frame_Ops, 120, 780, 3600, 1140, "Two Elements Operations");
  // Each operation's slot is found by scanning both tables. The two sets share the same six
  // places, and Show_Operation_Set keeps only one set visible at a time. For example, i = 8 gives
  // slot 5, so left = 120 + 1160 × 2 = 2440 and top = 300 + 400 × 1 = 700. An index that is in
  // neither table keeps slot 0.
  for (int i = 0; i < core::kWs_Operations; ++i) {
    int slot = 0;
    for (int s = 0; s < 6; ++s)
      if (kTwoElementButtons[s] == i || kOneElementButtons[s] == i) slot = s;
    at(&Frame_Ops, *Option_Ops[static_cast<std::size_t>(i)], 120 + 1160 * (slot % 3), 300 + 400 * (slot / 3), 1120,
       255, core::Ws_Op(i).caption);
  }
  at(ops, Label_1, 3840, 780, 1800, 255, "1st Element");
  at(ops, Combo_1, 3840, 1020, 1800, 315);
  at(ops, Label_2, 5760, 780, 1800, 255, "2nd Element");
  at(ops, Combo_2, 5760, 1020, 1800, 315);
  // Both element boxes accept typed numbers as well as list picks, and they keep their items
  // sorted.
  for (forms::ComboBox* box : {&Combo_1, &Combo_2}) {
    box->style = forms::ComboBox::Style::DropDownCombo;
    box->set_sorted(true);
  }
  at(ops, Label_Remarks, 3840, 1420, 3740, 255, "Remarks  (double click a line to erase it)");
  int top = 1660;
  // The three remark lines sit 300 apart at tops of 1660, 1960 and 2260, each limited to 80
  // characters.
  for (forms::TextBox* line : {&Text_1, &Text_2, &Text_3}) {
    at(ops, *line, 3840, top, 3740, 285).max_length = 80;
    top += 300;
  }

  at(ops, Frame_Variables, 120, 2580, 7460, 1200);
  forms::Control* vars = &Frame_Variables;
  at(vars, Label_Variables, 120, 140, 1000, 225, "Variables").font_bold = true;
  at(vars, Command_Update_Variables, 120, 380, 1500, 315, "Update Variables");
  at(vars, Option_Use_Designators, 120, 720, 1560, 225, "Use Designators");
  at(vars, Option_Use_Names, 120, 945, 1560, 225, "Use Names");
  at(vars, Label_Designator, 1700, 180, 850, 255, "Designator");
  at(vars, Label_Name, 1700, 480, 850, 255, "Name");
  at(vars, Label_Value, 1700, 810, 850, 255, "Value");
  // The variable columns are 690 apart, starting at 2600. V7 therefore starts at 2600 + 690 × 6 =
  // 6740 and ends at 7400, inside the frame's width of 7460.
  for (int n = 1; n <= core::kWs_Variables; ++n) {
    const auto i = static_cast<std::size_t>(n - 1);
    const int left = 2600 + 690 * (n - 1);
    at(vars, *Label_V[i], left, 180, 660, 255, numbered("V", n));
    at(vars, *Text_V_Name[i], left, 450, 660, 285).max_length = 8;
    at(vars, *Text_V[i], left, 780, 660, 285).max_length = 10;
  }

  Frame_Right.move(7880, 0, 3915, 6280);
  forms::Control* right = &Frame_Right;
  at(right, Frame_Compute, 120, 120, 3675, 900, "Compute");
  at(&Frame_Compute, Command_Compute, 120, 280, 1300, 500, "Compute");
  at(&Frame_Compute, Label_Pad_Screen, 1560, 220, 2000, 255, "Scratch Pad Screen");
  at(&Frame_Compute, Command_Clear_Pad, 1560, 480, 650, 330, "Clear");
  at(&Frame_Compute, Command_Normal, 2250, 480, 650, 330, "Normal");
  at(&Frame_Compute, Command_Full_Screen, 2940, 480, 650, 330, "Full");

  at(right, Frame_Worksheet, 120, 1060, 3675, 2030, "Worksheet");
  forms::Control* sheet = &Frame_Worksheet;
  at(sheet, Label_Format, 120, 200, 2160, 255, "Format");
  at(sheet, Combo_Res, 120, 420, 2160, 315);
  at(sheet, Label_Step, 2400, 200, 1140, 255, "Step #");
  at(sheet, Combo_Step, 2400, 420, 1140, 315);
  at(sheet, Command_percent, 120, 800, 1650, 330, "% and dB Calculator");
  at(sheet, Command_ReRun, 1890, 800, 1650, 330, "Re-Run Calculations");
  at(sheet, Command_Open, 120, 1190, 1650, 330, "Open");
  at(sheet, Command_Save, 1890, 1190, 1650, 330, "Save");
  at(sheet, Command_QuickPrint, 120, 1580, 1650, 330, "Quick Print");
  at(sheet, Command_Clip, 1890, 1580, 1650, 330, "Copy to Scratch Pad");

  at(right, Frame_Saved, 120, 3130, 3675, 900, "Saved Files");
  at(&Frame_Saved, Label_Active_File, 120, 220, 900, 255, "Qorvel3");
  at(&Frame_Saved, Text_Uncert, 1080, 200, 1500, 285);
  at(&Frame_Saved, Command1, 2640, 180, 900, 330, "Refresh");
  at(&Frame_Saved, Label_Worksheet_File, 120, 560, 900, 255, "WorkSheet");
  at(&Frame_Saved, Text_Filename, 1080, 540, 2460, 285);
  // These two are labels drawn as white bordered boxes, so they show text but cannot be typed
  // into.
  for (forms::Label* box : {&Text_Uncert, &Text_Filename}) {
    box->border = true;
    box->set_back_color(forms::kWhite);
  }

  at(right, Frame_Clear, 120, 4070, 3675, 660, "Clear Functions");
  at(&Frame_Clear, Command_Sheet, 120, 240, 800, 330, "Steps");
  at(&Frame_Clear, Command_Variables, 960, 240, 900, 330, "Variables");
  at(&Frame_Clear, Command_Clear, 1900, 240, 700, 330, "All");
  at(&Frame_Clear, Command_Delete, 2640, 240, 900, 330, "Last Step");

  at(right, Check_Header, 120, 4790, 3200, 240, "Copy Worksheet Info with Worksheet");
  at(right, Check_Steps, 120, 5030, 3200, 240, "Copy Step Numbers with Worksheet");
  at(right, Check_Variables, 120, 5270, 3200, 240, "Copy Variables with Worksheet");
  at(right, Check_Clear, 120, 5510, 3200, 240, "Clear Elements Entries after Computing");
  at(right, Image_Help2, 3360, 4800, 360, 360);
  Image_Help2.set_picture("help_topics");
  Image_Help2.tool_tip = "Help Topics";
  at(right, Label_Grid_Note, 120, 5820, 3600, 255, "Double Click a Grid Row to Edit it").font_underline = true;

  Grid_1.move(120, 3840, 7695, 2480);
  // Only the heading row is fixed: the step labels are cells like the rest of their row.
  Grid_1.fixed_cols = 0;
  Text_Pad.move(120, 6400, 11610, 1575);
  // Fixed pitch, so the column-aligned blocks other screens put in front keep their columns.
  Text_Pad.font_name = "Courier New";
  // The pad shows the scratch pad and takes no typing: this window has no
  // step that keeps an edit of it (the remarks window's pad box has its
  // "Save Changes"), and "Copy to Scratch Pad" rewrites the box from the
  // scratch pad, so a typed text would be thrown away without a word.
  Text_Pad.locked = true;
}

void Form_Worksheet::wire() {
  Option_1.on_click = [this] { Option_1_Click(); };
  Option_2.on_click = [this] { Option_2_Click(); };
  Option_Use_Designators.on_click = [this] { Option_Use_Designators_Click(); };
  Option_Use_Names.on_click = [this] { Option_Use_Names_Click(); };
  Command_Update_Variables.on_click = [this] { Command_Update_Variables_Click(); };
  Command_Compute.on_click = [this] { Command_Compute_Click(); };
  Command_ReRun.on_click = [this] { Command_ReRun_Click(); };
  Command_Delete.on_click = [this] { Command_Delete_Click(); };
  Grid_1.on_dbl_click = [this] { Grid_1_DblClick(); };
  Command_Save.on_click = [this] { Command_Save_Click(); };
  Command_Open.on_click = [this] { Command_Open_Click(); };
  Command_QuickPrint.on_click = [this] { Command_QuickPrint_Click(); };
  Command_Clip.on_click = [this] { Command_Clip_Click(); };
  Command_Clear.on_click = [this] { Command_Clear_Click(); };
  Command_Sheet.on_click = [this] { Command_Sheet_Click(); };
  Command_Variables.on_click = [this] { Command_Variables_Click(); };
  Command_Clear_Pad.on_click = [this] { Command_Clear_Pad_Click(); };
  Command_Full_Screen.on_click = [this] { Command_Full_Screen_Click(); };
  // The menu items and the matching buttons share one handler each, so both routes resize the pad
  // in the same way.
  Menu_Full_Screen.on_click = [this] { Command_Full_Screen_Click(); };
  Command_Normal.on_click = [this] { Command_Normal_Click(); };
  Menu_Normal.on_click = [this] { Command_Normal_Click(); };
  Command1.on_click = [this] { Command1_Click(); };
  Command_Readme.on_click = [this] { Command_Readme_Click(); };
  Image_Help2.on_click = [this] { Image_Help2_Click(); };
  Command_percent.on_click = [this] { Show_Percent_Calculator(app()); };
  // Both element boxes pass their keys through Element_KeyPress, which may empty the box that
  // received the key.
  Wire_Numeric_Box(Combo_1, core::Key_Filter::Plain, [this](int& key) { Element_KeyPress(Combo_1, key); });
  Wire_Numeric_Box(Combo_2, core::Key_Filter::Plain, [this](int& key) { Element_KeyPress(Combo_2, key); });
  for (forms::TextBox* line : {&Text_1, &Text_2, &Text_3}) {
    line->on_key_press = [this](int& key) { Remark_KeyPress(key); };
    line->key_rule_passes = Passes_All_But_Enter;
    // Double-clicking a remark line erases it, as the caption of Label_Remarks tells the user.
    line->on_dbl_click = [line] { line->set_text(""); };
  }
  // The lambdas hold raw pointers to boxes owned by the form's unique_ptr arrays, so the pointers
  // stay valid for as long as the form exists.
  for (std::size_t i = 0; i < Text_V.size(); ++i) {
    forms::TextBox* value = Text_V[i].get();
    forms::TextBox* name = Text_V_Name[i].get();
    Wire_Numeric_Box(*value, core::Key_Filter::Plain, [this, value](int& key) { Value_KeyPress(*value, key); });
    value->on_dbl_click = [value] { value->set_text(""); };
    name->on_dbl_click = [name] { name->set_text(""); };
  }
}

void Form_Worksheet::Form_Load() {
  forms::Application& a = app();
  Resize_Form(*this);
  Center_Form(*this);
  New_MainForm* main = a.find<New_MainForm>();
  // Shows the caption of the main form's header label 17, or an empty text when no main form is
  // found.
  Text_Uncert.set_caption(main ? main->Label_Header(17).caption() : std::string());
  // The step columns share the screen's width, so the grid is filled at any screen size.
  const double screen = a.desktop().screen_width();
  // The six widths together take about 0.639 of the screen width. For example, on a screen 1920
  // wide, column 0 is 1920 × 0.53 / 12 ≈ 84.8, rounded to 85; columns 1, 3 and 5 are 297.6,
  // rounded to 298; column 2 is 211.2, rounded to 211; and column 4 (the "=" column) is 38.4,
  // rounded to 38.
  const double widths[6] = {screen * 0.53 / 12, screen * 3.1 / 20, screen * 2.2 / 20,
                            screen * 3.1 / 20,  screen * 0.4 / 20, screen * 3.1 / 20};
  for (int c = 0; c < 6; ++c) {
    Grid_1.set_col_width(c, static_cast<int>(std::lround(widths[c])));
    Grid_1.set_text(0, c, core::Ws_Headings()[static_cast<std::size_t>(c)]);
  }
  Add_Designators();
  Show_Operation_Set(true);
  Put_Equals();
  for (const char* format : kFormats) Combo_Res.add_item(format);
  Combo_Res.set_list_index(0);
  // The next computation becomes step 1, and the step list holds only "Step 1".
  Current_Step = 1;
  Fill_Step_List(1);
  Text_Pad.set_text("");
  // The pad box is loaded from the application's scratch-pad text, with its blanks trimmed by
  // core::trim_blanks.
  Text_Pad.set_text(core::trim_blanks(a.state.Scratch_Pad_Text));
}

void Form_Worksheet::Form_Resize() { Resize_Form(*this); }

void Form_Worksheet::Focus_First_Element() {
  // Frame_Operations is hidden in full-screen pad mode, and in that mode the focus is left where
  // it is.
  if (Frame_Operations.visible()) app().set_focus(Combo_1);
}

void Form_Worksheet::Put(int row, int col, const std::string& text) {
  Grid_1.set_alignment(row, col, forms::Alignment::Left);
  Grid_1.set_text(row, col, text);
}

void Form_Worksheet::Put_Equals() {
  // Column 4 holds "=" on every step row, empty rows included. The clears that wipe the grid call
  // this again to restore it.
  for (int r = 1; r <= core::kWs_Steps; ++r) Put(r, 4, "=");
}

void Form_Worksheet::Fill_Step_List(int last) {
  Combo_Step.clear();
  for (int n = 1; n <= last; ++n) Combo_Step.add_item("Step " + std::to_string(n));
  // Selects the last item added. For example, last = 3 lists Steps 1 to 3 with "Step 3" selected.
  Combo_Step.set_list_index(Combo_Step.list_count() - 1);
}

void Form_Worksheet::Add_Designators() {
  for (int n = 1; n <= core::kWs_Variables; ++n) {
    Combo_1.add_item(numbered("V", n));
    Combo_2.add_item(numbered("V", n));
  }
}

// Walks from the last position down, selecting each position in both lists
// as it goes, so the boxes end up showing list items.
void Form_Worksheet::Remove_List_Items(bool step_items) {
  // The loop is bounded by Combo_1's count, and Combo_2 skips any index beyond its own count.
  // Walking downward means that removing item i never shifts an index that is still to be visited.
  // With step_items true, the items that core::Ws_Is_Step_Item accepts are removed; with false,
  // all the others are removed.
  for (int i = Combo_1.list_count() - 1; i >= 0; --i) {
    for (forms::ComboBox* box : {&Combo_1, &Combo_2}) {
      if (i >= box->list_count()) continue;
      box->set_list_index(i);
      if (core::Ws_Is_Step_Item(box->list(i)) == step_items) box->remove_item(i);
    }
  }
}

void Form_Worksheet::Show_Operation_Set(bool two_elements) {
  for (int s = 0; s < 6; ++s) {
    // One set is shown and the other hidden, slot by slot.
    Option_Ops[static_cast<std::size_t>(kTwoElementButtons[s])]->set_visible(two_elements);
    Option_Ops[static_cast<std::size_t>(kOneElementButtons[s])]->set_visible(!two_elements);
  }
}

int Form_Worksheet::Selected_Operation() const {
  // Returns the first checked button's index, or -1 when none is checked.
  for (int i = 0; i < core::kWs_Operations; ++i)
    if (Option_Ops[static_cast<std::size_t>(i)]->value()) return i;
  return -1;
}

void Form_Worksheet::Select_Operation(int index) {
  // Indexes outside 0 to kWs_Operations - 1 are ignored.
  if (index >= 0 && index < core::kWs_Operations) Option_Ops[static_cast<std::size_t>(index)]->set_value(true);
}

void Form_Worksheet::Option_1_Click() {
  Show_Operation_Set(false);
  Label_2.set_visible(false);
  Combo_2.set_visible(false);
  // Without this call, the checked operation could stay a two-element button that is now hidden.
  Select_Operation(kSquared);
  Focus_First_Element();
  Frame_Ops.set_caption("One Element Operations");
}

void Form_Worksheet::Option_2_Click() {
  Show_Operation_Set(true);
  Label_2.set_visible(true);
  Combo_2.set_visible(true);
  Select_Operation(kPlus);
  Focus_First_Element();
  Frame_Ops.set_caption("Two Element Operations");
}

void Form_Worksheet::Option_Use_Designators_Click() {
  // Only the non-step items are replaced, so results of earlier steps stay selectable.
  Remove_List_Items(false);
  Add_Designators();
  Combo_1.set_list_index(0);
  Combo_2.set_list_index(0);
  Focus_First_Element();
}

void Form_Worksheet::Option_Use_Names_Click() {
  forms::Application& a = app();
  Remove_List_Items(false);
  bool any = false;
  // Every non-empty name box adds its text to both lists. If there is none, the user is told and
  // the designators V1 to V7 are restored instead.
  for (forms::ComboBox* box : {&Combo_1, &Combo_2})
    for (const auto& name : Text_V_Name)
      if (!name->text().empty()) {
        box->add_item(name->text());
        any = true;
      }
  if (!any) {
    a.beep();
    a.message("No variable names detected, default designators used.");
    Add_Designators();
  }
  Combo_1.set_list_index(0);
  Combo_2.set_list_index(0);
  Focus_First_Element();
}

void Form_Worksheet::Command_Update_Variables_Click() {
  // Re-applies whichever list mode is currently chosen, so edited names or designators reach the
  // element lists.
  if (Option_Use_Names.value())
    Option_Use_Names_Click();
  else
    Option_Use_Designators_Click();
}

// Clears everything after a confirmation. Both lists are emptied wholesale, step items included,
// and then refilled with only the designators, with the step count back at 1.
void Form_Worksheet::Command_Clear_Click() {
  forms::Application& a = app();
  a.beep();
  if (!a.ask("Clear Worksheet All ?")) return;
  for (int r = 1; r <= core::kWs_Steps; ++r)
    for (int c = 0; c < 6; ++c) Grid_1.set_text(r, c, "");
  for (std::size_t i = 0; i < Text_V.size(); ++i) {
    Text_V[i]->set_text("");
    Text_V_Name[i]->set_text("");
  }
  Combo_1.clear();
  Combo_2.clear();
  Fill_Step_List(1);
  for (forms::TextBox* line : {&Text_1, &Text_2, &Text_3}) line->set_text("");
  Add_Designators();
  Put_Equals();
  Current_Step = 1;
  Focus_First_Element();
}

// Clears only the steps. The grid is wiped, the "=" column is restored, and the step items are
// removed from both lists, while the variables and the remark lines are kept.
void Form_Worksheet::Command_Sheet_Click() {
  forms::Application& a = app();
  a.beep();
  if (!a.ask("Clear Worksheet Contents ?")) return;
  for (int r = 1; r <= core::kWs_Steps; ++r)
    for (int c = 0; c < 6; ++c) Grid_1.set_text(r, c, "");
  Fill_Step_List(1);
  Put_Equals();
  Remove_List_Items(true);
  Current_Step = 1;
  Focus_First_Element();
}

// After a confirmation, empties the variables and returns the lists to designators while keeping
// the step items.
void Form_Worksheet::Command_Variables_Click() {
  forms::Application& a = app();
  a.beep();
  if (!a.ask("Clear Variables ?")) return;
  for (std::size_t i = 0; i < Text_V.size(); ++i) {
    Text_V[i]->set_text("");
    Text_V_Name[i]->set_text("");
  }
  Option_Use_Designators.set_value(true);
  Remove_List_Items(false);
  Add_Designators();
  Focus_First_Element();
}

void Form_Worksheet::Command_Clear_Pad_Click() {
  forms::Application& a = app();
  a.beep();
  if (!a.ask("Clear Scratch Pad Contents ?")) return;
  // Clears both the stored scratch-pad text and the box, so that a later reload does not bring the
  // old text back.
  a.state.Scratch_Pad_Text.clear();
  Text_Pad.set_text("");
  Focus_First_Element();
}

void Form_Worksheet::Command_Full_Screen_Click() {
  // The pad moves to the top, with a height of three quarters of its width. At the design width of
  // 11610, the height is 8707.5, rounded to 8708.
  Text_Pad.move(Text_Pad.left(), 0, Text_Pad.width(), static_cast<int>(std::lround(0.75 * Text_Pad.width())));
  for (forms::Control* c : std::initializer_list<forms::Control*>{&Text_1, &Text_2, &Text_3, &Frame_Operations,
                                                                  &Frame_Right, &Frame_Variables})
    c->set_visible(false);
  app().set_focus(Text_Pad);
}

void Form_Worksheet::Command_Normal_Click() {
  // At design size, the top is 1.02 × 6280 = 6405.6, rounded to 6406, and the height is 0.155 ×
  // 11610 = 1799.55, rounded to 1800.
  Text_Pad.move(Text_Pad.left(), static_cast<int>(std::lround(1.02 * Frame_Right.height())), Text_Pad.width(),
                static_cast<int>(std::lround(0.155 * Text_Pad.width())));
  for (forms::Control* c : std::initializer_list<forms::Control*>{&Text_1, &Text_2, &Text_3, &Frame_Operations,
                                                                  &Frame_Right, &Frame_Variables})
    c->set_visible(true);
  forms::Application& a = app();
  a.set_focus(Text_Pad);
  // Caret to the far end and back, so the pad shows its beginning.
  const int end = static_cast<int>(Text_Pad.text().size());
  // The caret position is capped at 5000. do_events lets the box scroll to the caret before the
  // caret returns to 0.
  Text_Pad.set_selection(end < 5000 ? end : 5000, 0);
  a.do_events();
  Text_Pad.set_selection(0, 0);
}

void Form_Worksheet::Command1_Click() {
  // Re-reads header label 17; nothing changes when no main form is found.
  if (New_MainForm* main = app().find<New_MainForm>()) Text_Uncert.set_caption(main->Label_Header(17).caption());
  Focus_First_Element();
}

void Form_Worksheet::Command_Readme_Click() { Show_Help_Topic(app(), kReadMeTopic); }

void Form_Worksheet::Image_Help2_Click() { Show_Help_List(app()); }

void Form_Worksheet::Element_KeyPress(forms::ComboBox& box, int& key_ascii) {
  forms::Application& a = app();
  // Accepted keys pass through unchanged. Enter is swallowed and becomes a Tab. A refused key is
  // swallowed, reported, and empties the box.
  switch (core::numeric_key_verdict(key_ascii, core::Key_Filter::Plain)) {
    case core::Key_Verdict::Accept:
      return;
    case core::Key_Verdict::Enter:
      key_ascii = 0;
      a.send_tab();
      return;
    case core::Key_Verdict::Refuse:
      break;
  }
  a.beep();
  a.message(core::refused_key_message(key_ascii));
  key_ascii = 0;
  box.set_text("");
}

// V7 takes the same filter as the other six: a letter typed there would
// otherwise read as 0 in every step that uses it.
void Form_Worksheet::Value_KeyPress(forms::TextBox& box, int& key_ascii) {
  // The filter's result replaces the key, and its callback sends a Tab.
  key_ascii = Numeric_Key_Filter(box, key_ascii, core::Key_Filter::Plain, "", [this] { app().send_tab(); });
}

void Form_Worksheet::Remark_KeyPress(int& key_ascii) {
  // Only Enter is handled: it is swallowed and becomes a Tab, moving the focus on from the remark
  // line.
  if (key_ascii != forms::keys::kEnter) return;
  key_ascii = 0;
  app().send_tab();
}

// Loads the form, which runs its constructor and then Form_Load, and shows it modally.
void Show_Worksheet(forms::Application& app) { app.show_modal(app.load<Form_Worksheet>()); }

}  // namespace quandor
