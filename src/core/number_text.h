#pragma once
// Numbers are held, shown and saved as the text the user sees; these three
// conversions are the only way a text becomes a number or a number a text.
#include <optional>
#include <string>
#include <string_view>

namespace core {

// The number that begins a text (blanks, tabs and line feeds ignored anywhere);
// 0 when no number leads. "12.5 mm" -> 12.5, "*0.035" -> 0, "1 000" -> 1000.
// Never negative zero. A number too large for a double ("1e999999") reads as
// +-infinity and one too small as 0, so callers that compute check
// std::isfinite. Linear in the length of the text, whatever it holds.
double Leading_Number(std::string_view text);

// Whether a text begins with a number (a digit, after an optional sign and
// point): "5-" and "-.5" do, "*5", ".", "-" and "e5" do not.
bool Number_Leads(std::string_view text);

// The smallest magnitude a number may have and keep every digit of a double:
// about 2.2E-308. Below it a double keeps fewer and fewer digits (1E-320 has
// three left) and then none, so a nonzero number there is out of range, as
// one past the largest double is.
bool Number_Held(double value);  // 0, or finite and at least that size

// Whether a computed value cannot be shown as the number it stands for: not
// held (infinite, or nonzero below the smallest full-precision size), or 0
// where the computation cannot be 0 (a product of nonzero factors): that 0
// is a number too small for a double, never an answer of zero.
bool Computed_Beyond_Range(double value, bool nonzero);

// Whether the number that begins a text is one no double holds with all its
// digits: too large (Leading_Number reads it as +-infinity) or nonzero and
// too small (it reads as 0, or as a double of fewer digits). Such a number
// the user typed, or a file held, is refused as out of range rather than
// taken as infinity, 0 or a number it is not. A text that begins with no
// number, or with a zero however written ("0e999"), is not beyond the range.
bool Leading_Number_Beyond_Range(std::string_view text);

// A text that must be a number as a whole (outer blanks and tabs, and commas
// that stand between two digits, ignored; inner blanks are not); nullopt when
// it is not one. "", "*0.035", ">100", "1,,0", ",5" fail, "1,000" is 1000.
// A number beyond the double range ("1e999") fails too, so the value is
// always finite.
std::optional<double> Whole_Number(std::string_view text);

// Whether a text is a number as a whole by its syntax and that number is
// beyond the double range as Leading_Number_Beyond_Range judges it ("1e999",
// which Whole_Number refuses, and "1e-999", which it reads as 0): a cell that
// holds one is out of range, not text.
bool Whole_Number_Beyond_Range(std::string_view text);

// The plain text of a number: 15 significant digits, no trailing zeros,
// scientific ("1E-05", "1.5E+20") below 1e-4 and from 1e15. Negative zero
// is "0". A non-finite value gives the empty text: the windows refuse such
// values before they format, so "inf" or "nan" never reaches a cell.
std::string Number_Text(double value);

// The 15-significant-digit decimal form of a finite number, which every
// text of a number (plain or masked) is cut from, so that rounding follows
// the digits the user reads rather than the binary double.
struct Decimal_Form {
  bool negative = false;
  std::string digits = "0";  // 1 to 15 digits, no trailing zeros; "0" for zero
  int exponent = 0;          // power of ten of the first digit
};
Decimal_Form To_Decimal_Form(double value);

}  // namespace core
