/*
 * Builds the spreadsheet import screen in code. The constructor lays out four frames of labels,
 * lists and buttons at fixed design positions, sets the tab order and wires the clicks; the lists
 * stay empty until Form_Load fills them with their items and defaults. Filter_Lists fixes one
 * order of the fourteen lists that the layout, tab order, Fill_Lists and the filter files share,
 * while Current_Filter reads the lists' texts, typed or picked.
 */
#include "reports/form_excel.h"

#include "budget/resize_forms.h"
#include "budget/shared_helpers.h"
#include "help/form_help.h"
#include "help/show_help_topic.h"

namespace quandor {

namespace {
constexpr forms::Color kNavy{0, 0, 128};

// A column list's heading and the letter Fill_Lists puts in its text; kColumns has one per budget
// column, indexed like the column lists.
struct Column_Design {
  const char* label;
  const char* default_letter;
};
// Desc to Var: the order of the check and of the field matching.
constexpr Column_Design kColumns[core::Budget_Column_Count] = {
    {"Uncertainty Description", "A"}, {"Uncertainty Value", "B"},       {"Uncertainty Units", "C"},
    {"Correlation Coefficient", "D"}, {"Sensitivity", "E"},             {"Distribution", "F"},
    {"Deg. of Freedom", "G"},         {"Distribution Divisor", "H"},    {"Std Uncertainty", "I"},
    {"Variance", "J"},
};

void Style_Frame(forms::Frame& frame, const char* caption, int left, int top, int width, int height) {
  frame.move(left, top, width, height);
  frame.set_caption(caption);
  frame.font_bold = true;
  frame.set_fore_color(kNavy);
  frame.set_back_color(forms::kLightGrey);
}

// Every list is a drop-down combo, so a value can be typed as well as picked; all share the height
// 315.
void Place_Combo(forms::ComboBox& combo, forms::Frame& frame, int left, int top, int width) {
  combo.place_in(frame);
  combo.style = forms::ComboBox::Style::DropDownCombo;
  combo.move(left, top, width, 315);
}

void Place_Button(forms::CommandButton& button, forms::Frame& frame, const char* caption, int left, int top, int width,
                  int height) {
  button.place_in(frame);
  button.move(left, top, width, height);
  button.set_caption(caption);
}
}  // namespace

Form_Excel::Form_Excel(forms::Application& app)
    : forms::Form(app, "Form_Excel"),
      Frame_Row_Info(*this, "Frame_Row_Info"),
      Combo_A_Start(*this, "Combo_A_Start"),
      Combo_A_Rows(*this, "Combo_A_Rows"),
      Combo_B_Start(*this, "Combo_B_Start"),
      Combo_B_Rows(*this, "Combo_B_Rows"),
      Image_Help2(*this, "Image_Help2"),
      Frame_Filter_Files(*this, "Frame_Filter_Files"),
      Command_Filter_Open(*this, "Command_Filter_Open"),
      Command_Filter_Save(*this, "Command_Filter_Save"),
      Command_Readme(*this, "Command_Readme"),
      Frame_Excel_File(*this, "Frame_Excel_File"),
      Command_Excel(*this, "Command_Excel"),
      Frame_Column_Info(*this, "Frame_Column_Info"),
      Combo_Desc(*this, "Combo_Desc"),
      Combo_Value(*this, "Combo_Value"),
      Combo_Units(*this, "Combo_Units"),
      Combo_Coef(*this, "Combo_Coef"),
      Combo_Sens(*this, "Combo_Sens"),
      Combo_Dist(*this, "Combo_Dist"),
      Combo_Deg(*this, "Combo_Deg"),
      Combo_Div(*this, "Combo_Div"),
      Combo_Std(*this, "Combo_Std"),
      Combo_Var(*this, "Combo_Var") {
  set_caption("FILTER for Importing Excel Text File (Tab delimited)");
  min_button = false;
  max_button = false;
  back_color = forms::kLightGrey;
  move(0, 0, kDesignWidth + frame_width(), kDesignHeight + frame_height());

  Style_Frame(Frame_Row_Info, "Row Info", 0, 0, 4100, 1215);
  // The two row headings are underlined.
  for (auto [caption, left] : {std::pair{"Type A", 120}, std::pair{"Type B", 2160}}) {
    // add_label keeps the label in labels_, so the reference it returns stays usable here.
    forms::Label& heading = add_label(Frame_Row_Info, caption, left, 240, 1815, 255);
    heading.alignment = forms::Alignment::Center;
    heading.font_underline = true;
  }
  // Each label heads the list placed at the same left below it: 120 and 1080 under Type A, 2160
  // and 3120 under Type B.
  add_label(Frame_Row_Info, "Start Row", 120, 540, 855, 255);
  add_label(Frame_Row_Info, "# of Rows", 1080, 540, 855, 255);
  add_label(Frame_Row_Info, "Start Row", 2160, 540, 855, 255);
  add_label(Frame_Row_Info, "# of Rows", 3120, 540, 855, 255);
  Place_Combo(Combo_A_Start, Frame_Row_Info, 120, 780, 855);
  Place_Combo(Combo_A_Rows, Frame_Row_Info, 1080, 780, 855);
  Place_Combo(Combo_B_Start, Frame_Row_Info, 2160, 780, 855);
  Place_Combo(Combo_B_Rows, Frame_Row_Info, 3120, 780, 855);

  Image_Help2.move(4200, 480, 345, 360);
  Image_Help2.set_picture("help_topics");
  Image_Help2.tool_tip = "Help Topics";

  Style_Frame(Frame_Filter_Files, "Filter Files", 4590, 0, 2520, 1215);
  Place_Button(Command_Filter_Open, Frame_Filter_Files, "Open", 120, 240, 1095, 375);
  Place_Button(Command_Filter_Save, Frame_Filter_Files, "Save", 1305, 240, 1095, 375);
  Place_Button(Command_Readme, Frame_Filter_Files, "Read me", 120, 720, 2280, 375);

  Style_Frame(Frame_Excel_File, "Excel Text File", 7080, 0, 2775, 1215);
  Place_Button(Command_Excel, Frame_Excel_File, "Open using Filter Settings", 120, 360, 2535, 615);

  Style_Frame(Frame_Column_Info, "Column Info", 0, 1200, 9855, 1215);
  std::array<forms::ComboBox*, core::Filter_List_Count> lists = Filter_Lists();
  for (int c = 0; c < core::Budget_Column_Count; ++c) {
    // Columns step 960 across: Desc at 120, Var (c = 9) at 8760, its list ending at 9615 inside
    // the 9855-wide frame.
    const int left = 120 + 960 * c;
    forms::Label& label = add_label(Frame_Column_Info, kColumns[c].label, left, 240, 855, 435);
    label.word_wrap = true;
    label.alignment = forms::Alignment::Center;
    // Filter_Lists puts the four row lists first, so column c's list is entry 4 + c; kColumns and
    // Filter_Lists must keep the same Desc-to-Var order.
    Place_Combo(*lists[static_cast<std::size_t>(4 + c)], Frame_Column_Info, left, 780, 855);
  }

  // The row lists, the column lists left to right, then the commands.
  int next = 0;
  // Tab order follows Filter_Lists, rows then columns (0 to 13), then Command_Excel through
  // Command_Readme (14 to 17).
  for (forms::ComboBox* list : lists) list->tab_index = next++;
  for (forms::Control* c : std::initializer_list<forms::Control*>{&Command_Excel, &Command_Filter_Open,
                                                                  &Command_Filter_Save, &Command_Readme})
    c->tab_index = next++;
  // Labels, frames and the image take indexes after the commands and leave the tab stops, so Tab
  // moves only among lists and buttons.
  for (forms::Control* c : controls())
    if (c->kind() == forms::ControlKind::Label || c->kind() == forms::ControlKind::Frame ||
        c->kind() == forms::ControlKind::Image) {
      c->tab_index = next++;
      c->tab_stop = false;
    }

  Command_Excel.on_click = [this] { Command_Excel_Click(); };
  Command_Readme.on_click = [this] { Command_Readme_Click(); };
  Image_Help2.on_click = [this] { Image_Help2_Click(); };
  Command_Filter_Open.on_click = [this] { Command_Filter_Open_Click(); };
  Command_Filter_Save.on_click = [this] { Command_Filter_Save_Click(); };
}

forms::Label& Form_Excel::add_label(forms::Frame& frame, const std::string& caption, int left, int top, int width,
                                    int height) {
  // Names run Label1, Label2 and on, the count being read before the push; each unique_ptr keeps
  // its label in place as the vector grows, so returned references stay valid.
  auto label = std::make_unique<forms::Label>(*this, "Label" + std::to_string(labels_.size() + 1));
  label->place_in(frame);
  label->move(left, top, width, height);
  label->set_caption(caption);
  label->set_fore_color(kNavy);
  label->set_back_color(forms::kLightGrey);
  labels_.push_back(std::move(label));
  return *labels_.back();
}

// Filter save writes each list's index in this order and open reads them back in it, so reordering
// it changes what every saved filter file means.
std::array<forms::ComboBox*, core::Filter_List_Count> Form_Excel::Filter_Lists() {
  return {&Combo_A_Start, &Combo_A_Rows, &Combo_B_Start, &Combo_B_Rows, &Combo_Desc, &Combo_Value, &Combo_Units,
          &Combo_Coef,    &Combo_Sens,   &Combo_Dist,    &Combo_Deg,    &Combo_Div,  &Combo_Std,   &Combo_Var};
}

// Texts, not indexes, so a typed value counts as much as a picked one.
core::Import_Filter Form_Excel::Current_Filter() const {
  core::Import_Filter f;
  f.a_start = Combo_A_Start.text();
  f.a_rows = Combo_A_Rows.text();
  f.b_start = Combo_B_Start.text();
  f.b_rows = Combo_B_Rows.text();
  // Its own Desc-to-Var array, which must stay in step with Filter_Lists and kColumns.
  const forms::ComboBox* columns[core::Budget_Column_Count] = {&Combo_Desc, &Combo_Value, &Combo_Units, &Combo_Coef,
                                                               &Combo_Sens, &Combo_Dist,  &Combo_Deg,   &Combo_Div,
                                                               &Combo_Std,  &Combo_Var};
  for (std::size_t c = 0; c < f.columns.size(); ++c) f.columns[c] = columns[c]->text();
  return f;
}

void Form_Excel::Fill_Lists() {
  // Items run "0" to last, so an item's index equals the number it shows: chosen 10 shows "10".
  const auto fill_rows = [](forms::ComboBox& list, int last, int chosen) {
    for (int i = 0; i <= last; ++i) list.add_item(std::to_string(i));
    list.set_list_index(chosen);
  };
  // Defaults: Type A from row 1 for 10 rows, Type B from row 11 for 10 rows, so B starts right
  // after A's last row, 10.
  fill_rows(Combo_A_Start, 60, 1);
  fill_rows(Combo_A_Rows, 20, 10);
  fill_rows(Combo_B_Start, 60, 11);
  fill_rows(Combo_B_Rows, 20, 10);
  std::array<forms::ComboBox*, core::Filter_List_Count> lists = Filter_Lists();
  for (int c = 0; c < core::Budget_Column_Count; ++c) {
    forms::ComboBox& list = *lists[static_cast<std::size_t>(4 + c)];
    list.add_item("-");
    // Column items: "-" at index 0, then A to U at 1 to 21.
    for (char letter = 'A'; letter <= 'U'; ++letter) list.add_item(std::string(1, letter));
    list.set_text(kColumns[c].default_letter);
  }
}

// Fill_Lists adds items without clearing, so each loaded form needs it only once; a second call
// would list every item twice.
void Form_Excel::Form_Load() {
  Resize_Form(*this);
  Center_Form(*this);
  Fill_Lists();
}

void Form_Excel::Form_Resize() { Resize_Form(*this); }

void Form_Excel::Command_Readme_Click() { Show_Help_Topic(app(), "EXCEL TEXT FILE FILTER"); }

void Form_Excel::Image_Help2_Click() { Show_Help_List(app()); }

}  // namespace quandor
