#pragma once
// One budget line from the texts of the entry line: the checks that refuse an
// incomplete or impossible line, and its standard uncertainty and variance as
// the texts the grid shows.
#include <string>

namespace core {

/// The entry-line texts a line's evaluation reads.
struct Line_Entries {
  std::string description, uncert, units, sens, dist, deg, div;
};

/// Why a line is refused, in the order the checks run.
enum class Line_Check {
  Ok,
  Required,      // a required box is empty (see Line_Evaluation::field)
  Star_Alone,    // "*" with nothing after it
  Entry_Out_Of_Range,  // a typed number no double holds (see field: Uncert,
                       // Sens, Div or Deg); each box's is checked just
                       // before its zero check, the value's first
  Direct_Zero,   // the value after "*" reads as 0
  Sens_Zero,     // the sensitivity reads as 0
  Div_Zero,      // the divisor reads as 0
  Deg_Zero,      // the degrees of freedom read as 0 and do not begin with ">"
  Out_Of_Range,  // the standard uncertainty or its square is beyond a double:
                 // too large, or not 0 and too small to hold all its digits
};

/// The required boxes, in the order they are tested.
enum class Line_Field { Description, Uncert, Sens, Dist, Deg, Div };

struct Line_Evaluation {
  Line_Check check = Line_Check::Ok;
  Line_Field field = Line_Field::Description;  // meaningful for Required and Entry_Out_Of_Range
  std::string std_uncert;                      // column 9, when Ok
  std::string variance;                        // column 10, when Ok
};

/// Checks and computes a line. stddev_multiplies: the divisor multiplies when
/// the units read "STDDEV" in any letter case. The standard uncertainty of a
/// direct ("*") value is its plain number text; every other value passes
/// through the display resolution, and the variance is the square of the
/// standard uncertainty as shown.
Line_Evaluation Evaluate_Line(const Line_Entries& line, bool stddev_multiplies, int resolution_index);

/// The uncertainty value whose line would give the standard uncertainty s:
/// D x (s / c), where D is the divisor, or 1 / divisor when the divisor acts
/// as a multiplier (the line evaluation turned round). No step leaves the
/// range that the whole stays in; none of s, c and the divisor may be 0, so
/// the value is never 0 and Computed_Beyond_Range(value, true) judges it.
double Uncert_Value_From_Std(double s, double c, double divisor, bool divisor_multiplies);

/// The top row that keeps active line n in view: 1 up to line 8, else the
/// line above it.
int Top_Row_For_Active_Line(int line_number);

}  // namespace core
