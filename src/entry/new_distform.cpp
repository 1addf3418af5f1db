/*
 * One window works in three modes chosen by its caption. In the upper half a distribution option
 * and the two lists give a divisor or k through core::Dist_Divisor_Text into Text_Result. OK then
 * checks the result and writes it to results cell (1, 4) in coverage mode, or to the entry line in
 * divisor mode before the entry sequence continues. The lower panel turns a standard uncertainty,
 * a sensitivity coefficient and the divisor in Text_Result into an uncertainty value. mode() reads
 * the caption each time, so the caption must be set before activation for the controls shown to
 * match.
 */
#include "entry/new_distform.h"

#include <cmath>

#include "app/new_mainform.h"
#include "budget/shared_helpers.h"
#include "core/coverage_tables.h"
#include "core/expanded_uncertainty.h"
#include "core/format_mask.h"
#include "core/line_evaluation.h"
#include "core/number_text.h"
#include "entry/entry_sequence.h"
#include "entry/form_eff_df.h"
#include "help/form_help.h"
#include "help/show_help_topic.h"
#include "tools/form_remarks.h"

namespace quandor {

namespace {
// Index i captions Option_Dist[i]; selected_option hands that same index to
// core::Dist_Choice_From_Index, so this order must agree with that mapping.
constexpr const char* kOptionCaptions[5] = {"Students T", "Normal (DF > 100)", "Rectangular (Uniform)", "Triangular",
                                            "U Shape"};

// The steps of the lower panel, shown only by the value tool.
std::string info_text() {
  const char* lines[] = {"    To Determine an Uncertainty From a Standard Uncertainty:",
                         "",
                         "  1. Compute or Enter a Distribution Divisor associated with the Uncertainty.",
                         "  2. Enter the Standard Uncertainty's value.",
                         "  3. Enter the Uncertainty's Sensitivity Coefficient (normally 1).",
                         "  4. Select Distribution Divisor Treatment (used with Standard Deviations).",
                         "  5. Click Compute"};
  // Lines are joined with CRLF between them and no break after the last.
  std::string text = lines[0];
  for (std::size_t i = 1; i < std::size(lines); ++i) text += "\r\n" + std::string(lines[i]);
  return text;
}

// The Help button's steps; each item ends with an empty line unless the mode says otherwise.
std::string help_text(New_DistForm::Mode mode) {
  // Example: coverage mode gives the coverage title, the four steps and the k note; divisor mode
  // gives the divisor note and the Type B note; the value tool stops after the divisor note.
  const bool coverage = mode == New_DistForm::Mode::Coverage_Factor;
  std::string text = coverage ? "STEPS FOR COMPUTING COVERAGE FACTOR" : "STEPS FOR COMPUTING DISTRIBUTION DIVISOR";
  text += "\r\n\r\n";
  for (const char* step : {"#1  Select a 'Distribution Type'", "#2  Select a 'Confidence Level'",
                           "#3  Select a 'Degrees of Freedom (DF)' or click 'Compute a Effective Degrees of Freedom'",
                           "#4  Click 'Compute Factor' then Click 'OK'"})
    text += std::string(step) + "\r\n\r\n";
  // Coverage mode returns here, so neither divisor note is added to it.
  if (coverage)
    return text +
           "    NOTE: A Coverage Factor (k) may be entered directly into Coverage Factor (k) entry field.\r\n\r\n";
  text += "    NOTE: A Distribution Divisor may be entered directly into Distribution Divisor entry field.\r\n\r\n";
  if (mode == New_DistForm::Mode::Uncert_Value) return text;
  return text + "    NOTE: If computing Type B Effective Degrees of Freedom, Steps 1 & 2 are not required.";
}

// Clearing first keeps a refill from appending a second copy of the items.
void fill(forms::ComboBox& list, const std::vector<std::string>& items, int selected) {
  list.clear();
  for (const std::string& item : items) list.add_item(item);
  list.set_list_index(selected);
}
}  // namespace

New_DistForm::New_DistForm(forms::Application& app)
    : forms::Form(app, "New_DistForm"),
      Frame2(*this, "Frame2"),
      Label1(*this, "Label1"),
      Image_Help2(*this, "Image_Help2"),
      Check_Sequence(*this, "Check_Sequence"),
      Frame3(*this, "Frame3"),
      Label2(*this, "Label2"),
      Combo_Conf(*this, "Combo_Conf"),
      Label3(*this, "Label3"),
      Combo_Deg(*this, "Combo_Deg"),
      Label_TypeB(*this, "Label_TypeB"),
      Command_Compute_Effective_Degrees(*this, "Command_Compute_Effective_Degrees"),
      Label_Eff(*this, "Label_Eff"),
      Label_Computed_Eff(*this, "Label_Computed_Eff"),
      Frame4(*this, "Frame4"),
      Label8(*this, "Label8"),
      Command_Compute(*this, "Command_Compute"),
      Text_Result(*this, "Text_Result"),
      Command_OK(*this, "Command_OK"),
      Command_Cancel(*this, "Command_Cancel"),
      Command_Remarks(*this, "Command_Remarks"),
      Command_Help(*this, "Command_Help"),
      Frame5(*this, "Frame5"),
      Label4(*this, "Label4"),
      Text_Std_Uncert(*this, "Text_Std_Uncert"),
      Label5(*this, "Label5"),
      Text_Sensitivity_Coeff(*this, "Text_Sensitivity_Coeff"),
      Label6(*this, "Label6"),
      Label_Uncert_Value(*this, "Label_Uncert_Value"),
      Check_Divisor(*this, "Check_Divisor"),
      Command_Uncert_Compute(*this, "Command_Uncert_Compute"),
      Command_Uncert_Copy(*this, "Command_Uncert_Copy"),
      Command_Readme(*this, "Command_Readme"),
      Label_Info(*this, "Label_Info") {
  // The buttons are built as one indexed array named "Option_Dist" before lay_out and wire, which
  // dereference every element.
  for (int i = 0; i < 5; ++i)
    Option_Dist[static_cast<std::size_t>(i)] = std::make_unique<forms::OptionButton>(*this, "Option_Dist", i);
  min_button = false;
  max_button = false;
  back_color = forms::kLightGrey;
  move(0, 0, 8115, 7140);
  lay_out();
  // The design state: "Students T" chosen, the sequence box ticked, the divisor a divisor.
  Option_Dist[0]->set_value(true);
  Check_Sequence.set_value(1);
  // The sensitivity coefficient starts at 1.0.
  Text_Sensitivity_Coeff.set_text("1.0");
  Label_Info.set_visible(false);
  // Tab order runs through the upper half first, then the lower panel, with the sequence box last.
  Order_Tabs(*this,
             {Option_Dist[0].get(),    Option_Dist[1].get(), Option_Dist[2].get(), Option_Dist[3].get(),
              Option_Dist[4].get(),    &Combo_Conf,          &Combo_Deg,           &Command_Compute_Effective_Degrees,
              &Command_Compute,        &Text_Result,         &Command_OK,          &Command_Cancel,
              &Command_Remarks,        &Command_Help,        &Text_Std_Uncert,     &Text_Sensitivity_Coeff,
              &Command_Uncert_Compute, &Command_Uncert_Copy, &Command_Readme,      &Check_Divisor,
              &Check_Sequence});
  wire();
}

void New_DistForm::lay_out() {
  // Place returns the control it placed, so white_box can wrap the call and give result labels a
  // border and a white background.
  auto white_box = [](forms::Label& l) {
    l.border = true;
    l.set_back_color(forms::kWhite);
  };

  Place(Frame2, nullptr, 120, 120, 2415, 2895);
  Place(Label1, &Frame2, 120, 240, 1700, 255, "Distributions Types");
  for (int i = 0; i < 5; ++i)
    Place(*Option_Dist[static_cast<std::size_t>(i)], &Frame2, 120, 600 + 360 * i, 2175, 255, kOptionCaptions[i]);
  Place(Image_Help2, &Frame2, 1920, 160, 360, 360);
  Image_Help2.set_picture("help_topics");
  Image_Help2.tool_tip = "Help Topics";
  Place(Check_Sequence, &Frame2, 120, 2520, 2175, 255, " Auto Sequence Entries");

  Place(Frame3, nullptr, 2640, 120, 2655, 2895);
  Place(Label2, &Frame3, 120, 240, 2415, 255, "Confidence Level");
  Place(Combo_Conf, &Frame3, 120, 480, 2415, 315);
  Place(Label3, &Frame3, 120, 900, 2415, 255, "Degrees of Freedom (DF)");
  Place(Combo_Deg, &Frame3, 120, 1140, 2415, 315);
  Place(Label_TypeB, &Frame3, 120, 1560, 2415, 255, "For Type B Uncertainties");
  Place(Command_Compute_Effective_Degrees, &Frame3, 120, 1800, 2415, 375, "Compute Effective DF");
  Place(Label_Eff, &Frame3, 120, 2220, 2415, 255, "Computed Effective DF ");
  white_box(Place(Label_Computed_Eff, &Frame3, 120, 2460, 2415, 315, ""));

  Place(Frame4, nullptr, 5400, 120, 2475, 2895);
  Place(Label8, &Frame4, 120, 240, 2235, 255, "Compute");
  Place(Command_Compute, &Frame4, 120, 480, 2235, 375, "Compute Dist. Divisor");
  Place(Text_Result, &Frame4, 120, 960, 2235, 315);
  // The divisor box of the entry line holds eight characters; a longer typed
  // divisor would arrive cut and read as another number.
  Text_Result.max_length = 8;
  Place(Command_OK, &Frame4, 120, 1440, 1050, 375, "OK");
  Place(Command_Cancel, &Frame4, 1305, 1440, 1050, 375, "Cancel");
  Place(Command_Remarks, &Frame4, 120, 1920, 1050, 375, "Remarks");
  Place(Command_Help, &Frame4, 1305, 1920, 1050, 375, "Help");

  // Below the short height of the first two modes, so it lies outside the window there.
  Place(Frame5, nullptr, 120, 3300, 7755, 3315, "Compute an Uncertainty Value using above Distribution Divisor");
  Place(Label4, &Frame5, 240, 360, 1500, 255, "Std Uncertainty");
  Place(Text_Std_Uncert, &Frame5, 240, 600, 1500, 315);
  Place(Label5, &Frame5, 1920, 360, 1500, 255, "Sensitivty Coeff.");
  Place(Text_Sensitivity_Coeff, &Frame5, 1920, 600, 1500, 315);
  Place(Label6, &Frame5, 3600, 360, 2000, 255, "      Computed  Uncertainty Value");
  white_box(Place(Label_Uncert_Value, &Frame5, 3600, 600, 2000, 315, ""));
  Place(Check_Divisor, &Frame5, 240, 1080, 3600, 255, "Treat Distribution Divisor as a Multiplier");
  Place(Command_Uncert_Compute, &Frame5, 5760, 540, 900, 375, "Compute");
  Place(Command_Uncert_Copy, &Frame5, 6720, 540, 900, 375, "Copy");
  Place(Command_Readme, &Frame5, 5760, 1000, 1860, 375, "Read Me");
  white_box(Place(Label_Info, &Frame5, 240, 1500, 7275, 1695, ""));
  Label_Info.word_wrap = true;
}

void New_DistForm::wire() {
  // Each lambda captures its own i by value; Option_Dist_Click ignores it and reads
  // selected_option instead.
  for (int i = 0; i < 5; ++i) Option_Dist[static_cast<std::size_t>(i)]->on_click = [this, i] { Option_Dist_Click(i); };
  Combo_Conf.on_click = [this] { Combo_Conf_Click(); };
  Combo_Deg.on_click = [this] { Combo_Deg_Click(); };
  Command_Compute.on_click = [this] { Command_Compute_Click(); };
  Command_OK.on_click = [this] { Command_OK_Click(); };
  Command_Cancel.on_click = [this] { Command_Cancel_Click(); };
  Command_Help.on_click = [this] { Command_Help_Click(); };
  Command_Compute_Effective_Degrees.on_click = [this] { Command_Compute_Effective_Degrees_Click(); };
  Command_Remarks.on_click = [this] { Command_Remarks_Click(); };
  Image_Help2.on_click = [this] { Image_Help2_Click(); };
  Command_Readme.on_click = [this] { Command_Readme_Click(); };
  Check_Sequence.on_click = [this] { Check_Sequence_Click(); };
  Command_Uncert_Compute.on_click = [this] { Command_Uncert_Compute_Click(); };
  Command_Uncert_Copy.on_click = [this] { Command_Uncert_Copy_Click(); };
  Wire_Numeric_Box(Text_Result, core::Key_Filter::Plain, [this](int& key) { Text_Result_KeyPress(key); });
  Wire_Numeric_Box(Text_Std_Uncert, core::Key_Filter::Plain, [this](int& key) { Text_Std_Uncert_KeyPress(key); });
  Wire_Numeric_Box(Text_Sensitivity_Coeff, core::Key_Filter::Plain,
                   [this](int& key) { Text_Sensitivity_Coeff_KeyPress(key); });
}

// Example: "Coverage Factor (k)" gives Coverage_Factor; the divisor caption, an empty caption or
// any other text gives Divisor.
New_DistForm::Mode New_DistForm::mode() const {
  if (caption() == kCoverageCaption) return Mode::Coverage_Factor;
  if (caption() == kUncertValueCaption) return Mode::Uncert_Value;
  return Mode::Divisor;
}

// Example: Frame2 is 2895 high, so 1.25 × 2895 = 3618.75, rounded to 3619.
int New_DistForm::Short_Height() const { return static_cast<int>(std::lround(1.25 * Frame2.height())); }

// The first ticked option wins; if none is ticked, 0 is returned, the "Students T" option.
int New_DistForm::selected_option() const {
  for (int i = 0; i < 5; ++i)
    if (Option_Dist[static_cast<std::size_t>(i)]->value()) return i;
  return 0;
}

// ---- load, activation, unload ----

void New_DistForm::Form_Load() {
  Center_Form(*this);
  // The lists of "Students T"; refilling selects the defaults, which empties the result.
  Option_Dist_Click(0);
  Label_Info.set_caption(info_text());
  // The sequence box starts as a copy of the main window's.
  Copy_Sequence_From_Main(Check_Sequence, Main_Window(app()));
}

// The set-up by mode; running it again changes nothing.
void New_DistForm::Form_Activate() {
  New_MainForm& main = Main_Window(app());
  const Mode m = mode();
  // Only divisor mode shows the effective-DF button, and only when the main window's type text is
  // not exactly "Type A", so an empty type also shows it.
  const bool type_b_line = m == Mode::Divisor && main.Combo_Uncert_Type.text() != "Type A";
  Label_TypeB.set_visible(type_b_line);
  Command_Compute_Effective_Degrees.set_visible(type_b_line);
  Label_Eff.set_visible(m == Mode::Coverage_Factor);
  Label_Computed_Eff.set_visible(m == Mode::Coverage_Factor);
  // An empty results cell (1, 5) leaves the caption as it was, empty from lay_out on first
  // activation.
  if (m == Mode::Coverage_Factor && !main.Grid_Results.text(1, 5).empty())
    Label_Computed_Eff.set_caption(main.Grid_Results.text(1, 5));
  Command_Compute.set_caption(m == Mode::Coverage_Factor ? "Coverage Factor" : "Compute Dist. Divisor");
  if (m == Mode::Uncert_Value) Check_Sequence.set_visible(false);
  // With OK disabled, Command_Compute_Click and Text_Result_KeyPress skip moving focus to it.
  Command_OK.set_enabled(m != Mode::Uncert_Value);
}

void New_DistForm::Form_Unload(bool&) { app().do_events(); }

// ---- the upper half: distribution, lists, Compute ----

void New_DistForm::Option_Dist_Click(int) {
  // The result is emptied before the lists are refilled, so a divisor of the old distribution can
  // never be accepted with the new one.
  Text_Result.set_text("");
  const auto choice = core::Dist_Choice_From_Index(selected_option());
  // An index the mapping does not know falls back to the "Students T" lists.
  const core::Dist_Lists lists = core::Lists_For(choice.value_or(core::Dist_Choice::Students_T));
  fill(Combo_Deg, lists.deg_items, lists.deg_index);
  fill(Combo_Conf, lists.conf_items, lists.conf_index);
}

void New_DistForm::Combo_Conf_Click() { Text_Result.set_text(""); }
void New_DistForm::Combo_Deg_Click() { Text_Result.set_text(""); }

void New_DistForm::Command_Compute_Click() {
  // Emptied first, so a failed computation, with no choice or no text returned, leaves an empty
  // box that OK refuses rather than an old value.
  Text_Result.set_text("");
  const auto choice = core::Dist_Choice_From_Index(selected_option());
  if (choice) {
    if (auto text = core::Dist_Divisor_Text(*choice, Combo_Conf.list_index(), Combo_Deg.list_index()))
      Text_Result.set_text(*text);
  }
  if (Command_OK.enabled()) app().set_focus(Command_OK);
}

// ---- OK, Cancel and the other buttons ----

void New_DistForm::Command_OK_Click() {
  forms::Application& a = app();
  const std::string result = Text_Result.text();
  // An empty result is refused without touching the box or focus.
  if (result.empty()) {
    a.beep();
    a.message("No Computed Result - please compute before continuing.");
    return;
  }
  // Each later refusal beeps, shows its message, empties Text_Result and puts focus there for a
  // new entry.
  auto refuse = [&](const char* message) {
    a.beep();
    a.message(message);
    Text_Result.set_text("");
    a.set_focus(Text_Result);
  };
  New_MainForm& main = Main_Window(a);
  if (mode() == Mode::Coverage_Factor) {
    // The k is read as "Compute Expanded Uncert" reads it, so whatever is
    // written here is a k that the expanded uncertainty computes with.
    switch (core::Read_Coverage_Factor(result).reading) {
      case core::Coverage_Reading::Ok:
        break;
      case core::Coverage_Reading::Out_Of_Range:
        return refuse("Value out of range.");
      case core::Coverage_Reading::Not_A_Number:
        return refuse("Coverage Factor must be a number - please enter numeric value.");
      case core::Coverage_Reading::Not_Above_Zero:
        // U = u_c x k: a k of 0 or less gives no expanded uncertainty at all.
        return refuse("Coverage Factor must be greater than zero - please enter positive value.");
    }
    // Coverage mode writes only this one results cell, left-aligned, and does not continue the
    // entry sequence.
    main.Grid_Results.set_text(1, 4, result);
    main.Grid_Results.set_alignment(1, 4, forms::Alignment::Left);
    a.unload(*this);
    return;
  }
  // A typed number beyond the double range would make every later sum infinite, or 0.
  if (core::Leading_Number_Beyond_Range(result)) return refuse("Value out of range.");
  // The same fallback as in Option_Dist_Click applies, so the code written always names some
  // distribution.
  const auto choice = core::Dist_Choice_From_Index(selected_option()).value_or(core::Dist_Choice::Students_T);
  // The distribution code, the result text and the DF list's text go to the entry line; this
  // window is unloaded before After_Distribution_Screen so the next screen opens alone.
  Write_Distribution_Entry(main, std::string(core::Dist_Code(choice)), result, Combo_Deg.text());
  a.unload(*this);
  After_Distribution_Screen(main);
}

void New_DistForm::Command_Cancel_Click() { app().unload(*this); }

void New_DistForm::Command_Help_Click() { app().message(help_text(mode())); }

void New_DistForm::Command_Compute_Effective_Degrees_Click() {
  forms::Application& a = app();
  // This window is unloaded before Form_Eff_DF is shown modally, so the two are never open
  // together.
  a.unload(*this);
  a.show_modal(a.load<Form_Eff_DF>());
}

// The remarks window is not part of the program yet.
void New_DistForm::Command_Remarks_Click() { Show_Remarks(app()); }

void New_DistForm::Image_Help2_Click() { Show_Help_List(app()); }

// Read Me opens the help topic named by this string.
void New_DistForm::Command_Readme_Click() { Show_Help_Topic(app(), "DETERMINE AN UNCERTAINTY FROM A STD UNCERTAINTY"); }

// Ticking here changes the main window's sequence setting too.
void New_DistForm::Check_Sequence_Click() { Copy_Sequence_To_Main(Check_Sequence, Main_Window(app())); }

// ---- the lower panel ----

void New_DistForm::Command_Uncert_Compute_Click() {
  forms::Application& a = app();
  // A refusal: beep, its message, and optionally the box emptied and focused.
  auto refuse = [&](const char* message, forms::TextBox* box, bool empty) {
    a.beep();
    a.message(message);
    if (!box) return;
    if (empty) box->set_text("");
    a.set_focus(*box);
  };
  // A missing divisor only warns; no box is emptied or focused.
  if (Text_Result.text().empty()) return refuse("Distribution Divisor not computed - please compute.", nullptr, false);
  // Empty boxes are focused but not cleared, having nothing to clear.
  if (Text_Std_Uncert.text().empty())
    return refuse("Std Uncertainty required - please enter value.", &Text_Std_Uncert, false);
  if (Text_Sensitivity_Coeff.text().empty())
    return refuse("Sensitivity Coefficient required - please enter value.", &Text_Sensitivity_Coeff, false);
  // A number beyond the double range is refused before its zero check: it
  // would read as infinity, or as 0 and be called zero.
  const auto beyond = [](const forms::TextBox& box) { return core::Leading_Number_Beyond_Range(box.text()); };
  // All three are parsed up front, but each value is used only after its own range and zero checks
  // have passed, in the order uncertainty, coefficient, divisor.
  const double s = core::Leading_Number(Text_Std_Uncert.text());
  const double c = core::Leading_Number(Text_Sensitivity_Coeff.text());
  const double d = core::Leading_Number(Text_Result.text());
  if (beyond(Text_Std_Uncert)) return refuse("Value out of range.", &Text_Std_Uncert, true);
  if (s == 0)
    return refuse("Std Uncertainty can not equal zero - please enter non-zero value.", &Text_Std_Uncert, true);
  if (beyond(Text_Sensitivity_Coeff)) return refuse("Value out of range.", &Text_Sensitivity_Coeff, true);
  if (c == 0)
    return refuse("Sensitivity Coefficient can not equal zero - please enter non-zero value.", &Text_Sensitivity_Coeff,
                  true);
  if (beyond(Text_Result)) return refuse("Value out of range.", &Text_Result, true);
  // A zero divisor gives no uncertainty value whichever way it is treated:
  // inverted it has no value, multiplying it would make every value 0.
  if (d == 0)
    return refuse("Distribution Divisor can not equal zero - please enter non-zero value.", &Text_Result, true);
  // A ticked Check_Divisor (value 1) asks for the divisor to be used as a multiplier.
  const double value = core::Uncert_Value_From_Std(s, c, d, Check_Divisor.value() == 1);
  // Only extreme entries give a value past the largest double or below the
  // smallest that keeps its digits (never 0: no entry is 0); the value
  // entered first is the one to change.
  if (core::Computed_Beyond_Range(value, true)) return refuse("Value out of range.", &Text_Std_Uncert, true);
  // The value is shown through Format_Trash, under the resolution held in app state.
  Label_Uncert_Value.set_caption(Format_Trash(value));
}

void New_DistForm::Command_Uncert_Copy_Click() {
  forms::Desktop& d = app().desktop();
  d.clipboard_clear();
  // The four texts are copied as they stand, one per line joined with "\n", not as re-read
  // numbers, so the copy works even before Compute.
  d.clipboard_set_text("Standard Uncertainty = " + Text_Std_Uncert.text() + "\nSensitivity Coefficient = " +
                       Text_Sensitivity_Coeff.text() + "\nDistribution Divisor = " + Text_Result.text() +
                       "\nComputed Uncertainty Value = " + Label_Uncert_Value.caption());
}

std::string New_DistForm::Format_Trash(double value) const {
  // The display format depends on app().state.Resolution_Index, so the same value can show
  // differently after that setting changes.
  return core::Format_Dist_Trash(value, app().state.Resolution_Index);
}

// ---- keys of the three boxes ----

void New_DistForm::Text_Result_KeyPress(int& key) {
  // The callback moves focus to OK only when OK is enabled, which is never in the value tool.
  key = Numeric_Key_Filter(Text_Result, key, core::Key_Filter::Plain, "", [this] {
    if (Command_OK.enabled()) app().set_focus(Command_OK);
  });
}

void New_DistForm::Text_Std_Uncert_KeyPress(int& key) {
  // The callback moves on with a Tab, from the uncertainty box to the coefficient box in the tab
  // order.
  key = Numeric_Key_Filter(Text_Std_Uncert, key, core::Key_Filter::Plain, "", [this] { app().send_tab(); });
}

void New_DistForm::Text_Sensitivity_Coeff_KeyPress(int& key) {
  // The callback moves on with a Tab, to Command_Uncert_Compute next in the tab order.
  key = Numeric_Key_Filter(Text_Sensitivity_Coeff, key, core::Key_Filter::Plain, "", [this] { app().send_tab(); });
}

}  // namespace quandor
