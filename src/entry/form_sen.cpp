/*
 * Builds the sensitivity coefficient screen: option buttons for the methods that
 * core::Sen_Method_From_Index knows, grouped in frames, six of them inside picture boxes that show
 * their formulas, and four entry boxes whose captions and visibility each method sets. Choosing a
 * method clears the boxes, checks the method against the line's uncertainty type and shows its
 * boxes and info text, and every change to a box is checked and normalised by
 * core::Sen_Entry_Check. OK passes the method and the four texts to core::Sen_Compute, writes the
 * result into the main window's sensitivity box, keeps the box values for "Get Previous Data",
 * then opens the divisor screen or focuses the distribution box. The box values and the type code
 * are shared with the rest of the program through app().state.
 */
#include "entry/form_sen.h"

#include "app/new_mainform.h"
#include "budget/resize_forms.h"
#include "budget/shared_helpers.h"
#include "core/help_topics.h"
#include "core/sensitivity_methods.h"
#include "entry/entry_sequence.h"
#include "files/outside_programs.h"
#include "help/form_help.h"
#include "help/show_help_topic.h"
#include "tools/form_remarks.h"

namespace quandor {

namespace {
// Picture index i holds method kFirstPartial + i: i = 0 is Picture2 with method 7, i = 5 is
// Picture7 with method 12.
constexpr int kFirstPartial = 7;  // methods 7 to 12 sit in Picture2 to Picture7

// Gives nullopt for an index that is not a method; such indexes get no option button and are
// ignored by the click handler.
std::optional<core::Sen_Method> method_of(int index) { return core::Sen_Method_From_Index(index); }
}  // namespace

Form_Sen::Form_Sen(forms::Application& app)
    : forms::Form(app, "Form_Sen"),
      Frame1(*this, "Frame1"),
      Image11(*this, "Image11"),
      Frame2(*this, "Frame2"),
      Label5(*this, "Label5"),
      Label6(*this, "Label6"),
      Label8(*this, "Label8"),
      Frame5(*this, "Frame5"),
      Label1(*this, "Label1"),
      Frame3(*this, "Frame3"),
      Label10(*this, "Label10"),
      Label_Text1(*this, "Label_Text1"),
      Label_Text2(*this, "Label_Text2"),
      Label_Text3(*this, "Label_Text3"),
      Label_Text4(*this, "Label_Text4"),
      Text1(*this, "Text1"),
      Text2(*this, "Text2"),
      Text3(*this, "Text3"),
      Text4(*this, "Text4"),
      Command_Last_Values(*this, "Command_Last_Values"),
      Command_Exit(*this, "Command_Exit"),
      Command_Cancel(*this, "Command_Cancel"),
      Command_Calculator(*this, "Command_Calculator"),
      Command_Remarks(*this, "Command_Remarks"),
      Check_Sequence(*this, "Check_Sequence"),
      Frame4(*this, "Frame4"),
      Label3(*this, "Label3"),
      Label_Compute(*this, "Label_Compute") {
  set_caption("Sensivity Coefficients");
  min_button = false;
  max_button = false;
  movable = false;
  back_color = forms::kLightGrey;
  move(0, 0, 11880, 5655);
  for (int i = 0; i < 6; ++i)
    Pictures[static_cast<std::size_t>(i)] =
        std::make_unique<forms::PictureBox>(*this, "Picture" + std::to_string(i + 2));
  // Slots for indexes without a method stay empty, which is why the loops over Option_Sen test
  // each slot for null.
  for (int k = 0; k < kMethods; ++k)
    if (method_of(k))
      Option_Sen[static_cast<std::size_t>(k)] = std::make_unique<forms::OptionButton>(*this, "Option_Sen", k);
  // lay_out and Order_Tabs dereference options 0 to 3 and 5 to 12 directly, so those indexes must
  // have methods.
  lay_out();
  Order_Tabs(*this, {Option_Sen[0].get(),
                     Option_Sen[1].get(),
                     Option_Sen[2].get(),
                     Option_Sen[3].get(),
                     Option_Sen[5].get(),
                     Option_Sen[6].get(),
                     Option_Sen[7].get(),
                     Option_Sen[8].get(),
                     Option_Sen[9].get(),
                     Option_Sen[10].get(),
                     Option_Sen[11].get(),
                     Option_Sen[12].get(),
                     &Text1,
                     &Text2,
                     &Text3,
                     &Text4,
                     &Command_Exit,
                     &Command_Cancel,
                     &Command_Last_Values,
                     &Command_Calculator,
                     &Command_Remarks,
                     &Check_Sequence});
  // Tab skips the pictures themselves and reaches the options they hold.
  for (auto& p : Pictures) p->tab_stop = false;
  wire();
}

void Form_Sen::lay_out() {
  // Every option is 255 high; the ones inside a picture get an empty caption, since the formula
  // picture beside them shows what they are.
  auto option = [&](int k, forms::Control& container, int left, int top, int width, const char* caption) {
    Place(*Option_Sen[static_cast<std::size_t>(k)], &container, left, top, width, 255, caption);
  };

  Place(Frame1, nullptr, 120, 120, 3975, 975, "Enter a Sensitivity Coefficient");
  option(0, Frame1, 120, 300, 3300, "Use a Sensitivity Coefficient value of 1");
  option(1, Frame1, 120, 600, 3300, "Enter a value (8 char. max.) or use previous value");
  Place(Image11, &Frame1, 3480, 240, 420, 420);
  Image11.set_picture("help_topics");
  Image11.tool_tip = "Help Topics";

  Place(Frame2, nullptr, 120, 1200, 3975, 2655, "Compute a Sensitivity Coefficient - Numerical Methods");
  Place(Label5, &Frame2, 120, 240, 3600, 255, "Type A");
  option(2, Frame2, 240, 480, 3600, "Repeatability - Short Term Varability");
  option(3, Frame2, 240, 780, 3600, "Reproducibility - Day to Day Varability");
  Place(Label6, &Frame2, 120, 1080, 3600, 255, "Type B");
  option(5, Frame2, 240, 1320, 3600, "Reference Standard");
  Place(Label8, &Frame2, 120, 1620, 3600, 255, "Type A or Type B");
  option(6, Frame2, 240, 1860, 3600, "Experimental (change in X due to a change in Y)");

  Place(Frame5, nullptr, 4200, 120, 3255, 3735, "Compute a Sensitivity Coefficient");
  Place(Label1, &Frame5, 120, 240, 3015, 255, "Partial Derivatives - Single Variable");
  for (int i = 0; i < 6; ++i) {
    forms::PictureBox& p = *Pictures[static_cast<std::size_t>(i)];
    Place(p, &Frame5, 120, 540 + 520 * i, 3015, 465);
    // The model of the method, drawn by the front end.
    p.set_picture("sen_formula_" + std::to_string(kFirstPartial + i));
    // The option sits at (60, 105) inside its own picture, left of the formula.
    option(kFirstPartial + i, p, 60, 105, 255, "");
  }

  Place(Frame3, nullptr, 7560, 120, 4080, 3735);
  Place(Label10, &Frame3, 120, 180, 3840, 255, "Scientific Notation may be used for entries > 8 digits");
  const auto box_labels = box_captions();
  const auto text_boxes = boxes();
  const char* default_captions[4] = {"A", "B", "C", "D"};
  for (std::size_t i = 0; i < 4; ++i) {
    // The boxes form a 2×2 grid: i = 0 at (120, 480), i = 1 at (2160, 480), i = 2 at (120, 1140),
    // i = 3 at (2160, 1140), each caption 240 above its box.
    const int left = i % 2 == 0 ? 120 : 2160;
    const int top = i < 2 ? 480 : 1140;
    Place(*box_labels[i], &Frame3, left, top, 1800, 255, default_captions[i]);
    Place(*text_boxes[i], &Frame3, left, top + 240, 1800, 315);
    // Eight characters, as the option caption "8 char. max." tells the user.
    text_boxes[i]->max_length = 8;
  }
  Place(Command_Last_Values, &Frame3, 120, 1860, 3840, 375, "Get Previous Data");
  Place(Command_Exit, &Frame3, 120, 2340, 1800, 375, "OK");
  Place(Command_Cancel, &Frame3, 2160, 2340, 1800, 375, "Cancel");
  Place(Command_Calculator, &Frame3, 120, 2820, 1800, 375, "Calculator");
  Place(Command_Remarks, &Frame3, 2160, 2820, 1800, 375, "Remarks");
  Place(Check_Sequence, &Frame3, 120, 3300, 3000, 255, " Auto Sequence Entries");
  Check_Sequence.set_value(1);

  Place(Frame4, nullptr, 120, 3960, 11520, 1170);
  Place(Label3, &Frame4, 120, 240, 3000, 255, "Selection Information");
  Place(Label_Compute, &Frame4, 120, 480, 11280, 615, "Info");
  Label_Compute.word_wrap = true;

  // Hidden until a method that uses them is chosen.
  Label10.set_visible(false);
  // Text1 alone stays visible at the start; Clear_Entries, run on each method choice, then hides
  // all four until a method shows its own.
  for (std::size_t i = 0; i < 4; ++i) {
    box_labels[i]->set_visible(false);
    if (i > 0) text_boxes[i]->set_visible(false);
  }
  Command_Last_Values.set_visible(false);
}

void Form_Sen::wire() {
  for (int k = 0; k < kMethods; ++k) {
    auto& o = Option_Sen[static_cast<std::size_t>(k)];
    if (!o) continue;
    o->on_click = [this, k] { Option_Sen_Click(k); };
    o->on_key_press = [this, k](int& key) { Option_Sen_KeyPress(k, key); };
  }
  for (int i = 0; i < 6; ++i)
    Pictures[static_cast<std::size_t>(i)]->on_click = [this, i] { Picture_Click(kFirstPartial + i); };
  const auto text_boxes = boxes();
  // The boxes take every key and check their text on each change, a paste's
  // too; they hold numbers, so a paste too long for them is refused whole,
  // but only once it has lost the outer blanks that the check trims.
  for (int i = 0; i < 4; ++i) {
    forms::TextBox& box = *text_boxes[static_cast<std::size_t>(i)];
    // Handlers get box numbers 1 to 4; Text_Change subtracts 1 to index into boxes().
    box.on_change = [this, i] { Text_Change(i + 1); };
    Wire_Numeric_Box(box, Checked_On_Change, [this, i](int& key) { Text_KeyPress(i + 1, key); });
    box.paste_rule.trims_blanks = true;
    box.key_rule_passes = Passes_All_But_Enter;
  }
  Command_Exit.on_click = [this] { Command_Exit_Click(); };
  Command_Cancel.on_click = [this] { Command_Cancel_Click(); };
  Command_Last_Values.on_click = [this] { Command_Last_Values_Click(); };
  Command_Calculator.on_click = [this] { Command_Calculator_Click(); };
  Command_Remarks.on_click = [this] { Command_Remarks_Click(); };
  Check_Sequence.on_click = [this] { Check_Sequence_Click(); };
  Image11.on_click = [this] { Image11_Click(); };
  Label1.on_click = [this] { Label1_Click(); };
}

std::array<forms::TextBox*, 4> Form_Sen::boxes() { return {&Text1, &Text2, &Text3, &Text4}; }
std::array<forms::Label*, 4> Form_Sen::box_captions() {
  return {&Label_Text1, &Label_Text2, &Label_Text3, &Label_Text4};
}

int Form_Sen::selected_method() const {
  for (int k = 0; k < kMethods; ++k)
    if (Option_Sen[static_cast<std::size_t>(k)] && Option_Sen[static_cast<std::size_t>(k)]->value()) return k;
  // With no option checked, method 0 is used.
  return 0;
}

// ---- load and activation ----

void Form_Sen::Form_Load() {
  Resize_Form(*this);
  Center_Form(*this);
  // The screen starts on method 0, a coefficient of 1.
  Option_Sen[0]->set_value(true);
}

void Form_Sen::Form_Resize() { Resize_Form(*this); }

// The main window's Auto Sequence state is copied in each time the screen is activated.
void Form_Sen::Form_Activate() { Copy_Sequence_From_Main(Check_Sequence, Main_Window(app())); }

// ---- choosing a method ----

void Form_Sen::Clear_Entries() {
  // Emptying the boxes here means a new method never starts with the previous method's values or
  // info text.
  Label10.set_visible(false);
  for (forms::Label* l : box_captions()) l->set_visible(false);
  for (forms::TextBox* box : boxes()) {
    box->set_visible(false);
    box->set_text("");
  }
  Label_Compute.set_caption("");
  app().do_events();
}

void Form_Sen::Clear_Other_Options(int method) {
  // The options sit in several frames and pictures, so every other one is unchecked here by hand,
  // leaving one method checked at a time.
  for (int k = 0; k < kMethods; ++k)
    if (k != method && Option_Sen[static_cast<std::size_t>(k)])
      Option_Sen[static_cast<std::size_t>(k)]->set_value(false);
}

void Form_Sen::Option_Sen_Click(int index) {
  forms::Application& a = app();
  const auto method = method_of(index);
  if (!method) return;
  Clear_Entries();
  Clear_Other_Options(index);
  // A method that does not fit the line's uncertainty type is refused, and the screen falls back
  // to option 0.
  const core::Sen_Error refusal = core::Sen_Type_Check(*method, a.state.Uncert_Type_Code);
  if (refusal != core::Sen_Error::None) {
    a.beep();
    a.message(std::string(core::Sen_Message(refusal)));
    Option_Sen[0]->set_value(true);
    return;
  }
  const core::Sen_Method_Info& info = core::Sen_Info(*method);
  // Method 0 shows no boxes; every other method shows its first info.box_count boxes with the
  // captions from its info.
  if (index >= 1) {
    const auto labels = box_captions();
    const auto text_boxes = boxes();
    for (int i = 0; i < info.box_count; ++i) {
      labels[static_cast<std::size_t>(i)]->set_caption(std::string(info.captions[static_cast<std::size_t>(i)]));
      labels[static_cast<std::size_t>(i)]->set_visible(true);
      text_boxes[static_cast<std::size_t>(i)]->set_visible(true);
    }
    Label10.set_visible(true);
  }
  Label_Compute.set_caption(std::string(info.info));
  // "Get Previous Data" is shown only for methods whose info asks for it.
  Command_Last_Values.set_visible(info.shows_previous);
  // Methods with boxes put the cursor in the first one.
  if (index >= 1) a.set_focus(Text1);
}

void Form_Sen::Picture_Click(int method) { Option_Sen[static_cast<std::size_t>(method)]->set_value(true); }

void Form_Sen::Option_Sen_KeyPress(int, int& key) {
  if (key != forms::keys::kEnter) return;
  key = 0;
  app().send_tab();
}

// ---- the four boxes ----

// Every change is checked, typed, pasted or set by the program alike.
void Form_Sen::Text_Change(int box) {
  forms::TextBox& text_box = *boxes()[static_cast<std::size_t>(box - 1)];
  // A text the check refuses empties the box; a text it accepts may come back normalised.
  const std::optional<std::string> checked = core::Sen_Entry_Check(text_box.text());
  if (!checked) {
    forms::Application& a = app();
    a.beep();
    a.message(std::string(core::Sen_Message(core::Sen_Error::Invalid_Entry)));
    text_box.set_text("");
    return;
  }
  // Writing back only when the text differs lets the change this raises find the text unchanged
  // and stop there.
  if (*checked != text_box.text()) text_box.set_text(*checked);
}

void Form_Sen::Text_KeyPress(int, int& key) {
  if (key != forms::keys::kEnter) return;
  key = 0;
  app().send_tab();
}

// ---- the commands ----

void Form_Sen::Command_Exit_Click() {
  forms::Application& a = app();
  const int index = selected_method();
  // An index with no method falls back to method One, so Sen_Compute always gets a method.
  const core::Sen_Result result = core::Sen_Compute(method_of(index).value_or(core::Sen_Method::One),
                                                    {Text1.text(), Text2.text(), Text3.text(), Text4.text()});
  if (result.error != core::Sen_Error::None) {
    a.beep();
    a.message(std::string(core::Sen_Message(result.error)));
    // focus_box names the box at fault as 1 to 4; any other value leaves the focus where it is.
    if (result.focus_box >= 1 && result.focus_box <= 4)
      a.set_focus(*boxes()[static_cast<std::size_t>(result.focus_box - 1)]);
    return;
  }
  New_MainForm& main = Main_Window(a);
  // Write_Entry_Box cuts the result to Text_Sens's length limit.
  Write_Entry_Box(main.Text_Sens, result.text);
  // Only the computed methods, index 2 and up, store their inputs for "Get Previous Data".
  if (index >= 2) Last_Values();
  a.unload(*this);
  if (main.Check_Sequence.value() == 1) {
    // In sequence mode the type code is taken from the main window's active line before the
    // divisor screen opens.
    a.state.Uncert_Type_Code = main.Active_Type_Code();
    main.Show_Divisor_Screen();
  } else {
    a.set_focus(main.Text_Dist);
  }
}

void Form_Sen::Command_Cancel_Click() { app().unload(*this); }

void Form_Sen::Last_Values() {
  auto& last = app().state.Last_Value;
  const auto text_boxes = boxes();
  // Slots 1 to 4 of Last_Value hold the boxes in order, Text3 going to slot 3; slot 0 is not
  // touched.
  for (std::size_t i = 0; i < 4; ++i) last[i + 1] = text_boxes[i]->text();
}

void Form_Sen::Command_Last_Values_Click() {
  const auto& last = app().state.Last_Value;
  const auto text_boxes = boxes();
  // Each restored value raises a change, so it passes the same check as a typed one.
  for (std::size_t i = 0; i < 4; ++i) text_boxes[i]->set_text(last[i + 1]);
  app().set_focus(Text1);
}

// This screen starts the calculator from its folder whatever the system file
// said at start-up.
void Form_Sen::Command_Calculator_Click() {
  // The message is shown when the calculator cannot be started.
  Start_Calculator_From_Its_Folder(app(), "Calculator Path or File 'CALC.EXE' not found, check System File.");
}

// The screen is as it was when the remarks window returns.
void Form_Sen::Command_Remarks_Click() { Show_Remarks(app()); }

void Form_Sen::Check_Sequence_Click() { Copy_Sequence_To_Main(Check_Sequence, Main_Window(app())); }

void Form_Sen::Image11_Click() { Show_Help_List(app()); }

// The topic title comes from core by its number.
void Form_Sen::Label1_Click() { Show_Help_Topic(app(), core::help_title_for_number(47)); }

}  // namespace quandor
