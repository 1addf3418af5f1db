#pragma once
// The percent and decibel calculator's twelve conversions, its entry checks
// and the text of its answer.
#include <string>
#include <string_view>

namespace core {

/// Modes 1 to 3 relate X and Y as percentages; 4 to 12 convert X alone
/// between decibels, percentages and plain ratios.
inline constexpr int kPercent_Modes = 12;
bool Percent_Mode_Uses_Y(int mode);

/// Why an entry was refused, in the order the checks run.
enum class Percent_Error {
  None,
  X_Required,        // X empty after trimming blanks
  X_Zero,            // X reads as 0 (also a text with no leading number)
  Y_Required,        // modes 1 to 3: Y empty
  X_Out_Of_Range,    // X is a number no double holds ("1E999", "1E-400")
  Y_Zero,            // modes 1 to 3: Y reads as 0
  Y_Out_Of_Range,    // modes 1 to 3: Y is a number no double holds
  Negative_Magnitude,  // modes 9 to 11: X begins with "-"
  Out_Of_Range,      // a step or the answer leaves the range of a double
};

struct Percent_Result {
  Percent_Error error = Percent_Error::None;
  std::string answer;  // the answer's text when there is no error
};

/// Checks the two entry texts for the mode and computes the answer's text.
Percent_Result Percent_Compute(int mode, std::string_view x_text, std::string_view y_text);

/// The answer of a mode for values already read; not finite where a logarithm
/// meets 0 or a step overflows.
double Percent_Answer(int mode, double x, double y);

// Whether the mode's formula is exactly zero for these entries (X and Y not 0).
bool Percent_Answer_Can_Be_Zero(int mode, double x, double y);

/// The answer as shown: its plain text when that has at most 7 characters,
/// else "0.000000" for modes 1 to 3 and "#.0000000" for the others, unless
/// the mask would leave a nonzero answer without a nonzero digit: then the
/// plain text, in its exponent form.
std::string Percent_Answer_Text(int mode, double answer);

}  // namespace core
