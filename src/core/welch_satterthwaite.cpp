#include "core/welch_satterthwaite.h"

#include <cmath>

#include "core/format_mask.h"
#include "core/number_text.h"

namespace core {

namespace {
constexpr double kMany_Degrees = 10000;  // a ">" text and a zero percent
constexpr double kShown_Limit = 100;     // above it only ">100" is shown
const char* const kAbove_Limit = ">100";

double fourth_power(double u) { return (u * u) * (u * u); }

// One sum of terms, and the sum of the squares of the lines' standard
// uncertainties. A divisor that is not positive leaves the term out: no line
// can bring fewer than no degrees of freedom, and a negative term would pull
// the sum, and with it the result, below zero; the line's uncertainty still
// counts in the squares, as the budget's root-sum-square counts it. A term or
// sum beyond a number spoils the sum, which is refused rather than shown.
struct Sum {
  double value = 0;
  double squares = 0;
  bool spoiled = false;
  void add(double u_text_value, double degrees) {
    squares += u_text_value * u_text_value;
    const double u4 = fourth_power(u_text_value);
    if (!std::isfinite(u4)) {
      spoiled = true;
      return;
    }
    if (!(degrees > 0) || std::isinf(degrees)) return;
    const double term = u4 / degrees;
    value += term;
    if (!std::isfinite(term) || !std::isfinite(value)) spoiled = true;
  }
};
}  // namespace

double Ws_Type_A_Degrees(std::string_view deg_text) {
  if (!deg_text.empty() && deg_text.front() == '>') return kMany_Degrees;
  return Leading_Number(deg_text);
}

Ws_Rel_Degrees Ws_Type_B_Degrees(std::string_view percent_text) {
  const double r = 0.01 * Leading_Number(percent_text);
  const double nu = r == 0 ? kMany_Degrees : 0.5 / (r * r);  // r*r may underflow to 0: nu is +inf
  if (nu > kShown_Limit) return {kAbove_Limit, nu};
  std::string text = Format_Fixed(nu, 3, true);
  const double shown = Leading_Number(text);
  return {std::move(text), shown};
}

std::string Ws_Result_Text(double nu_eff) {
  if (nu_eff > kShown_Limit) return kAbove_Limit;
  return Format_Fixed(nu_eff, 3, false);
}

Ws_Dof_Outcome Compute_Welch_Satterthwaite(const Ws_Inputs& in) {
  Ws_Dof_Outcome out;
  Sum a, b;
  for (const Ws_Line& line : in.type_a) {
    if (line.std_uncert.empty()) continue;
    double nu = Ws_Type_A_Degrees(line.second);
    if (in.population) nu -= 1;
    a.add(Leading_Number(line.std_uncert), nu);
  }
  for (int i = 0; i < kWs_Lines; ++i) {
    const Ws_Line& line = in.type_b[static_cast<std::size_t>(i)];
    if (line.std_uncert.empty()) continue;
    Ws_Rel_Degrees d = Ws_Type_B_Degrees(line.second);
    b.add(Leading_Number(line.std_uncert), d.value);
    out.rel_degrees[static_cast<std::size_t>(i)] = std::move(d.text);
  }
  out.sum_a = a.value;
  out.sum_b = b.value;

  // u^4 of the chosen uncertainty. A type's own comes from its lines, not
  // from the results, which "Normalize" shows multiplied by each divisor.
  double u4 = 0, sum = 0;
  switch (in.choice) {
    case Ws_Choice::Type_A:
      if (a.spoiled) return out.error = Ws_Error::Out_Of_Range, out;
      if (a.value == 0) return out.error = Ws_Error::No_Type_A, out;
      u4 = a.squares * a.squares, sum = a.value;
      break;
    case Ws_Choice::Type_B:
      if (b.spoiled) return out.error = Ws_Error::Out_Of_Range, out;
      if (b.value == 0) return out.error = Ws_Error::No_Type_B, out;
      u4 = b.squares * b.squares, sum = b.value;
      break;
    case Ws_Choice::Combined:
      if (a.spoiled || b.spoiled) return out.error = Ws_Error::Out_Of_Range, out;
      sum = a.value + b.value;
      if (sum == 0) return out.error = Ws_Error::No_Values, out;
      // Without the combined uncertainty (results not yet computed, or a file
      // that holds none) the quotient would be a bare 0, not degrees of freedom.
      if (in.u_combined == 0) return out.error = Ws_Error::No_Combined_Uncert, out;
      u4 = fourth_power(in.u_combined);
      break;
  }
  const double nu_eff = u4 / sum;
  if (!std::isfinite(nu_eff)) return out.error = Ws_Error::Out_Of_Range, out;
  out.nu_eff = nu_eff;
  out.result_text = Ws_Result_Text(nu_eff);
  return out;
}

std::string Degree_Report_Text(const Ws_Report& r) {
  const std::string end = "\r\n";
  std::string text = "Welch-Satterthwaite Method" + end;
  if (r.with_file_name) text += r.file_name + end;
  switch (r.choice) {
    case Ws_Choice::Type_A: text += "Uncertainty Type:  Type A" + end; break;
    case Ws_Choice::Type_B: text += "Uncertainty Type:  Type B" + end; break;
    case Ws_Choice::Combined: text += "Uncertainty Type:  Combined" + end; break;
  }
  // The format line names how the Deg column was read, not the option's caption.
  text += std::string("Deg. Freedom Format:  ") + (r.population ? "N-1" : "N") + end;
  if (!r.copy_rows) {
    text += "Relative Uncertainty Precentage:  " + r.percent_text + end;
  } else {
    text += "Relative Uncert % / Computed Uncert" + end;
    for (int i = 0; i < kWs_Lines; ++i) {
      const auto& row = r.rows[static_cast<std::size_t>(i)];
      if (row[0].empty()) continue;
      const int number = i + 1;
      // The percent always starts in the seventh character.
      text += std::to_string(number) + (number < 10 ? "   " : "  ") + "  " + row[0] + "  /  " + row[1] + end;
    }
  }
  return text + "Computed Effective Degrees of Freedom:  " + r.computed_text + end;
}

}  // namespace core
