/*
 * Builds the maximized Remarks and Scratch Pad editor: two fixed-pitch boxes loaded from the
 * application state, beside a column of command frames. Form_Load trims the stored texts, fills
 * the boxes and the 40-entry description picker, and mirrors the main window's save-on-exit box.
 * Save_Changes writes both boxes back to the state, on Save Changes and on unload when Check_Save
 * is set. Three layout options size the boxes from the screen width. The remaining buttons move
 * text between the boxes, the main window's grids and equation and the clipboard, or open other
 * tools.
 */
#include "tools/form_remarks.h"

#include <cmath>

#include "app/new_mainform.h"
#include "budget/resize_forms.h"
#include "budget/shared_helpers.h"
#include "core/line_text.h"
#include "core/remarks_text.h"
#include "files/outside_programs.h"
#include "help/form_help.h"
#include "tools/form_percent.h"

namespace quandor {

namespace {
constexpr forms::Color kDarkBlue{0, 0, 128};
constexpr int kColumn = 10140;  // left of the column of frames at the right edge
constexpr int kColumnWidth = 1575;
constexpr int kButtonLeft = 120;
constexpr int kButtonWidth = 1335;

// A null container leaves c directly on the form.
void place(forms::Control& c, forms::Control* container, int left, int top, int width, int height) {
  if (container) c.place_in(*container);
  c.move(left, top, width, height);
}

// Command buttons keep their own colours, and other captioned controls get dark blue on light
// grey.
template <class Captioned>
void place(Captioned& c, forms::Control* container, int left, int top, int width, int height,
           const char* caption) {
  place(static_cast<forms::Control&>(c), container, left, top, width, height);
  c.set_caption(caption);
  if (c.kind() != forms::ControlKind::CommandButton) {
    c.set_back_color(forms::kLightGrey);
    c.set_fore_color(kDarkBlue);
  }
}

// The boxes show the pad's column-aligned blocks as written.
void fixed_pitch(forms::RichTextBox& box) {
  box.font_name = "Courier New";
  box.font_size = 8.25;
  box.font_bold = false;
}

// Rounds to the nearest whole value, with halves going away from zero, as std::lround does.
int twips(double value) { return static_cast<int>(std::lround(value)); }

// A description is read by making its cell current, so the grid is left on
// the last line read.
const std::string& read_description(forms::Grid& grid, int line) {
  grid.set_current(line, 1);
  return grid.text(line, 1);
}

// "A3  description", the descriptions copy's form of one line.
std::string description_line(const char* letter, int line, const std::string& description) {
  return letter + std::to_string(line) + "  " + description;
}
}  // namespace

Form_Remarks::Form_Remarks(forms::Application& app)
    : forms::Form(app, "Form_Remarks"),
      Label7(*this, "Label7"),
      Option_Scratch_Norm(*this, "Option_Scratch_Norm"),
      Option_Remarks(*this, "Option_Remarks"),
      Option_Scratch_Page(*this, "Option_Scratch_Page"),
      Label1(*this, "Label1"),
      Label_Line_Count(*this, "Label_Line_Count"),
      Label8(*this, "Label8"),
      Image11(*this, "Image11"),
      Text_Remarks(*this, "Text_Remarks"),
      Label3(*this, "Label3"),
      Text_Pad(*this, "Text_Pad"),
      Frame_Save(*this, "Frame_Save"),
      Command_OK(*this, "Command_OK"),
      Check_Save(*this, "Check_Save"),
      Frame_Calculators(*this, "Frame_Calculators"),
      Command_Calculator(*this, "Command_Calculator"),
      Command_percent(*this, "Command_percent"),
      Frame_User_Apps(*this, "Frame_User_Apps"),
      Command_User_1(*this, "Command_User_1"),
      Command_User_2(*this, "Command_User_2"),
      Frame_Clear(*this, "Frame_Clear"),
      Command_Clear_Remarks(*this, "Command_Clear_Remarks"),
      Command_Clear(*this, "Command_Clear"),
      Frame_Copy(*this, "Frame_Copy"),
      Command_Copy_Equation(*this, "Command_Copy_Equation"),
      Command_Remarks_to_SPad(*this, "Command_Remarks_to_SPad"),
      Command_SPad_to_Remarks(*this, "Command_SPad_to_Remarks"),
      Label2(*this, "Label2"),
      Check_All(*this, "Check_All"),
      Command_Copy(*this, "Command_Copy"),
      Combo_Headers(*this, "Combo_Headers") {
  set_caption("Remarks / Scratch Pad   (Right mouse click to Copy, Paste and Delete text)");
  min_button = false;
  max_button = false;
  start_maximized = true;
  back_color = forms::kLightGrey;
  // The inside of the window is 11880 by 8595 before it opens maximized.
  move(0, 0, 11880 + frame_width(), 8595 + frame_height());

  // The row above the upper box: display layouts, heading, line counter, help.
  place(Label7, nullptr, 120, 120, 795, 255, "DISPLAY");
  place(Option_Scratch_Norm, nullptr, 960, 100, 795, 255, "Both");
  place(Option_Remarks, nullptr, 1800, 100, 1035, 255, "Remarks");
  place(Option_Scratch_Page, nullptr, 2880, 100, 1275, 255, "Scatch Pad");
  // Chosen before the events are wired: the window opens in its designed layout.
  Option_Scratch_Norm.set_value(true);
  place(Label1, nullptr, 4200, 120, 1935, 255, "Remarks");
  Label1.font_bold = true;
  Label1.alignment = forms::Alignment::Center;
  // A white bordered box that Count_Lines refreshes after every edit of the remarks.
  place(Label_Line_Count, nullptr, 6360, 90, 555, 285);
  Label_Line_Count.border = true;
  Label_Line_Count.alignment = forms::Alignment::Center;
  Label_Line_Count.set_back_color(forms::kWhite);
  Label_Line_Count.set_fore_color(forms::kBlack);
  place(Label8, nullptr, 7020, 120, 2895, 255, "Remarks Line Counter (40 Max to a File)");
  place(Image11, nullptr, 9600, 30, 375, 375);
  Image11.set_picture("help");
  Image11.tool_tip = "Help Topics";

  place(Text_Remarks, nullptr, 0, 435, 10060, 4935);
  fixed_pitch(Text_Remarks);
  place(Label3, nullptr, 4200, 5400, 1935, 240, "Scratch Pad");
  Label3.font_bold = true;
  Label3.alignment = forms::Alignment::Center;
  place(Text_Pad, nullptr, 0, 5640, 10060, 2580);
  fixed_pitch(Text_Pad);

  // The column of frames at the right edge, top to bottom.
  place(Frame_Save, nullptr, kColumn, 360, kColumnWidth, 1095, "");
  place(Command_OK, &Frame_Save, kButtonLeft, 240, kButtonWidth, 375, "Save Changes");
  // Tall enough for its caption on two lines, as it wraps under a window manager's title bar at 800 x 600.
  place(Check_Save, &Frame_Save, kButtonLeft, 630, kButtonWidth, 420, "Save Changes on Exit ");
  place(Frame_Calculators, nullptr, kColumn, 1500, kColumnWidth, 1035, "Calculators");
  place(Command_Calculator, &Frame_Calculators, kButtonLeft, 240, kButtonWidth, 330, "Windows");
  place(Command_percent, &Frame_Calculators, kButtonLeft, 600, kButtonWidth, 330, "% and dB ");
  place(Frame_User_Apps, nullptr, kColumn, 2580, kColumnWidth, 1035, "User Apps");
  place(Command_User_1, &Frame_User_Apps, kButtonLeft, 240, kButtonWidth, 330, "# 1 ");
  place(Command_User_2, &Frame_User_Apps, kButtonLeft, 600, kButtonWidth, 330, "# 2");
  place(Frame_Clear, nullptr, kColumn, 3660, kColumnWidth, 1035, "Clear");
  place(Command_Clear_Remarks, &Frame_Clear, kButtonLeft, 240, kButtonWidth, 330, "Remarks");
  place(Command_Clear, &Frame_Clear, kButtonLeft, 600, kButtonWidth, 330, "Scratch Pad");
  place(Frame_Copy, nullptr, kColumn, 4740, kColumnWidth, 3255, "Copy");
  place(Command_Copy_Equation, &Frame_Copy, kButtonLeft, 240, kButtonWidth, 555, "Model Eq. to Scratch Pad");
  place(Command_Remarks_to_SPad, &Frame_Copy, kButtonLeft, 840, kButtonWidth, 555, "Remarks to Scratch  Pad");
  place(Command_SPad_to_Remarks, &Frame_Copy, kButtonLeft, 1440, kButtonWidth, 555, "Scratch Pad to Remarks");
  place(Label2, &Frame_Copy, kButtonLeft, 2100, kButtonWidth, 255, "Copy Descriptions");
  place(Check_All, &Frame_Copy, kButtonLeft, 2400, 615, 315, "All");
  place(Command_Copy, &Frame_Copy, 780, 2400, 675, 315, "Copy ");
  place(Combo_Headers, &Frame_Copy, kButtonLeft, 2790, kButtonWidth, 315);
  // DropDownList lets the user only pick one of the listed headers.
  Combo_Headers.style = forms::ComboBox::Style::DropDownList;

  Command_OK.on_click = [this] { Command_OK_Click(); };
  Command_Clear_Remarks.on_click = [this] { Command_Clear_Remarks_Click(); };
  Command_Clear.on_click = [this] { Command_Clear_Click(); };
  Command_Remarks_to_SPad.on_click = [this] { Command_Remarks_to_SPad_Click(); };
  Command_SPad_to_Remarks.on_click = [this] { Command_SPad_to_Remarks_Click(); };
  Command_Copy_Equation.on_click = [this] { Command_Copy_Equation_Click(); };
  Command_Copy.on_click = [this] { Command_Copy_Click(); };
  Command_Calculator.on_click = [this] { Command_Calculator_Click(); };
  Command_User_1.on_click = [this] { Command_User_1_Click(); };
  Command_User_2.on_click = [this] { Command_User_2_Click(); };
  Command_percent.on_click = [this] { Command_percent_Click(); };
  Image11.on_click = [this] { Image11_Click(); };
  Option_Scratch_Norm.on_click = [this] { Option_Scratch_Norm_Click(); };
  Option_Remarks.on_click = [this] { Option_Remarks_Click(); };
  Option_Scratch_Page.on_click = [this] { Option_Scratch_Page_Click(); };
  Text_Remarks.on_change = [this] { Text_Remarks_Change(); };
}

void Form_Remarks::Form_Load() {
  forms::Application& a = app();
  Resize_Form(*this);
  Center_Form(*this);
  // The hourglass shows until the Arrow at the end of Form_Load.
  a.set_pointer(forms::Pointer::Hourglass);
  const New_MainForm* main = a.find<New_MainForm>();
  // The box is 1 only when the main window is loaded and its own box is 1. Otherwise it is 0.
  Check_Save.set_value(main && main->Check_Save_On_Exit.value() == 1 ? 1 : 0);
  // The stored remarks are cleaned in the state itself before they are shown.
  Remarks_Trim();
  Text_Remarks.set_text(a.state.Remarks_Text);
  a.state.Scratch_Pad_Text = core::trim_blanks(a.state.Scratch_Pad_Text);
  Text_Pad.set_text(a.state.Scratch_Pad_Text);
  // Builds 40 items, A1-A20 then B1-B20, so list index p maps to A(p+1) when p<20 and to B(p-19)
  // above that. Command_Copy_Click relies on this order.
  for (const char* letter : {"A", "B"})
    for (int line = 1; line <= 20; ++line) Combo_Headers.add_item(letter + std::to_string(line));
  Combo_Headers.set_list_index(0);
  Count_Lines();
  a.set_pointer(forms::Pointer::Arrow);
}

void Form_Remarks::Form_Resize() { Resize_Form(*this); }

// The cancel flag is left untouched, and saving happens only when Check_Save is 1.
void Form_Remarks::Form_Unload(bool&) {
  if (Check_Save.value() == 1) Save_Changes();
}

void Form_Remarks::Remarks_Trim() { app().state.Remarks_Text = core::Remarks_Trimmed(app().state.Remarks_Text); }

void Form_Remarks::Save_Changes() {
  forms::AppState& s = app().state;
  // The remarks pass through Remarks_For_Saving, while the pad is stored as typed and its blanks
  // are trimmed only on the next load.
  s.Remarks_Text = core::Remarks_For_Saving(Text_Remarks.text());
  s.Scratch_Pad_Text = Text_Pad.text();
}

void Form_Remarks::Count_Lines() {
  Label_Line_Count.set_caption(std::to_string(core::Remarks_Line_Count(Text_Remarks.text())));
}

void Form_Remarks::Text_Remarks_Change() { Count_Lines(); }

void Form_Remarks::Command_OK_Click() { Save_Changes(); }

void Form_Remarks::Show_Both() { Option_Scratch_Norm.set_value(true); }

// The layouts size the boxes from the screen's width, whatever the window's size.
void Form_Remarks::Option_Scratch_Norm_Click() {
  const int w = app().desktop().screen_width();
  // Example with w=12000: the remarks height is 5000, the pad top is lround(5000*1.14)=5700 and
  // the pad height is lround(2608.7)=2609. The pad top reads the new remarks height, so the
  // remarks box must move first.
  Text_Remarks.move(Text_Remarks.left(), 440, Text_Remarks.width(), twips(w / 2.4));
  Text_Pad.move(Text_Pad.left(), twips(Text_Remarks.height() * 1.14), Text_Pad.width(), twips(w / 4.6));
  Label1.set_caption("Remarks");
  Text_Remarks.set_visible(true);
  Text_Pad.set_visible(true);
}

void Form_Remarks::Option_Remarks_Click() {
  const int w = app().desktop().screen_width();
  // With w=12000, the remarks height is lround(7868.85)=7869. The hidden pad keeps its old place.
  Text_Remarks.move(Text_Remarks.left(), 440, Text_Remarks.width(), twips(w / 1.525));
  Label1.set_caption("Remarks");
  Text_Remarks.set_visible(true);
  Text_Pad.set_visible(false);
  app().set_focus(Text_Remarks);
}

void Form_Remarks::Option_Scratch_Page_Click() {
  const int w = app().desktop().screen_width();
  Text_Pad.move(Text_Pad.left(), 440, Text_Pad.width(), twips(w / 1.525));
  Label1.set_caption("Scratch Pad");
  Text_Pad.set_visible(true);
  Text_Remarks.set_visible(false);
  app().set_focus(Text_Pad);
}

// The two clears reach the application state at once, whatever is saved later.
void Form_Remarks::Command_Clear_Remarks_Click() {
  forms::Application& a = app();
  a.beep();
  // A No answer leaves both the box and the state unchanged.
  if (!a.ask("Clear Remarks Contents ?")) return;
  Show_Both();
  a.state.Remarks_Text.clear();
  Text_Remarks.set_text("");
}

void Form_Remarks::Command_Clear_Click() {
  forms::Application& a = app();
  a.beep();
  if (!a.ask("Clear Scratch Pad Contents ?")) return;
  Show_Both();
  a.state.Scratch_Pad_Text.clear();
  Text_Pad.set_text("");
}

// Copies between the boxes change only the boxes until the next save.
void Form_Remarks::Command_Remarks_to_SPad_Click() {
  forms::Application& a = app();
  a.beep();
  if (!a.ask("Copy Remarks to Scratch Pad?")) return;
  // Marks the Both layout as chosen before the pad's whole text is replaced.
  Show_Both();
  Text_Pad.set_text(Text_Remarks.text());
  a.set_focus(Text_Pad);
}

void Form_Remarks::Command_SPad_to_Remarks_Click() {
  forms::Application& a = app();
  a.beep();
  if (!a.ask("Copy Scratch Pad to Remarks?")) return;
  Show_Both();
  Text_Remarks.set_text(Text_Pad.text());
  a.set_focus(Text_Remarks);
}

// The equation as the main window shows it, straight in front of the pad.
void Form_Remarks::Command_Copy_Equation_Click() {
  forms::Application& a = app();
  Show_Both();
  if (const New_MainForm* main = a.find<New_MainForm>())
    Text_Pad.set_text(main->Text_Equation.caption() + Text_Pad.text());
  a.set_focus(Text_Pad);
}

void Form_Remarks::Command_Copy_Click() {
  forms::Application& a = app();
  New_MainForm* main = a.find<New_MainForm>();
  // Without a main window, the clipboard is left untouched.
  if (!main) return;
  std::string clip;
  if (Check_All.value() == 1) {
    for (auto [grid, letter] : {std::pair{&main->Grid_Type_A, "A"}, std::pair{&main->Grid_Type_B, "B"}})
      for (int line = 1; line <= 20; ++line)
        if (const std::string& d = read_description(*grid, line); !d.empty())
          clip += description_line(letter, line, d) + "\n";
  } else {
    // For example, p=23 gives "B4  ...". A single line has no newline and is copied even when its
    // description is empty. An index outside 0-39, such as -1, leaves clip empty, so the clipboard
    // ends up holding empty text.
    const int p = Combo_Headers.list_index();
    if (p >= 0 && p < 20) clip = description_line("A", p + 1, read_description(main->Grid_Type_A, p + 1));
    else if (p >= 20 && p < 40) clip = description_line("B", p - 19, read_description(main->Grid_Type_B, p - 19));
  }
  a.desktop().clipboard_clear();
  a.desktop().clipboard_set_text(clip);
}

// Starts the system calculator, and the next two buttons start the user's tools 1 and 2.
void Form_Remarks::Command_Calculator_Click() { Start_Windows_Calculator(app()); }

void Form_Remarks::Command_User_1_Click() { Start_User_Tool(app(), 1); }

void Form_Remarks::Command_User_2_Click() { Start_User_Tool(app(), 2); }

void Form_Remarks::Command_percent_Click() { Show_Percent_Calculator(app()); }

// The help image opens the list of help topics.
void Form_Remarks::Image11_Click() { Show_Help_List(app()); }

// Loads a new Remarks window and shows it modally, over the equation writer when opened from
// there.
void Show_Remarks(forms::Application& app) { app.show_modal(app.load<Form_Remarks>()); }

}  // namespace quandor
