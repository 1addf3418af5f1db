#include "core/percent_db.h"

#include <cmath>

#include "core/format_mask.h"
#include "core/number_text.h"

namespace core {

namespace {

std::string_view trim_blanks(std::string_view s) {
  const auto first = s.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

// Every logarithm to base 10 is ln(a) / ln(10), as the formulas were written.
double log10_of(double a) { return std::log(a) / std::log(10.0); }

}  // namespace

bool Percent_Mode_Uses_Y(int mode) { return mode >= 1 && mode <= 3; }

double Percent_Answer(int mode, double x, double y) {
  switch (mode) {
    case 1: return (x * y) / 100;
    case 2: return ((y - x) / x) * 100;
    case 3: return (y / x) * 100;
    case 4: return (std::pow(10.0, x / 10) - 1) * 100;
    case 5: return 10 * log10_of(std::fabs(1 + x / 100));
    case 6: return (std::pow(10.0, x / 20) - 1) * 100;
    case 7: return 20 * log10_of(std::fabs(1 + x / 100));
    case 8: return std::pow(10.0, x / 20);
    case 9: return 20 * log10_of(x);
    case 10: return 20 * log10_of(std::fabs(1 - x));
    case 11: return 20 * log10_of(std::fabs(1 + x));
    case 12: return 1 - std::pow(10.0, x / 20);
    default: return std::nan("");
  }
}

std::string Percent_Answer_Text(int mode, double answer) {
  std::string plain = Number_Text(answer);
  if (plain.size() <= 7) return plain;
  std::string masked = Percent_Mode_Uses_Y(mode) ? Format_Fixed(answer, 6, true) : Format_Fixed(answer, 7, false);
  // A nonzero answer too small for the mask's decimals keeps its exponent
  // form, as short small answers ("1.5E-07") already show: never a zero.
  if (answer != 0 && masked.find_first_of("123456789") == std::string::npos) return plain;
  return masked;
}

Percent_Result Percent_Compute(int mode, std::string_view x_text, std::string_view y_text) {
  const std::string_view x_trimmed = trim_blanks(x_text);
  if (x_trimmed.empty()) return {Percent_Error::X_Required, {}};
  const double x = Leading_Number(x_text);
  if (x == 0) return {Percent_Error::X_Zero, {}};
  double y = 0;
  if (Percent_Mode_Uses_Y(mode)) {
    if (trim_blanks(y_text).empty()) return {Percent_Error::Y_Required, {}};
    y = Leading_Number(y_text);
    if (y == 0) return {Percent_Error::Y_Zero, {}};
  }
  if (mode >= 9 && mode <= 11 && x_trimmed.front() == '-') return {Percent_Error::Negative_Magnitude, {}};
  // An entry written beyond the double's range reads as infinite; an answer
  // that overflows or meets log(0) is not finite. Neither is shown.
  if (!std::isfinite(x) || !std::isfinite(y)) return {Percent_Error::Out_Of_Range, {}};
  const double answer = Percent_Answer(mode, x, y);
  if (!std::isfinite(answer)) return {Percent_Error::Out_Of_Range, {}};
  // A product, a quotient or a power of entries that are not 0 is never 0:
  // a 0 there is an answer below the smallest number, out of range as one
  // beyond the largest is, not an answer of zero.
  if (answer == 0 && (mode == 1 || mode == 3 || mode == 8)) return {Percent_Error::Out_Of_Range, {}};
  return {Percent_Error::None, Percent_Answer_Text(mode, answer)};
}

}  // namespace core
