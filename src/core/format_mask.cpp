#include "core/format_mask.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>

#include "core/number_text.h"

namespace core {

namespace {

// Beyond this many decimals every finite double is shown in full, so larger
// requests only cost memory.
constexpr int kMaxDecimals = 400;

constexpr int kGeneralLimit = 8;
constexpr int kWorksheetGeneralLimit = 11;

// Keeps the first `keep` digits of a form, rounding half away from zero on
// the next digit; a carry past the first digit raises the exponent.
Decimal_Form round_digits(Decimal_Form form, int keep) {
  const int count = static_cast<int>(form.digits.size());
  if (form.digits == "0" || keep >= count) return form;
  const bool up = keep >= 0 && form.digits[static_cast<std::size_t>(keep)] >= '5';
  if (keep < 0 || (keep == 0 && !up)) return Decimal_Form{};
  std::string kept = form.digits.substr(0, static_cast<std::size_t>(keep));
  if (up) {
    int i = keep - 1;
    while (i >= 0 && kept[static_cast<std::size_t>(i)] == '9') kept[static_cast<std::size_t>(i--)] = '0';
    if (i >= 0) {
      ++kept[static_cast<std::size_t>(i)];
    } else {
      kept.insert(kept.begin(), '1');
      ++form.exponent;
    }
  }
  while (kept.size() > 1 && kept.back() == '0') kept.pop_back();
  form.digits = kept;
  return form;
}

std::string exponent_text(int exponent, int min_digits) {
  std::string digits = std::to_string(std::abs(exponent));
  if (static_cast<int>(digits.size()) < min_digits) {
    digits.insert(0, static_cast<std::size_t>(min_digits) - digits.size(), '0');
  }
  return (exponent < 0 ? "-" : "") + digits;
}

// The General rule: the plain text unless it is longer than the limit.
std::string general(double value, int limit, int exponent_digits) {
  std::string text = Number_Text(value);
  if (static_cast<int>(text.size()) > limit) return Format_Scientific(value, 4, exponent_digits);
  return text;
}

// The eleven masks shared by the main window and the screens; only the
// General rule and the exponent width of 8-10 differ between them.
std::string by_index(double value, int index, int scientific_exponent_digits) {
  if (!std::isfinite(value)) return "";
  if (index == 0) return general(value, kGeneralLimit, 2);
  if (index >= 1 && index <= 7) return Format_Decimal(value, index + 1);
  if (index >= 8 && index <= 10) return Format_Scientific(value, index - 6, scientific_exponent_digits);
  return Number_Text(value);
}

// A finite value rounded to k decimals: its sign, its integer digits (none
// for 0) and its decimals without trailing zeros.
struct Fixed_Parts {
  std::string sign;
  std::string whole;
  std::string fraction;
};

Fixed_Parts fixed_parts(double value, int decimals) {
  decimals = std::clamp(decimals, 0, kMaxDecimals);
  const Decimal_Form start = To_Decimal_Form(value);
  const Decimal_Form form = round_digits(start, start.exponent + 1 + decimals);
  Fixed_Parts parts;
  if (form.digits == "0") return parts;  // also a negative value rounded away: no sign
  const std::string& d = form.digits;
  if (form.negative) parts.sign = "-";
  if (form.exponent >= 0) {
    const std::size_t width = static_cast<std::size_t>(form.exponent) + 1;
    parts.whole = d.substr(0, std::min(width, d.size()));
    parts.whole.append(width - parts.whole.size(), '0');
    if (d.size() > width) parts.fraction = d.substr(width);
  } else {
    parts.fraction = std::string(static_cast<std::size_t>(-form.exponent - 1), '0') + d;
  }
  return parts;
}

}  // namespace

std::string Format_Decimal(double value, int decimals) {
  if (!std::isfinite(value)) return "";
  const Fixed_Parts parts = fixed_parts(value, decimals);
  return parts.sign + parts.whole + "." + parts.fraction;
}

std::string Format_Fixed(double value, int decimals, bool leading_zero) {
  if (!std::isfinite(value)) return "";
  Fixed_Parts parts = fixed_parts(value, decimals);
  if (parts.whole.empty() && leading_zero) parts.whole = "0";
  // The mask's "0" places are required digits: trailing zeros stay.
  parts.fraction.append(static_cast<std::size_t>(std::clamp(decimals, 0, kMaxDecimals)) - parts.fraction.size(), '0');
  return parts.sign + parts.whole + "." + parts.fraction;
}

std::string Format_Scientific(double value, int decimals, int exponent_digits) {
  if (!std::isfinite(value)) return "";
  decimals = std::clamp(decimals, 0, kMaxDecimals);
  exponent_digits = std::clamp(exponent_digits, 1, kMaxDecimals);
  const Decimal_Form form = round_digits(To_Decimal_Form(value), decimals + 1);
  std::string mantissa = form.digits.substr(1);
  mantissa.append(static_cast<std::size_t>(decimals) - mantissa.size(), '0');
  const bool zero = form.digits == "0";
  return (form.negative && !zero ? "-" : "") + form.digits.substr(0, 1) + "." + mantissa + "E" +
         exponent_text(zero ? 0 : form.exponent, exponent_digits);
}

std::string Format_Resolution(double value, int resolution_index) {
  return by_index(value, resolution_index, 1);
}

std::string Format_Resolution_Text(const std::string& value_text, int resolution_index) {
  const std::optional<double> value = Whole_Number(value_text);
  return value ? Format_Resolution(*value, resolution_index) : value_text;
}

std::string Format_Dist_Trash(double value, int resolution_index) {
  return by_index(value, resolution_index, 2);
}

std::string Format_Sen_Trash(double value) {
  if (!std::isfinite(value)) return "";
  std::string text = Number_Text(value);
  if (static_cast<int>(text.size()) > kGeneralLimit) return Format_Scientific(value, 2, 2);
  return text;
}

std::string Format_Sen_Trash_Text(const std::string& value_text) {
  const std::optional<double> value = Whole_Number(value_text);
  return value ? Format_Sen_Trash(*value) : value_text;
}

std::string Format_Meas_Stats_Trash(double value, int format_position) {
  if (!std::isfinite(value)) return "";
  // The window reads the value back from its plain text before masking it.
  return by_index(Leading_Number(Number_Text(value)), format_position, 1);
}

std::string Format_Worksheet_Result(double value, int format_position) {
  if (!std::isfinite(value)) return "";
  if (format_position >= 1 && format_position <= 10) return Format_Resolution(value, format_position);
  return general(value, kWorksheetGeneralLimit, 1);
}

}  // namespace core
