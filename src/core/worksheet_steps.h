#pragma once
// The pre-processing worksheet's arithmetic: one operation on one or two
// elements, where an element names a variable, an earlier step's displayed
// result or a typed number. The window shows the outcome; nothing here knows
// about controls.
#include <array>
#include <string>
#include <string_view>

namespace core {

inline constexpr int kWs_Operations = 12;
inline constexpr int kWs_Variables = 7;
inline constexpr int kWs_Steps = 9;

/// An operation button of the worksheet, by its index 0 to 11.
struct Ws_Operation {
  const char* caption;  // the button's caption
  const char* symbol;   // what the grid shows and re-run recognises
  int elements;         // 1 or 2
};
/// The operation at index 0 to 11; any other index gives "+".
const Ws_Operation& Ws_Op(int index);
/// The button of a symbol among the operations taking that many elements; -1 when none.
int Ws_Op_By_Symbol(std::string_view symbol, int elements);

/// What an element text can designate.
struct Ws_Sources {
  std::array<std::string, kWs_Variables> values;  // value boxes V1 to V7
  std::array<std::string, kWs_Variables> names;   // name boxes V1 to V7
  std::array<std::string, kWs_Steps> results;     // the result cells of steps 1 to 9
};

/// Where an element's number comes from.
enum class Ws_Source { Typed, Step, Variable };

/// What an element box's text designates, resolved.
struct Ws_Element {
  double value = 0;
  Ws_Source source = Ws_Source::Typed;
  int index = -1;  // the step (0 to 8) or the variable (0 to 6) it designates
  /// It designates no step, designator or name, and is no number either: a
  /// name no variable holds (now), or a text no number leads.
  bool not_found = false;
  /// The number it designates is one no double holds: "1e999", "1E-400".
  bool beyond_range = false;
};

/// Resolves an element box's text: "Step 1".."Step 9", then "V1".."V7",
/// then a variable's name (first match), else the text's own leading number.
/// The text and the names are trimmed of blanks on both sides; comparisons
/// are exact. A text of blanks alone is a typed entry that reads as 0.
Ws_Element Ws_Resolve_Element(std::string_view box_text, const Ws_Sources& sources);

/// The value an element box's text designates (Ws_Resolve_Element's value).
double Ws_Element_Value(std::string_view box_text, const Ws_Sources& sources);

enum class Ws_Refusal {
  None,
  First_Required,
  Second_Required,
  First_Not_Found,  // names nothing and is no number
  Second_Not_Found,
  First_Out_Of_Range,  // designates a number no double holds
  Second_Out_Of_Range,
  First_Zero,
  Second_Zero,
  First_Negative,
  Failure,  // overflow, underflow or no real value
};

struct Ws_Outcome {
  Ws_Refusal refusal = Ws_Refusal::None;
  double first = 0;
  double second = 0;
  double result = 0;
  std::string failure;     // what went wrong, for Ws_Refusal::Failure
  Ws_Element refused;      // the element a Not_Found or Out_Of_Range refusal names
  std::string refused_text;  // its box text, trimmed
};

/// Evaluates one step: the checks run in the operation's own order and the
/// first refusal wins; each element is resolved, then checked for a name no
/// variable holds, a number beyond the double range, zero and sign. A result
/// that is not a finite number, or that is not 0 but too small for a double
/// to hold with all its digits, is a Failure, so no "inf", "nan" or false 0
/// ever reaches a cell.
Ws_Outcome Ws_Evaluate(int operation, std::string_view first_text, std::string_view second_text,
                       const Ws_Sources& sources);

/// The message a refusal shows (empty for None). A name no variable holds is
/// told with the step it stops: "not calculated", or "not re-calculated"
/// while Re-Run drives the step.
std::string Ws_Refusal_Message(const Ws_Outcome& outcome, int step = 0, bool rerun = false);

/// An element cell of the grid: the value's text, " (", the box text as typed, ")".
std::string Ws_Element_Cell(double value, const std::string& box_text);

/// What an element cell designates: the text of the trimmed cell between its
/// first "(" (the one after the value) and its last ")", so a name that holds
/// parentheses comes back whole. A cell without that pair (only a file
/// written by hand holds one) gives its whole trimmed text, which reads as
/// the number it shows.
std::string Ws_Designation(std::string_view cell);

/// The step number a step-list entry names: the digit at its end; 0 when none.
int Ws_Step_Number(std::string_view entry);

/// Whether a list item is a step item: its trimmed text begins with "Step".
bool Ws_Is_Step_Item(std::string_view item);

}  // namespace core
