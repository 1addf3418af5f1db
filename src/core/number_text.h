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

// Whether the number that begins a text is one no double holds: too large
// (Leading_Number reads it as +-infinity) or nonzero and too small (it reads
// as 0). Such a number the user typed, or a file held, is refused as out of
// range rather than taken as infinity or 0. A text that begins with no number,
// or with a zero however written ("0e999"), is not beyond the range.
bool Leading_Number_Beyond_Range(std::string_view text);

// A text that must be a number as a whole (outer blanks and tabs, and commas
// that stand between two digits, ignored; inner blanks are not); nullopt when
// it is not one. "", "*0.035", ">100", "1,,0", ",5" fail, "1,000" is 1000.
// A number beyond the double range ("1e999") fails too, so the value is
// always finite.
std::optional<double> Whole_Number(std::string_view text);

// Whether a text is a number as a whole by its syntax and that number is
// beyond the double range ("1e999", which Whole_Number refuses, and "1e-999",
// which it reads as 0): a cell that holds one is out of range, not text.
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
