// The Welch-Satterthwaite computation of the screen, the relative
// uncertainties of the Type B lines and the key rules of its two boxes.
#include <algorithm>

#include "budget/shared_helpers.h"
#include "core/line_text.h"
#include "core/number_text.h"
#include "dof/form_degree.h"
#include "entry/entry_sequence.h"

namespace quandor {

namespace {
const char* refusal_text(core::Ws_Error e) {
  switch (e) {
    case core::Ws_Error::No_Type_A: return "Option set to Type A Only, NO Type A values present.";
    case core::Ws_Error::No_Type_B: return "Option set to Type B Only, NO Type B values present.";
    case core::Ws_Error::No_Values: return "NO Type A or Type B values present.";
    case core::Ws_Error::Out_Of_Range:
      return "Computed value out of range - check STD Uncert values and Relative Uncert percentages.";
    case core::Ws_Error::No_Combined_Uncert: return "NO Combined Standard Uncertainty present.";
    case core::Ws_Error::None: break;
  }
  return "";
}
}  // namespace

void Form_Degree::Command_Compute_Click() {
  forms::Application& a = app();
  core::Ws_Inputs in;
  for (int r = 1; r <= core::kWs_Lines; ++r) {
    const auto i = static_cast<std::size_t>(r - 1);
    in.type_a[i] = {Grid_Type_A.text(r, 2), Grid_Type_A.text(r, 3)};
    in.type_b[i] = {Grid_Type_B.text(r, 2), Grid_Rel_Uncert.text(r, 1)};
  }
  in.population = Option_N1.value();
  in.choice = Choice();
  in.u_combined = Combined_Std_Uncert;
  // The combined uncertainty as the screen shows it, from the results or a file.
  in.u_combined_beyond_range = core::Leading_Number_Beyond_Range(Grid_Type_B.text(21, 2));

  const core::Ws_Dof_Outcome out = core::Compute_Welch_Satterthwaite(in);
  // The degrees of freedom of each Type B line show whether or not a result follows.
  for (int r = 1; r <= core::kWs_Lines; ++r)
    if (const auto& text = out.rel_degrees[static_cast<std::size_t>(r - 1)]) Put(Grid_Rel_Uncert, r, 2, *text);
  if (out.error != core::Ws_Error::None) {
    a.beep();
    a.message(refusal_text(out.error));
    return;
  }
  Text_Computed_EDF.set_text(out.result_text);
  Write_Results_Cell(out.result_text);
}

void Form_Degree::Command_RU_Click() {
  forms::Application& a = app();
  const std::string percent = Text_Change_RU.text();
  auto refuse = [&](const char* message) {
    a.beep();
    a.message(message);
    a.set_focus(Text_Change_RU);
  };
  if (percent.empty()) return refuse("Entry for Rel. Uncert. % required.");
  const double value = core::Leading_Number(percent);
  if (!core::in_percent_range(value))
    return refuse("Entry for Rel. Uncert. % must be a number => 0 (Infinity) and <= 100.");

  int first = 1, last = core::kWs_Lines;
  if (Option_Rel_Uncert[1]->value()) {
    // From the highlight's start to its end at the last click; a highlight drawn upwards writes nothing.
    first = Grid_Rel_Uncert.row();
    last = a.state.Rel_Uncert_Row_Sel;
  }
  for (int r = std::max(first, 1); r <= std::min(last, core::kWs_Lines); ++r)
    if (!Grid_Type_B.text(r, 1).empty()) Put(Grid_Rel_Uncert, r, 1, percent);
}

void Form_Degree::Grid_Rel_Uncert_Click() { app().state.Rel_Uncert_Row_Sel = Grid_Rel_Uncert.row_sel(); }

// Blanks around a percent would spoil the report's columns.
void Form_Degree::Text_Change_RU_Change() { Text_Change_RU.set_text(core::trim_blanks(Text_Change_RU.text())); }

void Form_Degree::Text_Change_RU_KeyPress(int& key_ascii) {
  forms::Application& a = app();
  switch (core::numeric_key_verdict(key_ascii, core::Key_Filter::Range)) {
    case core::Key_Verdict::Accept:
      return;
    case core::Key_Verdict::Enter:
      key_ascii = 0;
      if (!core::in_percent_range(core::Leading_Number(Text_Change_RU.text()))) {
        a.beep();
        a.message("Relative Uncertainty range is 0 (Infinity) to 100.");
        Text_Change_RU.set_text("");
        return;
      }
      Command_RU_Click();
      return;
    case core::Key_Verdict::Refuse:
      break;
  }
  a.beep();
  a.message(core::refused_key_message(key_ascii));
  key_ascii = 0;
  Text_Change_RU.set_text("");
  a.do_events();
}

void Form_Degree::Text_Computed_EDF_KeyPress(int& key_ascii) {
  key_ascii = Numeric_Key_Filter(Text_Computed_EDF, key_ascii, core::Key_Filter::Plain, "", nullptr);
}

}  // namespace quandor
