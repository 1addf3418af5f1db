// Compute: the statistics of the readings, shown in the chosen format. The
// coefficient of variation and the standard error are worked out from the
// computed values too, so a format that rounds s or the mean does not spoil
// them; only their own display follows the format.
#include <string>

#include "budget/shared_helpers.h"
#include "core/format_mask.h"
#include "core/number_text.h"
#include "dof/form_meas_stats.h"

namespace quandor {

std::string Form_Meas_Stats::Format_Trash(double value) const {
  return core::Format_Meas_Stats_Trash(value, Combo_Format.list_index());
}

void Form_Meas_Stats::Command_Compute_Click() {
  forms::Application& a = app();
  auto refuse = [&a](const char* message) {
    a.beep();
    a.message(message);
  };
  const core::Sample_Stats_Result result = core::Sample_Statistics(Readings());
  switch (result.error) {
    case core::Stats_Error::None:
      break;
    case core::Stats_Error::No_Readings:
      return refuse("No Measurements found and/or N or N - 1 = zero.");
    case core::Stats_Error::One_Reading:
      return refuse("At least two measurements (N) needed to compute sample statistics.");
    case core::Stats_Error::Out_Of_Range:
      return refuse("Value out of range.");
  }
  const core::Sample_Stats& s = result.stats;
  const std::string n_text = std::to_string(s.n);
  Text_N.set_caption(n_text);
  double n_of_error = s.n;
  if (Option_Default_N.value()) {
    Text_N_Value.set_text(n_text);
  } else {
    n_of_error = core::Leading_Number(Text_N_Value.text());
    // Only a pasted text can hold a sign or a number past the double range
    // (too large, or nonzero and too small: that one is no zero).
    const bool beyond = core::Leading_Number_Beyond_Range(Text_N_Value.text());
    if (n_of_error == 0 && !beyond) return refuse("Entered N Value can not equal zero.");
    if (n_of_error < 0) return refuse("Entered N Value can not be negative.");
    if (beyond) return refuse("Value out of range.");
  }
  // An N so far from the count that s / sqrt(N) leaves the double range, or
  // a mean so small beside the spread that s / mean does, has no figure to show.
  const auto error = core::Standard_Error(s.std_dev, n_of_error);
  const auto coeff = core::Coefficient_Of_Variation(s.std_dev, s.mean);
  if (!error || (s.mean != 0 && !coeff)) return refuse("Value out of range.");
  Text_Mean.set_caption(Format_Trash(s.mean));
  Text_Min.set_caption(Format_Trash(s.min));
  Text_Max.set_caption(Format_Trash(s.max));
  text_StdDev.set_caption(Format_Trash(s.std_dev));
  Text_Var.set_caption(Format_Trash(s.variance));
  // A mean of zero has no coefficient of variation: the box stays empty
  // rather than showing a figure that means nothing.
  Text_Coeff.set_caption(coeff ? Format_Trash(*coeff) : "");
  Text_Std_Error.set_caption(Format_Trash(*error));
}

}  // namespace quandor
