#pragma once
// Format masks of the display resolutions and of the screens' own formatters.
// Every formatter rounds the number's 15-significant-digit decimal form
// (Decimal_Form) half away from zero, so 2.675 to two places is 2.68, as the
// user reads it. A non-finite value gives the empty text: the windows refuse
// such values before they format, so "inf" or "nan" never reaches a cell.
#include <string>

namespace core {

// "##." followed by k "#" (k decimals, trailing zeros dropped, point always
// shown, no 0 before the point): 0.5 -> ".5", 5 -> "5.", 987.654 (k=2) -> "987.65".
// A negative value that rounds to zero is written "." without a sign.
std::string Format_Decimal(double value, int decimals);

// "0." or "#." followed by k "0" (k decimals always shown, as the masks
// "0.000", "###.000", "0.000000" and "#.0000000"): with a leading zero 0.5
// (k=3) -> "0.500", without one -> ".500"; 12.3456 -> "12.346"; a negative
// value that rounds to zero has no sign.
std::string Format_Fixed(double value, int decimals, bool leading_zero);

// "0." followed by k "0", "E-" and at least n exponent digits:
// 0.000123456 (k=2, n=1) -> "1.23E-4"; (k=4, n=2) -> "1.2346E-04".
std::string Format_Scientific(double value, int decimals, int exponent_digits);

// The display resolution in force (0 General, 1-7 two to eight decimals,
// 8-10 scientific with two to four decimals). General keeps the number's
// Number_Text unless it is longer than 8 characters, then "0.0000E-00".
// Any other index leaves the number as its Number_Text.
std::string Format_Resolution(double value, int resolution_index);

// Format_Resolution of a cell text: a text that is not a number as a whole
// (Whole_Number), such as what a failed step left, comes back unchanged.
std::string Format_Resolution_Text(const std::string& value_text, int resolution_index);

// The distribution screen's formatter: Format_Resolution with two-digit
// exponents at 8-10 ("0.00E-00", "0.000E-00", "0.0000E-00").
std::string Format_Dist_Trash(double value, int resolution_index);

// The sensitivity screen's formatter: the Number_Text when it has at most
// 8 characters, else "0.00E-00" (1/sqrt(10) -> "3.16E-01").
std::string Format_Sen_Trash(double value);

// Format_Sen_Trash of a text; a text that is not a number comes back unchanged.
std::string Format_Sen_Trash_Text(const std::string& value_text);

// The sample statistics' formatter: the eleven masks of Format_Resolution by
// the position of its own format list, applied to the value as read back
// from its Number_Text; with no list item chosen (any other position) the
// value stays its Number_Text.
std::string Format_Meas_Stats_Trash(double value, int format_position);

// The worksheet's formatter: positions 1-10 of its format list take the
// masks of Format_Resolution; General (position 0, or a typed text that
// matches no item) keeps the Number_Text up to 11 characters, else "0.0000E-0".
std::string Format_Worksheet_Result(double value, int format_position);

}  // namespace core
