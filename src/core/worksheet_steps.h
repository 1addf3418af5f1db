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

/// The value an element box's text designates: "Step 1".."Step 9", then
/// "V1".."V7", then a variable's name (first match), else the text's own
/// leading number. The text is trimmed of blanks; comparisons are exact.
double Ws_Element_Value(std::string_view box_text, const Ws_Sources& sources);

/// Whether an element text reads as a name that no variable holds: it
/// designates no step, designator or name, and the element box would not
/// take it typed (a typed number is made of the numeric keys alone).
bool Ws_Names_No_Variable(std::string_view box_text, const Ws_Sources& sources);

enum class Ws_Refusal {
  None,
  First_Required,
  Second_Required,
  First_Zero,
  Second_Zero,
  First_Negative,
  Failure,  // overflow or no real value
};

struct Ws_Outcome {
  Ws_Refusal refusal = Ws_Refusal::None;
  double first = 0;
  double second = 0;
  double result = 0;
  std::string failure;  // what went wrong, for Ws_Refusal::Failure
};

/// Evaluates one step: the checks run in the operation's own order and the
/// first refusal wins. A result that is not a finite number is a Failure, so
/// no "inf" or "nan" ever reaches a cell.
Ws_Outcome Ws_Evaluate(int operation, std::string_view first_text, std::string_view second_text,
                       const Ws_Sources& sources);

/// The message a refusal shows (empty for None).
std::string Ws_Refusal_Message(const Ws_Outcome& outcome);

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
