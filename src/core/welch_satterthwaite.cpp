#include "core/welch_satterthwaite.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/format_mask.h"
#include "core/number_text.h"
#include "core/scaled_arithmetic.h"

namespace core {

namespace {
double fourth_power(double u) { return (u * u) * (u * u); }

constexpr double kMany_Degrees = 10000;  // a ">" text and a zero percent
constexpr double kShown_Limit = 100;     // above it only ">100" is shown
const char* const kAbove_Limit = ">100";

// The lines of one type that bring a standard uncertainty, each with the
// degrees of freedom of its term. The fourth powers are taken of the
// uncertainties divided by one power of two near the largest of them: a
// fourth power of 1E-80 (1E-320) or of 1E80 lies beyond a double, their
// quotients do not, and the quotient of the two sums, the effective degrees
// of freedom, is the same at any scale.
struct Lines {
  struct Line {
    double u;
    double degrees;
  };
  std::vector<Line> lines;
  bool beyond_range = false;  // a standard uncertainty no double holds ("1E-400")

  void add(std::string_view u_text, double degrees) {
    beyond_range = beyond_range || Leading_Number_Beyond_Range(u_text);
    lines.push_back({Leading_Number(u_text), degrees});
  }
  // A divisor that is not positive leaves the term out: no line can bring
  // fewer than no degrees of freedom, and a negative term would pull the sum,
  // and with it the result, below zero; the line's uncertainty still counts
  // in the squares, as the budget's root-sum-square counts it.
  static bool brings_term(const Line& line) { return line.degrees > 0 && !std::isinf(line.degrees); }
  double largest_with_term() const {
    double largest = 0;
    for (const Line& line : lines)
      if (brings_term(line)) largest = std::max(largest, std::fabs(line.u));
    return largest;
  }
  // The sum of the terms, every u divided by 2^scale; not finite when a term
  // or the sum lies beyond a double.
  double terms(int scale) const {
    double sum = 0;
    for (const Line& line : lines)
      if (brings_term(line)) sum += fourth_power(std::ldexp(line.u, -scale)) / line.degrees;
    return sum;
  }
  // The sum of the squares of every u divided by 2^scale.
  double squares(int scale) const {
    double sum = 0;
    for (const Line& line : lines) {
      const double u = std::ldexp(line.u, -scale);
      sum += u * u;
    }
    return sum;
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
  Lines a, b;
  for (const Ws_Line& line : in.type_a) {
    if (line.std_uncert.empty()) continue;
    double nu = Ws_Type_A_Degrees(line.second);
    if (in.population) nu -= 1;
    a.add(line.std_uncert, nu);
  }
  for (int i = 0; i < kWs_Lines; ++i) {
    const Ws_Line& line = in.type_b[static_cast<std::size_t>(i)];
    if (line.std_uncert.empty()) continue;
    Ws_Rel_Degrees d = Ws_Type_B_Degrees(line.second);
    b.add(line.std_uncert, d.value);
    out.rel_degrees[static_cast<std::size_t>(i)] = std::move(d.text);
  }
  const int scale_a = Scale_Exponent(a.largest_with_term());
  const int scale_b = Scale_Exponent(b.largest_with_term());
  // The sums as they stand, for whoever reads them; the result uses the scaled ones.
  out.sum_a = std::ldexp(a.terms(scale_a), 4 * scale_a);
  out.sum_b = std::ldexp(b.terms(scale_b), 4 * scale_b);

  // u^4 of the chosen uncertainty and the sum of the terms, at one scale. A
  // type's own u comes from its lines, not from the results, which
  // "Normalize" shows multiplied by each divisor.
  double u4 = 0, sum = 0;
  switch (in.choice) {
    case Ws_Choice::Type_A:
      sum = a.terms(scale_a);
      if (a.beyond_range || !std::isfinite(sum)) return out.error = Ws_Error::Out_Of_Range, out;
      if (sum == 0) return out.error = Ws_Error::No_Type_A, out;
      u4 = a.squares(scale_a) * a.squares(scale_a);
      break;
    case Ws_Choice::Type_B:
      sum = b.terms(scale_b);
      if (b.beyond_range || !std::isfinite(sum)) return out.error = Ws_Error::Out_Of_Range, out;
      if (sum == 0) return out.error = Ws_Error::No_Type_B, out;
      u4 = b.squares(scale_b) * b.squares(scale_b);
      break;
    case Ws_Choice::Combined: {
      const int scale = Scale_Exponent(std::max(a.largest_with_term(), b.largest_with_term()));
      sum = a.terms(scale) + b.terms(scale);
      if (a.beyond_range || b.beyond_range || in.u_combined_beyond_range || !std::isfinite(sum))
        return out.error = Ws_Error::Out_Of_Range, out;
      if (sum == 0) return out.error = Ws_Error::No_Values, out;
      // Without the combined uncertainty (results not yet computed, or a file
      // that holds none) the quotient would be a bare 0, not degrees of freedom.
      if (in.u_combined == 0) return out.error = Ws_Error::No_Combined_Uncert, out;
      u4 = fourth_power(std::ldexp(in.u_combined, -scale));
      break;
    }
  }
  // Terms exist, so u is not 0 (a type's u holds its lines' squares): a
  // result of 0, or of fewer digits than a double's, lies below the range.
  const double nu_eff = u4 / sum;
  if (Computed_Beyond_Range(nu_eff, true)) return out.error = Ws_Error::Out_Of_Range, out;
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
