#include "core/number_text.h"

#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

namespace core {

namespace {

// Digits kept when reading a number. More than any double needs for correct
// rounding (767); a nonzero digit beyond them is kept as a sticky final 1.
constexpr std::size_t kMaxReadDigits = 800;
// Exponents are saturated here while reading, which keeps arbitrarily long
// exponent texts linear and far beyond the double range.
constexpr long long kExponentCap = 1'000'000'000LL;

bool is_digit(char c) { return c >= '0' && c <= '9'; }
bool is_ignored(char c) { return c == ' ' || c == '\t' || c == '\n'; }
bool is_blank(char c) { return c == ' ' || c == '\t'; }

// Walks a text past the characters that the leading-number rule ignores.
class Reader {
 public:
  explicit Reader(std::string_view text) : text_(text) {}
  char peek() {
    while (pos_ < text_.size() && is_ignored(text_[pos_])) ++pos_;
    return pos_ < text_.size() ? text_[pos_] : '\0';
  }
  void next() { ++pos_; }
  std::size_t pos() const { return pos_; }
  void rewind(std::size_t pos) { pos_ = pos; }

 private:
  std::string_view text_;
  std::size_t pos_ = 0;
};

// The value of significant digits times ten to a power, rounded correctly.
double compose(bool negative, const std::string& digits, long long power) {
  if (digits.empty()) return 0.0;
  const long long magnitude = power + static_cast<long long>(digits.size()) - 1;
  const double huge = negative ? -HUGE_VAL : HUGE_VAL;
  if (magnitude > 400) return huge;
  if (magnitude < -400) return 0.0;
  std::string literal = digits;
  literal += 'e';
  literal += std::to_string(power);
  double value = 0.0;
  const auto [end, error] = std::from_chars(literal.data(), literal.data() + literal.size(), value);
  (void)end;
  if (error == std::errc::result_out_of_range) return magnitude > 0 ? huge : 0.0;
  if (value == 0.0) return 0.0;
  return negative ? -value : value;
}

// The number that begins a text, and whether it has a nonzero digit (so
// that a value of 0 tells a zero from a number too small for a double).
struct Leading_Reading {
  double value = 0.0;
  bool nonzero = false;
  bool number = false;  // a digit leads, so the text begins with a number
};

Leading_Reading read_leading(std::string_view text) {
  Reader in(text);
  bool negative = false;
  if (in.peek() == '+' || in.peek() == '-') {
    negative = in.peek() == '-';
    in.next();
  }
  std::string digits;     // significant digits, leading zeros dropped
  long long power = 0;    // value = digits x 10^power
  bool any_digit = false;
  bool sticky = false;
  bool after_point = false;
  for (char c = in.peek(); is_digit(c) || (c == '.' && !after_point); c = in.peek()) {
    in.next();
    if (c == '.') {
      after_point = true;
      continue;
    }
    any_digit = true;
    if (digits.empty() && c == '0') {
      if (after_point) --power;
    } else if (digits.size() < kMaxReadDigits) {
      digits += c;
      if (after_point) --power;
    } else {
      sticky = sticky || c != '0';
      if (!after_point) ++power;
    }
  }
  if (!any_digit) return {};
  if (sticky) {
    digits += '1';
    --power;
  }

  const std::size_t before_exponent = in.pos();
  if (in.peek() == 'e' || in.peek() == 'E') {
    in.next();
    bool exponent_negative = false;
    if (in.peek() == '+' || in.peek() == '-') {
      exponent_negative = in.peek() == '-';
      in.next();
    }
    if (is_digit(in.peek())) {
      long long exponent = 0;
      for (char c = in.peek(); is_digit(c); c = in.peek()) {
        in.next();
        if (exponent < kExponentCap) exponent = exponent * 10 + (c - '0');
      }
      power += exponent_negative ? -exponent : exponent;
    } else {
      in.rewind(before_exponent);  // "1E" and "1E+" end at the 1
    }
  }
  return {compose(negative, digits, power), !digits.empty(), true};
}

bool beyond_range(const Leading_Reading& reading) { return Computed_Beyond_Range(reading.value, reading.nonzero); }

// The text of a number as a whole without its outer blanks and thousands
// separators, or nullopt when the text is not one by its syntax.
std::optional<std::string> whole_number_text(std::string_view text) {
  while (!text.empty() && is_blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && is_blank(text.back())) text.remove_suffix(1);

  // Thousands separators: a comma counts only between two digits.
  std::string plain;
  plain.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const bool separator = text[i] == ',' && i > 0 && i + 1 < text.size() &&
                           is_digit(text[i - 1]) && is_digit(text[i + 1]);
    if (!separator) plain += text[i];
  }

  // Strict syntax: sign, digits with at most one point, optional exponent.
  std::size_t i = 0;
  const std::size_t n = plain.size();
  if (i < n && (plain[i] == '+' || plain[i] == '-')) ++i;
  bool any_digit = false;
  bool point = false;
  for (; i < n && (is_digit(plain[i]) || (plain[i] == '.' && !point)); ++i) {
    if (plain[i] == '.') point = true;
    else any_digit = true;
  }
  if (!any_digit) return std::nullopt;
  if (i < n && (plain[i] == 'e' || plain[i] == 'E')) {
    ++i;
    if (i < n && (plain[i] == '+' || plain[i] == '-')) ++i;
    if (i >= n || !is_digit(plain[i])) return std::nullopt;
    while (i < n && is_digit(plain[i])) ++i;
  }
  if (i != n) return std::nullopt;
  return plain;
}

}  // namespace

double Leading_Number(std::string_view text) { return read_leading(text).value; }

bool Number_Leads(std::string_view text) { return read_leading(text).number; }

bool Number_Held(double value) { return value == 0.0 || (std::isfinite(value) && std::fabs(value) >= DBL_MIN); }

bool Computed_Beyond_Range(double value, bool nonzero) { return !Number_Held(value) || (nonzero && value == 0.0); }

bool Leading_Number_Beyond_Range(std::string_view text) { return beyond_range(read_leading(text)); }

std::optional<double> Whole_Number(std::string_view text) {
  const std::optional<std::string> plain = whole_number_text(text);
  if (!plain) return std::nullopt;
  const double value = Leading_Number(*plain);
  if (!std::isfinite(value)) return std::nullopt;
  return value;
}

bool Whole_Number_Beyond_Range(std::string_view text) {
  const std::optional<std::string> plain = whole_number_text(text);
  return plain && Leading_Number_Beyond_Range(*plain);
}

Decimal_Form To_Decimal_Form(double value) {
  Decimal_Form form;
  if (value == 0.0 || !std::isfinite(value)) return form;
  // "d.dddddddddddddde+XX", correctly rounded and independent of the locale.
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                    std::chars_format::scientific, 14);
  const std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
  const std::size_t e = text.find('e');
  form.negative = value < 0;
  form.digits.assign(1, text[0]);
  for (std::size_t i = 2; i < e; ++i) form.digits += text[i];
  while (form.digits.size() > 1 && form.digits.back() == '0') form.digits.pop_back();
  form.exponent = std::atoi(std::string(text.substr(e + 1)).c_str());
  return form;
}

std::string Number_Text(double value) {
  if (!std::isfinite(value)) return {};
  const Decimal_Form form = To_Decimal_Form(value);
  const std::string& d = form.digits;
  if (d == "0") return "0";

  std::string text = form.negative ? "-" : "";
  const int e = form.exponent;
  if (e < -4 || e >= 15) {
    text += d[0];
    if (d.size() > 1) text += '.' + d.substr(1);
    text += e < 0 ? "E-" : "E+";
    const std::string exponent_digits = std::to_string(e < 0 ? -e : e);
    if (exponent_digits.size() < 2) text += '0';
    text += exponent_digits;
  } else if (e >= 0) {
    const std::size_t integer_length = static_cast<std::size_t>(e) + 1;
    if (d.size() <= integer_length) {
      text += d + std::string(integer_length - d.size(), '0');
    } else {
      text += d.substr(0, integer_length) + '.' + d.substr(integer_length);
    }
  } else {
    text += "0." + std::string(static_cast<std::size_t>(-e - 1), '0') + d;
  }
  return text;
}

}  // namespace core
