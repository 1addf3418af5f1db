/*
 * Runs the header-information dialog, which edits the analysis header held in the application
 * state. The constructor lays out the boxes, creates the six ancillary boxes and the label array,
 * and sets the tab order and Enter handling. Form_Load captions the labels and copies the header
 * fields from the state into the boxes. It must run after the constructor, because L() looks up
 * labels that only the constructor creates. OK writes every box back to the state, shows the units
 * text in the main form's results grid and unloads the dialog.
 */
#include "files/form_header.h"

#include <algorithm>
#include <vector>

#include "app/new_mainform.h"
#include "budget/resize_forms.h"
#include "budget/shared_helpers.h"

namespace quandor {

namespace {
// One member of the label array: index is the label's own array index (0 to 6, or 48), not its
// slot in L_Items, and the numbers are its placement.
struct Label_Design {
  int index;
  const char* caption;
  int left, top, width;
  const char* tip;
};

// In the order the load gives them their captions.
constexpr Label_Design kLabels[] = {
    {0, "Parameter", 3720, 240, 3015, "Identify the uncertainty parameter i.e. pressure, length, temperature etc."},
    {1, "Nominal or Range", 120, 1080, 3015, "Identify the target or nominal value i.e. 1 inch, 12psi, 0C, etc."},
    {2, "Primary Equip.", 3720, 1080, 3015, "Identify primary equipment in the analysis i.e. comparator, scale, etc."},
    {3, "Ancillary Equip.", 120, 1800, 3015,
     "Indentify other equipment in the analysis i.e. digitial readout, check standard, etc."},
    {4, "Personnel", 3720, 1800, 3015, "Identify person performing the analysis"},
    {5, "Date", 3720, 2400, 2175, "Identify analysis date"},
    {6, "Expanded Uncert Units", 3720, 3000, 2175, ""},
    {48, "Name", 120, 240, 3015, "Identify the uncertainty analysis, a company, a filename, etc."},
};

// Indexed by ancillary item number, so [0] is never read; item 3, for example, sits at top 2790.
constexpr int kAncillaryTops[7] = {0, 2040, 2410, 2790, 3160, 3540, 3920};
}  // namespace

Form_Header::Form_Header(forms::Application& app)
    : forms::Form(app, "Form_Header"),
      Frame1(*this, "Frame1"),
      Text_dept(*this, "Text_dept"),
      Text_parameter(*this, "Text_parameter"),
      Text_nominal(*this, "Text_nominal"),
      Text_primary_equip(*this, "Text_primary_equip"),
      Text_personnel(*this, "Text_personnel"),
      Text_date(*this, "Text_date"),
      Command_today(*this, "Command_today"),
      Text_Units(*this, "Text_Units"),
      Command_OK(*this, "Command_OK"),
      Label5(*this, "Label5") {
  set_caption("Header Information");
  min_button = false;
  max_button = false;
  back_color = forms::kLightGrey;
  // The outer size is the 7290 by 4950 client area plus the window border, so Frame1 fills the
  // client area exactly.
  move(0, 0, 7290 + frame_width(), 4950 + frame_height());
  Frame1.move(0, 0, 7290, 4950);
  Frame1.set_back_color(forms::kLightGrey);

  // Every box is 360 high; limit becomes max_length, the most characters the box accepts (30, or
  // 25 for personnel and date, 6 for units).
  auto box = [this](forms::TextBox& b, int left, int top, int width, int limit) {
    b.place_in(Frame1);
    b.move(left, top, width, 360);
    b.max_length = limit;
  };
  box(Text_dept, 120, 600, 3375, 30);
  box(Text_parameter, 3720, 600, 3375, 30);
  box(Text_nominal, 120, 1320, 3375, 30);
  box(Text_primary_equip, 3720, 1320, 3375, 30);
  // Slots 1 to 6 are filled and slot 0 stays null, so any loop over Text_ancillary must start at
  // 1.
  for (int i = 1; i <= 6; ++i) {
    Text_ancillary[static_cast<std::size_t>(i)] = std::make_unique<forms::TextBox>(*this, "Text_ancillary", i);
    box(*Text_ancillary[static_cast<std::size_t>(i)], 120, kAncillaryTops[i], 3375, 30);
  }
  box(Text_personnel, 3720, 2040, 3375, 25);
  box(Text_date, 3720, 2640, 2535, 25);
  Command_today.place_in(Frame1);
  Command_today.move(6360, 2640, 735, 360);
  Command_today.set_caption("Today");
  box(Text_Units, 3720, 3240, 3375, 6);
  Command_OK.place_in(Frame1);
  Command_OK.move(4800, 3720, 1335, 360);
  Command_OK.set_caption("OK");
  Label5.place_in(Frame1);
  Label5.move(2040, 4440, 3135, 255);
  Label5.set_caption("Right Click Mouse for Copying and Pasting");
  Label5.alignment = forms::Alignment::Center;
  Label5.set_back_color(forms::kLightGrey);

  // slot counts positions in L_Items apart from d.index; the 8 entries of kLabels fill all 8
  // slots, so label 48 lands in slot 7.
  std::size_t slot = 0;
  for (const Label_Design& d : kLabels) {
    auto label = std::make_unique<forms::Label>(*this, "L", d.index);
    label->place_in(Frame1);
    label->move(d.left, d.top, d.width, 255);
    label->tool_tip = d.tip;
    label->set_back_color(forms::kLightGrey);
    L_Items[slot++] = std::move(label);
  }

  // Down the left column, the people and the date on the right, then the units.
  std::vector<forms::Control*> order = {&Text_dept, &Text_parameter, &Text_nominal, &Text_primary_equip};
  for (int i = 1; i <= 6; ++i) order.push_back(Text_ancillary[static_cast<std::size_t>(i)].get());
  for (forms::Control* c : std::initializer_list<forms::Control*>{&Text_personnel, &Text_date, &Command_today,
                                                                  &Text_Units, &Command_OK})
    order.push_back(c);
  // The 15 listed controls get tab indices 0 to 14 in list order. Any other control on the form
  // gets the indices after them and is taken out of the tab sequence.
  int next = 0;
  for (forms::Control* c : order) c->tab_index = next++;
  for (forms::Control* c : controls())
    if (std::find(order.begin(), order.end(), c) == order.end()) {
      c->tab_index = next++;
      c->tab_stop = false;
    }

  // Only text boxes take the Enter handler; the buttons fail the kind check, and Text_Units is
  // left out explicitly, so Enter there keeps its default handling.
  for (forms::Control* c : order)
    if (c->kind() == forms::ControlKind::TextBox && c != &Text_Units) {
      c->on_key_press = [this](int& key) { Text_KeyPress(key); };
      c->key_rule_passes = Passes_All_But_Enter;
    }
  Command_OK.on_click = [this] { Command_OK_Click(); };
  Command_today.on_click = [this] { Command_today_Click(); };
}

// Linear search by each label's own index. An index not in the array falls back to slot 0 (label
// 0, "Parameter"), so it returns a real label rather than failing. Every slot must be filled, as
// the constructor does.
forms::Label& Form_Header::L(int index) {
  for (auto& label : L_Items)
    if (label->index() == index) return *label;
  return *L_Items.front();
}

void Form_Header::Form_Load() {
  Resize_Form(*this);
  Center_Form(*this);
  // Captions come from the same table as the layout, looked up by index through L().
  for (const Label_Design& d : kLabels) L(d.index).set_caption(d.caption);
  const forms::AppState& s = app().state;
  Text_dept.set_text(s.Header_Name);
  Text_parameter.set_text(s.Header_Parameter);
  Text_nominal.set_text(s.Header_Nominal);
  Text_primary_equip.set_text(s.Header_Primary_Equip);
  Text_personnel.set_text(s.Header_Personnel);
  Text_date.set_text(s.Header_Date);
  Text_Units.set_text(s.Header_Units);
  // State ancillary entries 1 to 6 map one to one onto the boxes of the same number.
  for (int i = 1; i <= 6; ++i)
    Text_ancillary[static_cast<std::size_t>(i)]->set_text(s.Header_Ancillary[static_cast<std::size_t>(i)]);
}

void Form_Header::Form_Resize() { Resize_Form(*this); }

void Form_Header::Command_OK_Click() {
  forms::Application& a = app();
  forms::AppState& s = a.state;
  s.Header_Name = Text_dept.text();
  s.Header_Parameter = Text_parameter.text();
  s.Header_Nominal = Text_nominal.text();
  s.Header_Primary_Equip = Text_primary_equip.text();
  s.Header_Personnel = Text_personnel.text();
  s.Header_Date = Text_date.text();
  s.Header_Units = Text_Units.text();
  for (int i = 1; i <= 6; ++i)
    s.Header_Ancillary[static_cast<std::size_t>(i)] = Text_ancillary[static_cast<std::size_t>(i)]->text();
  // The units go to row 1, column 7 of the main form's results grid, left aligned, after the state
  // has taken every box.
  forms::Grid& results = a.load<New_MainForm>().Grid_Results;
  results.set_current(1, 7);
  results.set_alignment(1, 7, forms::Alignment::Left);
  results.set_text(1, 7, Text_Units.text());
  // Unloading comes last, after the state and the grid have read the boxes.
  a.unload(*this);
}

// Replaces whatever is in the date box with the desktop's short-date text.
void Form_Header::Command_today_Click() { Text_date.set_text(app().desktop().short_date()); }

// The Enter itself goes on to the box, which does nothing with it.
void Form_Header::Text_KeyPress(int& key_ascii) {
  // The key code is left unchanged; only a Tab is added.
  if (key_ascii == forms::keys::kEnter) app().send_tab();
}

}  // namespace quandor
