#include "core/percent_db.h"

#include <cmath>

#include "core/format_mask.h"
#include "core/line_text.h"
#include "core/number_text.h"
#include "core/scaled_arithmetic.h"

namespace core {

namespace {

// Every logarithm to base 10 is ln(a) / ln(10), as the formulas were written.
double log10_of(double a) { return std::log(a) / std::log(10.0); }

// log10(|1 + a|). Near 0 the sum 1 + a would drop the digits of a small a
// (1 + 1E-17 is 1, and a small percentage would read as 0 dB), so the
// logarithm is taken of a itself there.
double log10_one_plus(double a) {
  if (a > -1) return std::log1p(a) / std::log(10.0);
  return log10_of(std::fabs(1 + a));
}

// 10 ^ t - 1. Near 0 the power is close to 1 and the difference would keep
// only the last digits of the power (a dB of 1E-17 would give 0 %), so the
// difference is taken whole there; further out nothing much cancels and the
// power is taken as written.
double ten_to_minus_one(double t) {
  const double exponent = t * std::log(10.0);
  if (std::fabs(exponent) < 1) return std::expm1(exponent);
  return std::pow(10.0, t) - 1;
}

}  // namespace

// Where the formula is zero for these entries. Anywhere else a computed 0 is
// an answer below the smallest number (1E-200 % of 1E-200, -7000 dB to
// numeric), out of range as one beyond the largest is, not an answer of zero.
bool Percent_Answer_Can_Be_Zero(int mode, double x, double y) {
  switch (mode) {
    case 2: return y == x;
    case 5:
    case 7: return x == -200;
    case 9: return x == 1;
    case 10: return x == 2;
    default: return false;
  }
}

bool Percent_Mode_Uses_Y(int mode) { return mode >= 1 && mode <= 3; }

double Percent_Answer(int mode, double x, double y) {
  switch (mode) {
    case 1: {
      // (x x y) / 100 and (y / x) x 100 without a first step that leaves the
      // range the answer stays in (1E300 x 1E9 / 100 is 1E307).
      Scaled_Number product(x);
      product *= y;
      product /= 100;
      return product.value();
    }
    case 2: {
      // (y - x) / x x 100. The difference of two entries beyond half the
      // largest double leaves the range where the answer does not (-1E308
      // to 1E308 is -200 %): it is then taken of their halves, exact there,
      // and the quotient doubled, which rounds as the plain steps would.
      const double difference = y - x;
      if (std::isfinite(difference)) return (difference / x) * 100;
      Scaled_Number ratio(y / 2 - x / 2);
      ratio /= x;
      ratio *= 200;
      return ratio.value();
    }
    case 3: {
      Scaled_Number ratio(y);
      ratio /= x;
      ratio *= 100;
      return ratio.value();
    }
    case 4: return ten_to_minus_one(x / 10) * 100;
    case 5: return 10 * log10_one_plus(x / 100);
    case 6: return ten_to_minus_one(x / 20) * 100;
    case 7: return 20 * log10_one_plus(x / 100);
    case 8: return std::pow(10.0, x / 20);
    case 9: return 20 * log10_of(x);
    case 10: return 20 * log10_one_plus(-x);
    case 11: return 20 * log10_one_plus(x);
    case 12: return -ten_to_minus_one(x / 20);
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
  const std::string x_trimmed = trim_blanks(x_text);
  if (x_trimmed.empty()) return {Percent_Error::X_Required, {}};
  // An entry no double holds (too large, or not 0 and too small: "1E-400"
  // would read as 0 and be called zero) is refused before its zero check.
  if (Leading_Number_Beyond_Range(x_text)) return {Percent_Error::X_Out_Of_Range, {}};
  const double x = Leading_Number(x_text);
  if (x == 0) return {Percent_Error::X_Zero, {}};
  double y = 0;
  if (Percent_Mode_Uses_Y(mode)) {
    if (trim_blanks(y_text).empty()) return {Percent_Error::Y_Required, {}};
    if (Leading_Number_Beyond_Range(y_text)) return {Percent_Error::Y_Out_Of_Range, {}};
    y = Leading_Number(y_text);
    if (y == 0) return {Percent_Error::Y_Zero, {}};
  }
  if (mode >= 9 && mode <= 11 && x_trimmed.front() == '-') return {Percent_Error::Negative_Magnitude, {}};
  // An answer that overflows or meets log(0) is not finite; one that is not 0
  // but too small for a double to hold with all its digits is no answer
  // either. Neither is shown.
  const double answer = Percent_Answer(mode, x, y);
  if (Computed_Beyond_Range(answer, !Percent_Answer_Can_Be_Zero(mode, x, y))) return {Percent_Error::Out_Of_Range, {}};
  return {Percent_Error::None, Percent_Answer_Text(mode, answer)};
}

}  // namespace core
