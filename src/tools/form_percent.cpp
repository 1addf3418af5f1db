/*
 * Builds the modal percentage and decibel calculator. Twelve option buttons choose a mode numbered
 * by their position in options_, and two numeric entry boxes feed core::Percent_Compute when
 * Compute is pressed. Command2_Click shows the answer, or, for each error kind, beeps, shows a
 * message and focuses the box at fault. Choosing a mode empties the entries and the answer, and
 * hides Y when the mode does not use it. Copy puts the answer on the clipboard, and the memory
 * buttons trade text between the clipboard and the state's Percent_Memory.
 */
#include "tools/form_percent.h"

#include "budget/resize_forms.h"
#include "budget/shared_helpers.h"
#include "core/line_text.h"
#include "core/percent_db.h"

namespace quandor {

namespace {
constexpr forms::Color kDarkBlue{0, 0, 128};
constexpr forms::Color kDarkPurple{128, 0, 128};

// Puts c inside container, then moves it there.
void place(forms::Control& c, forms::Control& container, int left, int top, int width, int height) {
  c.place_in(container);
  c.move(left, top, width, height);
}

// Positions a control through the plain overload, then gives it a caption and a foreground colour
// on light grey.
template <class Captioned>
void place(Captioned& c, forms::Control& container, int left, int top, int width, int height, const char* caption,
           forms::Color fore) {
  place(static_cast<forms::Control&>(c), container, left, top, width, height);
  c.set_caption(caption);
  c.set_fore_color(fore);
  c.set_back_color(forms::kLightGrey);
}
}  // namespace

Form_percent::Form_percent(forms::Application& app)
    : forms::Form(app, "Form_percent"),
      Frame1(*this, "Frame1"),
      Frame2(*this, "Frame2"),
      Text_X(*this, "Text_X"),
      Text_Y(*this, "Text_Y"),
      Command2(*this, "Command2"),
      command_clip_percent(*this, "command_clip_percent"),
      Command_Clear(*this, "Command_Clear"),
      Command_To_Memory(*this, "Command_To_Memory"),
      Command_From_Memory(*this, "Command_From_Memory"),
      Option1(*this, "Option1"), Option2(*this, "Option2"), Option3(*this, "Option3"),
      Option4(*this, "Option4"), Option5(*this, "Option5"), Option6(*this, "Option6"),
      Option7(*this, "Option7"), Option8(*this, "Option8"), Option9(*this, "Option9"),
      Option10(*this, "Option10"), Option11(*this, "Option11"), Option12(*this, "Option12"),
      Label_X(*this, "Label_X"),
      Label_Y(*this, "Label_Y"),
      Label_Answer_Heading(*this, "Label_Answer_Heading"),
      Label_Answer(*this, "Label_Answer"),
      Label_Memory_Note(*this, "Label_Memory_Note"),
      Label_Power(*this, "Label_Power"),
      Label_Voltage(*this, "Label_Voltage"),
      Label_Power_Ratio(*this, "Label_Power_Ratio"),
      options_{&Option1, &Option2, &Option3, &Option4, &Option5,  &Option6,
               &Option7, &Option8, &Option9, &Option10, &Option11, &Option12} {
  set_caption("Percentages and dB(s)");
  min_button = false;
  max_button = false;
  back_color = forms::kLightGrey;
  // The width and height add the frame size, so the inside is 11370 by 2535, room for Frame2
  // ending at 5040+6255=11295.
  move(0, 0, 11370 + frame_width(), 2535 + frame_height());

  Frame1.move(0, 0, 5055, 2535);
  Frame1.set_back_color(forms::kLightGrey);
  Frame2.move(5040, 0, 6255, 2535);
  Frame2.set_back_color(forms::kLightGrey);

  // The three boxes of modes: percentages, Power/Voltage decibels, power ratios.
  struct Spot {
    int left, top, width;
    const char* caption;
  };
  // The percentage options end before the right-hand column, whose heading "Power" stands level with the first.
  const Spot spots[12] = {{120, 240, 2520, "Y percent of X"},     {120, 600, 2520, "Y to  X  percent change"},
                          {120, 960, 2520, "Y as  X  percent of total"}, {120, 1680, 1215, "dB to %"},
                          {120, 2040, 1215, "% to dB"},           {1440, 1680, 1215, "dB to %"},
                          {1440, 2040, 1215, "% to dB"},          {2760, 600, 2175, "dB to Numeric"},
                          {2760, 1320, 2175, "Numeric to dB"},    {2760, 1680, 2175, "1 -  Numeric to dB"},
                          {2760, 2040, 2175, "1 + Numeric to dB"}, {2760, 960, 2175, "dB to 1- Numeric"}};
  for (int i = 0; i < 12; ++i)
    place(*options_[static_cast<std::size_t>(i)], Frame1, spots[i].left, spots[i].top, spots[i].width, 255,
          spots[i].caption, kDarkBlue);
  // Chosen before the events are wired: opening the window raises no Click.
  Option1.set_value(true);
  place(Label_Power, Frame1, 120, 1360, 1095, 255, "Power", kDarkPurple);
  place(Label_Voltage, Frame1, 1440, 1360, 1095, 255, "Voltage", kDarkPurple);
  place(Label_Power_Ratio, Frame1, 2880, 240, 1095, 255, "Power", kDarkPurple);

  place(Label_X, Frame2, 240, 360, 435, 255, "X =", kDarkBlue);
  place(Text_X, Frame2, 720, 360, 1935, 285);
  place(Label_Y, Frame2, 240, 960, 435, 255, "Y =", kDarkBlue);
  place(Text_Y, Frame2, 720, 960, 1935, 285);
  // Each entry box takes at most 11 characters.
  Text_X.max_length = 11;
  Text_Y.max_length = 11;
  place(Label_Answer_Heading, Frame2, 3240, 360, 1335, 255, "Answer", kDarkBlue);
  place(Label_Answer, Frame2, 3120, 720, 2895, 285);
  Label_Answer.border = true;
  Label_Answer.alignment = forms::Alignment::Center;
  Label_Answer.set_back_color(forms::kWhite);
  Label_Answer.set_fore_color(forms::kBlack);
  place(Label_Memory_Note, Frame2, 3120, 1200, 2895, 255, "Windows Clipboard <--> Memory", forms::kBlack);
  place(command_clip_percent, Frame2, 240, 1560, 1335, 375);
  command_clip_percent.set_caption("Copy");
  place(Command_Clear, Frame2, 1680, 1560, 1335, 375);
  Command_Clear.set_caption("Clear");
  place(Command_To_Memory, Frame2, 3120, 1560, 1455, 375);
  Command_To_Memory.set_caption("To Memory ");
  place(Command_From_Memory, Frame2, 4680, 1560, 1455, 375);
  Command_From_Memory.set_caption("From Memory");
  place(Command2, Frame2, 240, 2040, 5775, 315);
  Command2.set_caption("Compute");

  // Enter walks from X to Y to Compute, as Tab does.
  int next = 0;
  for (forms::Control* c : {static_cast<forms::Control*>(&Text_X), static_cast<forms::Control*>(&Text_Y),
                            static_cast<forms::Control*>(&Command2)})
    c->tab_index = next++;
  // After X=0, Y=1 and Compute=2, every other control is numbered from 3 in controls() order. The
  // check keeps the first three from getting a second number.
  for (forms::Control* c : controls())
    if (c != &Text_X && c != &Text_Y && c != &Command2) c->tab_index = next++;

  // i is captured by value, so Option(i+1) always reports mode i+1.
  for (int i = 0; i < 12; ++i) options_[static_cast<std::size_t>(i)]->on_click = [this, i] { Option_Click(i + 1); };
  Command2.on_click = [this] { Command2_Click(); };
  Command_Clear.on_click = [this] { Command_Clear_Click(); };
  command_clip_percent.on_click = [this] { command_clip_percent_Click(); };
  Command_To_Memory.on_click = [this] { Command_To_Memory_Click(); };
  Command_From_Memory.on_click = [this] { Command_From_Memory_Click(); };
  Text_X.on_change = [this] { Text_X_Change(); };
  Text_Y.on_change = [this] { Text_Y_Change(); };
  // Both boxes use the Plain key filter and route each key through Entry_KeyPress.
  Wire_Numeric_Box(Text_X, core::Key_Filter::Plain, [this](int& key) { Entry_KeyPress(Text_X, key); });
  Wire_Numeric_Box(Text_Y, core::Key_Filter::Plain, [this](int& key) { Entry_KeyPress(Text_Y, key); });
  // A paste loses the outer blanks before it is judged, as their Change does.
  Text_X.paste_rule.trims_blanks = true;
  Text_Y.paste_rule.trims_blanks = true;
}

void Form_percent::Form_Load() {
  Resize_Form(*this);
  Center_Form(*this);
}

void Form_percent::Form_Resize() { Resize_Form(*this); }

// The first option found set wins. If none is set, mode 1 is returned, matching Option1's initial
// choice.
int Form_percent::Mode() const {
  for (int i = 0; i < 12; ++i)
    if (options_[static_cast<std::size_t>(i)]->value()) return i + 1;
  return 1;
}

// Y belongs to the percentage relations only; leaving them keeps its hidden
// text, coming back to them starts it afresh.
void Form_percent::Option_Click(int mode) {
  const bool uses_y = core::Percent_Mode_Uses_Y(mode);
  Text_Y.set_visible(uses_y);
  Label_Y.set_visible(uses_y);
  // X is always emptied, focus returns to X and the answer is blanked, so no answer from another
  // mode stays on screen.
  Text_X.set_text("");
  if (uses_y) Text_Y.set_text("");
  app().set_focus(Text_X);
  Label_Answer.set_caption("");
}

void Form_percent::Command2_Click() {
  forms::Application& a = app();
  const int mode = Mode();
  // Both texts are passed even while Y is hidden, and Percent_Compute decides from the mode
  // whether Y counts.
  const core::Percent_Result r = core::Percent_Compute(mode, Text_X.text(), Text_Y.text());
  // refuse never touches Label_Answer, so an earlier answer stays shown after a refusal, except in
  // the Negative_Magnitude case.
  auto refuse = [&](const char* message, forms::TextBox& focus) {
    a.beep();
    a.message(message);
    a.set_focus(focus);
  };
  switch (r.error) {
    case core::Percent_Error::None:
      // After a success, focus returns to X, ready for the next entry.
      Label_Answer.set_caption(r.answer);
      a.set_focus(Text_X);
      return;
    case core::Percent_Error::X_Required: return refuse("X entry required.", Text_X);
    case core::Percent_Error::X_Zero: return refuse("X value can not = 0 (zero).", Text_X);
    case core::Percent_Error::X_Out_Of_Range: return refuse("Value out of range.", Text_X);
    case core::Percent_Error::Y_Required: return refuse("Y entry required.", Text_Y);
    case core::Percent_Error::Y_Out_Of_Range: return refuse("Value out of range.", Text_Y);
    case core::Percent_Error::Y_Zero: return refuse("Y value can not = 0 (zero).", Text_Y);
    case core::Percent_Error::Negative_Magnitude:
      // X and the answer are blanked first, and then the shared refusal runs.
      Text_X.set_text("");
      Label_Answer.set_caption("");
      return refuse("Entered Linear Magnitude value must be positive ex. 0.00794 ", Text_X);
    case core::Percent_Error::Out_Of_Range:
      // No answer exists here (a logarithm of 0, or a value past the range of
      // a number); nothing is shown rather than a meaningless text.
      return refuse("No answer: the entry is out of range for this conversion.", Text_X);
  }
}

void Form_percent::Command_Clear_Click() {
  // Y is emptied even when hidden, unlike Option_Click.
  Text_X.set_text("");
  Text_Y.set_text("");
  Label_Answer.set_caption("");
  app().set_focus(Text_X);
}

void Form_percent::command_clip_percent_Click() {
  forms::Desktop& d = app().desktop();
  d.clipboard_clear();
  // The answer is copied as shown, so before any Compute the clipboard is left holding empty text.
  d.clipboard_set_text(Label_Answer.caption());
}

// Any earlier memory is overwritten with the clipboard's current text.
void Form_percent::Command_To_Memory_Click() { app().state.Percent_Memory = app().desktop().clipboard_text(); }

// The memory goes back without clearing the clipboard first.
void Form_percent::Command_From_Memory_Click() { app().desktop().clipboard_set_text(app().state.Percent_Memory); }

// Runs on every change, removing the outer blanks from the whole entry.
void Form_percent::Text_X_Change() { Text_X.set_text(core::trim_blanks(Text_X.text())); }

void Form_percent::Text_Y_Change() { Text_Y.set_text(core::trim_blanks(Text_Y.text())); }

void Form_percent::Entry_KeyPress(forms::TextBox& box, int& key) {
  // The filter's return value replaces the key in place. The send_tab callback moves focus on in
  // the tab order set in the constructor.
  key = Numeric_Key_Filter(box, key, core::Key_Filter::Plain, "", [this] { app().send_tab(); });
}

// Loads a new calculator and shows it modally, including when it is opened from the Remarks
// window.
void Show_Percent_Calculator(forms::Application& app) { app.show_modal(app.load<Form_percent>()); }

}  // namespace quandor
