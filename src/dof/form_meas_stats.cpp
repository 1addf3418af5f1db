/*
 * Builds and runs the sample-statistics screen, apart from Compute and the copy, print and file
 * commands. The constructor creates the 50 reading labels and boxes before anything else, because
 * lay_out and wire reach every one of them; it then sizes the window, places the controls, sets
 * the starting options, fixes the tab order and connects the events. Form_Load fills the format
 * list and resizes and centres the screen. Readings gathers the box texts, and the clearing
 * methods share Clear_Results so that Clear All and Clear Stats empty the results the same way.
 */
#include "dof/form_meas_stats.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "budget/resize_forms.h"
#include "budget/shared_helpers.h"
#include "entry/entry_sequence.h"
#include "help/form_help.h"
#include "tools/form_remarks.h"

namespace quandor {

namespace {
// The position in this list is the index that Format_Trash passes on, so reordering the entries
// changes what each choice formats.
constexpr const char* kFormats[11] = {"General",     "2 Decimals",  "3 Decimals",  "4 Decimals",
                                      "5 Decimals",  "6 Decimals",  "7 Decimals",  "8 Decimals",
                                      "Scientific 2 Decimals", "Scientific 3 Decimals", "Scientific 4 Decimals"};
constexpr int kRowsPerFrame = 25;
constexpr int kRowPitch = 260;

// Gives a result label a border and a white background, so that it looks like an entry box.
void white_box(forms::Label& l) {
  l.border = true;
  l.set_back_color(forms::kWhite);
}
}  // namespace

Form_Meas_Stats::Form_Meas_Stats(forms::Application& app)
    : forms::Form(app, "Form_Meas_Stats"),
      Frame_Meas_1(*this, "Frame_Meas_1"),
      Frame_Meas_2(*this, "Frame_Meas_2"),
      Frame_Stats(*this, "Frame_Stats"),
      Label_Format(*this, "Label_Format"),
      Combo_Format(*this, "Combo_Format"),
      Label_N(*this, "Label_N"),
      Text_N(*this, "Text_N"),
      Label_Min(*this, "Label_Min"),
      Text_Min(*this, "Text_Min"),
      Label_Max(*this, "Label_Max"),
      Text_Max(*this, "Text_Max"),
      Label_Mean(*this, "Label_Mean"),
      Text_Mean(*this, "Text_Mean"),
      Label_StdDev(*this, "Label_StdDev"),
      text_StdDev(*this, "text_StdDev"),
      Label_Var(*this, "Label_Var"),
      Text_Var(*this, "Text_Var"),
      Label_Coeff(*this, "Label_Coeff"),
      Text_Coeff(*this, "Text_Coeff"),
      Frame_Std_Error(*this, "Frame_Std_Error"),
      Label_Std_Error(*this, "Label_Std_Error"),
      Text_Std_Error(*this, "Text_Std_Error"),
      Option_Default_N(*this, "Option_Default_N"),
      Option_Entered_N(*this, "Option_Entered_N"),
      Label_N_Value(*this, "Label_N_Value"),
      Text_N_Value(*this, "Text_N_Value"),
      Frame_Copy(*this, "Frame_Copy"),
      Check_Stats(*this, "Check_Stats"),
      Check_Meas(*this, "Check_Meas"),
      Check_Meas_Without(*this, "Check_Meas_Without"),
      Command_Copy(*this, "Command_Copy"),
      Frame_Files(*this, "Frame_Files"),
      Command_Open(*this, "Command_Open"),
      Command_Save(*this, "Command_Save"),
      Frame_Clear(*this, "Frame_Clear"),
      Command_Clear(*this, "Command_Clear"),
      Command_Reset(*this, "Command_Reset"),
      Frame_Info(*this, "Frame_Info"),
      Command_Remarks(*this, "Command_Remarks"),
      Command_Print(*this, "Command_Print"),
      Command_Help(*this, "Command_Help"),
      Image_Help2(*this, "Image_Help2"),
      Frame_Compute(*this, "Frame_Compute"),
      Command_Compute(*this, "Command_Compute"),
      Label_Note(*this, "Label_Note") {
  // Built in the constructor body because the arrays hold pointers; lay_out and wire dereference
  // every entry, so this loop must come first.
  for (int i = 0; i < core::kMeas_Boxes; ++i) {
    const auto at = static_cast<std::size_t>(i);
    // The index makes each control one member of a numbered array that shares its name.
    Label_Meas[at] = std::make_unique<forms::Label>(*this, "Label_Meas", i);
    Text_Meas[at] = std::make_unique<forms::TextBox>(*this, "Text_Meas", i);
  }
  set_caption("Sample Statistics");
  min_button = false;
  max_button = false;
  back_color = forms::kLightGrey;
  // The design size plus the window's frame, so the client area matches the design size.
  move(0, 0, kDesignWidth + frame_width(), kDesignHeight + frame_height());
  lay_out();
  // The state every opening starts from.
  Combo_Format.style = forms::ComboBox::Style::DropDownCombo;
  Option_Default_N.set_value(true);
  Check_Stats.set_value(1);
  Check_Meas.set_value(1);
  // Esc shows the Read Me text.
  Command_Help.is_cancel = true;

  // Tab order: the reading boxes in index order, then the listed controls, then every other
  // control in the order controls() gives them.
  std::vector<forms::Control*> order;
  for (const auto& box : Text_Meas) order.push_back(box.get());
  for (forms::Control* c : std::initializer_list<forms::Control*>{
           &Combo_Format, &Option_Default_N, &Option_Entered_N, &Text_N_Value, &Check_Stats, &Check_Meas,
           &Check_Meas_Without, &Command_Copy, &Command_Open, &Command_Save, &Command_Clear, &Command_Reset,
           &Command_Remarks, &Command_Print, &Command_Help, &Command_Compute})
    order.push_back(c);
  int next = 0;
  for (forms::Control* c : order) c->tab_index = next++;
  // A linear search per control, which is enough for a screen of this size.
  for (forms::Control* c : controls())
    if (std::find(order.begin(), order.end(), c) == order.end()) c->tab_index = next++;
  wire();
}

void Form_Meas_Stats::lay_out() {
  Place(Frame_Meas_1, nullptr, 0, 0, 2655, 6855, "Measurement Data");
  Place(Frame_Meas_2, nullptr, 2640, 0, 2535, 6855, "");
  for (int i = 0; i < core::kMeas_Boxes; ++i) {
    const auto at = static_cast<std::size_t>(i);
    // Boxes 0 to 24 go in the first frame and the rest in the second, so the row within a frame
    // restarts at 25.
    forms::Frame& frame = i < kRowsPerFrame ? Frame_Meas_1 : Frame_Meas_2;
    // For example, i = 30 lands in the second frame at 240 + 5 × 260 = 1540; i = 24 at 6480 ends
    // at 6735, inside the frame's 6855.
    const int top = 240 + (i % kRowsPerFrame) * kRowPitch;
    Place(*Label_Meas[at], &frame, 120, top + 20, 375, 240, std::to_string(i + 1));
    Label_Meas[at]->alignment = forms::Alignment::Right;
    // The box starts at 540 and stops 120 short of the frame's right edge: 2655 − 660 = 1995 in
    // the first frame, 1875 in the second.
    Place(*Text_Meas[at], &frame, 540, top, frame.width() - 660, 255);
  }

  Place(Frame_Stats, nullptr, 5180, 0, 2535, 4815, "Statistics");
  Place(Label_Format, &Frame_Stats, 120, 240, 2295, 240, "Format");
  Place(Combo_Format, &Frame_Stats, 120, 480, 2295, 315);
  // Each pair is a caption and the result shown under it; row i sits 560 lower than row i − 1, so
  // the seventh value box ends at 4440 + 285 = 4725 inside the 4815-high frame.
  const std::pair<forms::Label*, forms::Label*> results[7] = {
      {&Label_N, &Text_N},           {&Label_Min, &Text_Min}, {&Label_Max, &Text_Max}, {&Label_Mean, &Text_Mean},
      {&Label_StdDev, &text_StdDev}, {&Label_Var, &Text_Var}, {&Label_Coeff, &Text_Coeff}};
  const char* captions[7] = {"n (Number of Samples)", "Min", "Max", "Mean", "Sample Std Deviation @ n-1",
                             "Sample Variance @ n-1", "Coefficient of Variation %"};
  for (int i = 0; i < 7; ++i) {
    Place(*results[i].first, &Frame_Stats, 120, 840 + 560 * i, 2295, 240, captions[i]);
    white_box(Place(*results[i].second, &Frame_Stats, 120, 1080 + 560 * i, 2295, 285, ""));
  }

  Place(Frame_Std_Error, nullptr, 5180, 4800, 2535, 1695, "");
  Place(Label_Std_Error, &Frame_Std_Error, 120, 120, 2295, 240, "Standard Error of the Mean");
  white_box(Place(Text_Std_Error, &Frame_Std_Error, 120, 360, 2295, 285, ""));
  // As wide as the option below it: wider, it would lie over the "N" label at its right.
  Place(Option_Default_N, &Frame_Std_Error, 120, 720, 1455, 255, "Use Default N");
  // Placed at 900, between the two options, so it reads as the default N's label.
  Place(Label_N_Value, &Frame_Std_Error, 1620, 900, 795, 240, "N");
  Place(Option_Entered_N, &Frame_Std_Error, 120, 1170, 1455, 255, "Use Entered N of ");
  Place(Text_N_Value, &Frame_Std_Error, 1620, 1140, 795, 315);

  Place(Frame_Copy, nullptr, 7800, 0, 2295, 1695, "Copy Options");
  Place(Check_Stats, &Frame_Copy, 120, 240, 2055, 255, "Statistics");
  Place(Check_Meas, &Frame_Copy, 120, 540, 2055, 255, "Meas. Data w/ Line #");
  Place(Check_Meas_Without, &Frame_Copy, 120, 840, 2055, 255, "Meas. Data w/o Line #");
  Place(Command_Copy, &Frame_Copy, 120, 1200, 2055, 375, "Copy to Scratch Pad");

  Place(Frame_Files, nullptr, 7800, 1680, 2295, 735, "Files");
  Place(Command_Open, &Frame_Files, 120, 240, 975, 375, "Open ");
  Place(Command_Save, &Frame_Files, 1200, 240, 975, 375, "Save");

  Place(Frame_Clear, nullptr, 7800, 2520, 2295, 735, "Clear");
  Place(Command_Clear, &Frame_Clear, 120, 240, 975, 375, "Clear All");
  Place(Command_Reset, &Frame_Clear, 1200, 240, 975, 375, "Clear Stats");

  Place(Frame_Info, nullptr, 7800, 3360, 2295, 1095, "Info");
  Place(Command_Remarks, &Frame_Info, 120, 240, 975, 375, "Remarks");
  Place(Command_Print, &Frame_Info, 1200, 240, 975, 375, "Quick Print");
  Place(Command_Help, &Frame_Info, 120, 660, 975, 375, "Read Me");
  Place(Image_Help2, &Frame_Info, 1500, 660, 360, 360);
  Image_Help2.set_picture("help_topics");
  Image_Help2.tool_tip = "Help Topics";

  Place(Frame_Compute, nullptr, 8040, 4800, 1815, 1215, "");
  Place(Command_Compute, &Frame_Compute, 120, 240, 1575, 735, "Compute");

  Place(Label_Note, nullptr, 5400, 6600, 4695, 255, "Click a Statistic to copy it to Windows Clipboard");
}

void Form_Meas_Stats::wire() {
  // Typed keys are filtered; a pasted text goes in as it stands, as a line of
  // a reading list does (a word counts as the reading 0), unless it holds a
  // line break or a tab, spreadsheet cells copied together, which would make
  // one reading of two.
  for (int i = 0; i < core::kMeas_Boxes; ++i) {
    forms::TextBox& box = *Text_Meas[static_cast<std::size_t>(i)];
    // i is captured by value, so each box passes its own index.
    box.on_dbl_click = [this, i] { Text_Meas_DblClick(i); };
    Wire_Numeric_Box(box, One_Cell_As_It_Stands, [this, i](int& key) { Text_Meas_KeyPress(i, key); });
  }
  Wire_Numeric_Box(Text_N_Value, One_Cell_As_It_Stands, [this](int& key) { Text_N_Value_KeyPress(key); });
  // Only these five results copy on a click; n, the coefficient of variation and the standard
  // error take no click.
  for (forms::Label* result : {&Text_Min, &Text_Max, &Text_Mean, &text_StdDev, &Text_Var})
    result->on_click = [this, result] { Statistic_Click(*result); };
  Check_Meas.on_click = [this] { Check_Meas_Click(); };
  Check_Meas_Without.on_click = [this] { Check_Meas_Without_Click(); };
  Command_Compute.on_click = [this] { Command_Compute_Click(); };
  Command_Clear.on_click = [this] { Command_Clear_Click(); };
  Command_Reset.on_click = [this] { Command_Reset_Click(); };
  Command_Copy.on_click = [this] { Command_Copy_Click(); };
  Command_Print.on_click = [this] { Command_Print_Click(); };
  Command_Save.on_click = [this] { Command_Save_Click(); };
  Command_Open.on_click = [this] { Command_Open_Click(); };
  Command_Help.on_click = [this] { Command_Help_Click(); };
  Image_Help2.on_click = [this] { Image_Help2_Click(); };
  Command_Remarks.on_click = [this] { Command_Remarks_Click(); };
}

void Form_Meas_Stats::Form_Load() {
  Resize_Form(*this);
  Center_Form(*this);
  // Kept on the form so that later file dialogs ask before overwriting.
  CommonDialog1.overwrite_prompt = true;
  for (const char* item : kFormats) Combo_Format.add_item(item);
  // Index 0 is "General", the format that Compute uses until another one is chosen.
  Combo_Format.set_list_index(0);
}

void Form_Meas_Stats::Form_Resize() { Resize_Form(*this); }

core::Meas_Readings Form_Meas_Stats::Readings() const {
  core::Meas_Readings readings;
  // Entry i of the list is box i, so reading 1 comes from box 0.
  for (std::size_t i = 0; i < readings.size(); ++i) readings[i] = Text_Meas[i]->text();
  return readings;
}

// ---- clearing ----

void Form_Meas_Stats::Clear_Five_Results() {
  // Leaves n, the coefficient, the standard error and the N box alone.
  for (forms::Label* result : {&Text_Mean, &Text_Min, &Text_Max, &text_StdDev, &Text_Var}) result->set_caption("");
}

void Form_Meas_Stats::Clear_Results() {
  Clear_Five_Results();
  Text_N.set_caption("");
  Text_Std_Error.set_caption("");
  Text_N_Value.set_text("");
  Text_Coeff.set_caption("");
  // Back to the default N, so the next Compute copies its n into the N box again.
  Option_Default_N.set_value(true);
}

void Form_Meas_Stats::Command_Clear_Click() {
  forms::Application& a = app();
  a.beep();
  // Answering no leaves both the readings and the results as they were.
  if (!a.ask("Clear All ?")) return;
  for (auto& box : Text_Meas) box->set_text("");
  Clear_Results();
}

// Clear Stats keeps the readings and empties only what Compute shows.
void Form_Meas_Stats::Command_Reset_Click() { Clear_Results(); }

// A double click empties that one box.
void Form_Meas_Stats::Text_Meas_DblClick(int index) { Text_Meas[static_cast<std::size_t>(index)]->set_text(""); }

// ---- keys ----

void Form_Meas_Stats::Text_Meas_KeyPress(int index, int& key) {
  // Refused keys restore an empty box; the last argument moves focus to the next control, which
  // the tab order makes the next reading box and, after the last one, the format list.
  key = Numeric_Key_Filter(*Text_Meas[static_cast<std::size_t>(index)], key, core::Key_Filter::Plain, "",
                           [this] { app().send_tab(); });
}

// A refused key puts back the n of the last Compute, the Default N's value.
void Form_Meas_Stats::Text_N_Value_KeyPress(int& key) {
  key = Numeric_Key_Filter(Text_N_Value, key, core::Key_Filter::Digits, Text_N.caption(), nullptr);
}

// ---- clipboard, check boxes, help ----

void Form_Meas_Stats::Statistic_Click(const forms::Label& result) {
  // Copies the caption as shown, so the clipboard gets the formatted figure and not the full
  // value.
  forms::Desktop& d = app().desktop();
  d.clipboard_clear();
  d.clipboard_set_text(result.caption());
}

void Form_Meas_Stats::Check_Meas_Click() {
  // Ticking one of the two data options unticks the other; clearing a tick changes nothing, so
  // both may end up off.
  if (Check_Meas.value() == 1) Check_Meas_Without.set_value(0);
}

void Form_Meas_Stats::Check_Meas_Without_Click() {
  if (Check_Meas_Without.value() == 1) Check_Meas.set_value(0);
}

// The Read Me text comes in a message box.
void Form_Meas_Stats::Command_Help_Click() { app().message(core::Meas_Stats_Read_Me()); }

void Form_Meas_Stats::Image_Help2_Click() { Show_Help_List(app()); }

void Form_Meas_Stats::Command_Remarks_Click() { Show_Remarks(app()); }

}  // namespace quandor
