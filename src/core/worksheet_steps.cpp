#include "core/worksheet_steps.h"

#include <cmath>

#include "core/key_filter.h"
#include "core/line_text.h"
#include "core/number_text.h"
#include "core/scaled_arithmetic.h"

namespace core {

namespace {
constexpr Ws_Operation kOperations[kWs_Operations] = {
    {"+", "+", 2},           {"-", "-", 2},          {"x", "x", 2},      {"/", "/", 2},
    {"Percentage", "%", 2},  {"Squared", "^2", 1},   {"Cubed", "^3", 1}, {"Square Root", "Sqrt", 1},
    {"Power", "^#", 2},      {"Log 10", "Log", 1},   {"ln", "ln", 1},    {"+/- ", "+/-", 1},
};

enum Op { kAdd, kSubtract, kMultiply, kDivide, kPercentage, kSquared, kCubed, kSqrt, kPower, kLog10, kLn, kNegate };

// Every one-element operation and both elements of Percentage and Power refuse zero.
bool first_must_not_be_zero(int op) { return op == kPercentage || op == kPower || Ws_Op(op).elements == 1; }
bool second_must_not_be_zero(int op) { return op == kDivide || op == kPercentage || op == kPower; }
bool first_must_not_be_negative(int op) { return op == kSqrt || op == kLog10 || op == kLn; }

double compute(int op, double a, double b) {
  switch (op) {
    case kAdd: return a + b;
    case kSubtract: return a - b;
    case kMultiply: return a * b;
    case kDivide: return a / b;
    case kPercentage: {
      // (a x 0.01) x b without a first step below the range that the whole stays in.
      Scaled_Number percent(a);
      percent *= 0.01;
      percent *= b;
      return percent.value();
    }
    case kSquared: return std::pow(a, 2);
    case kCubed: return std::pow(a, 3);
    case kSqrt: return std::sqrt(a);
    case kPower: return std::pow(a, b);
    case kLog10: return std::log(a) / std::log(10.0);
    case kLn: return std::log(a);
    case kNegate: return a * -1;
    default: return a + b;
  }
}

// Whether the operation's result cannot be 0 for these elements: then a 0 is
// a number too small for a double. A sum, a difference and a logarithm can
// be 0 indeed.
bool result_is_nonzero(int op, double a, double b) {
  switch (op) {
    case kAdd:
    case kSubtract:
    case kLog10:
    case kLn: return false;
    case kMultiply: return a != 0 && b != 0;
    default: return a != 0;
  }
}
}  // namespace

const Ws_Operation& Ws_Op(int index) {
  return index >= 0 && index < kWs_Operations ? kOperations[index] : kOperations[0];
}

int Ws_Op_By_Symbol(std::string_view symbol, int elements) {
  for (int i = 0; i < kWs_Operations; ++i)
    if (kOperations[i].elements == elements && symbol == kOperations[i].symbol) return i;
  return -1;
}

Ws_Element Ws_Resolve_Element(std::string_view box_text, const Ws_Sources& sources) {
  const std::string text = trim_blanks(box_text);
  Ws_Element e;
  const std::string* designated = nullptr;
  for (int n = 1; n <= kWs_Steps && !designated; ++n)
    if (text == "Step " + std::to_string(n)) {
      e.source = Ws_Source::Step;
      e.index = n - 1;
      designated = &sources.results[static_cast<std::size_t>(n - 1)];
    }
  for (int n = 1; n <= kWs_Variables && !designated; ++n)
    if (text == "V" + std::to_string(n)) {
      e.source = Ws_Source::Variable;
      e.index = n - 1;
      designated = &sources.values[static_cast<std::size_t>(n - 1)];
    }
  // A name matches whatever blanks stand around it, in the box or in the
  // element; a name box of blanks alone is an unnamed variable.
  for (std::size_t i = 0; i < sources.names.size() && !designated; ++i) {
    const std::string name = trim_blanks(sources.names[i]);
    if (!name.empty() && text == name) {
      e.source = Ws_Source::Variable;
      e.index = static_cast<int>(i);
      designated = &sources.values[i];
    }
  }
  const std::string_view number_text = designated ? std::string_view(*designated) : std::string_view(text);
  e.value = Leading_Number(number_text);
  e.beyond_range = Leading_Number_Beyond_Range(number_text);
  // A typed number is made of the element box's numeric keys and begins
  // with a number; anything else is a name that no variable holds.
  e.not_found = !designated && !text.empty() && (!typed_text_passes(text, Key_Filter::Plain) || !Number_Leads(text));
  return e;
}

double Ws_Element_Value(std::string_view box_text, const Ws_Sources& sources) {
  return Ws_Resolve_Element(box_text, sources).value;
}

Ws_Outcome Ws_Evaluate(int operation, std::string_view first_text, std::string_view second_text,
                       const Ws_Sources& sources) {
  Ws_Outcome out;
  const int op = operation >= 0 && operation < kWs_Operations ? operation : kAdd;
  const bool two = Ws_Op(op).elements == 2;
  auto refuse = [&out](Ws_Refusal refusal) {
    out.refusal = refusal;
    return out;
  };
  // The element's own refusals before its zero check: a name that no
  // variable holds, or a number no double holds, is no zero.
  auto unusable = [&out](std::string_view text, const Ws_Element& e, Ws_Refusal not_found, Ws_Refusal beyond) {
    if (!e.not_found && !e.beyond_range) return Ws_Refusal::None;
    out.refused = e;
    out.refused_text = trim_blanks(text);
    return e.not_found ? not_found : beyond;
  };
  if (first_text.empty()) return refuse(Ws_Refusal::First_Required);
  if (two && second_text.empty()) return refuse(Ws_Refusal::Second_Required);
  const Ws_Element first = Ws_Resolve_Element(first_text, sources);
  out.first = first.value;
  if (auto r = unusable(first_text, first, Ws_Refusal::First_Not_Found, Ws_Refusal::First_Out_Of_Range);
      r != Ws_Refusal::None)
    return refuse(r);
  if (first_must_not_be_zero(op) && out.first == 0) return refuse(Ws_Refusal::First_Zero);
  if (first_must_not_be_negative(op) && out.first < 0) return refuse(Ws_Refusal::First_Negative);
  if (two) {
    const Ws_Element second = Ws_Resolve_Element(second_text, sources);
    out.second = second.value;
    if (auto r = unusable(second_text, second, Ws_Refusal::Second_Not_Found, Ws_Refusal::Second_Out_Of_Range);
        r != Ws_Refusal::None)
      return refuse(r);
    if (second_must_not_be_zero(op) && out.second == 0) return refuse(Ws_Refusal::Second_Zero);
  }
  out.result = compute(op, out.first, out.second);
  if (std::isnan(out.result)) {
    out.refusal = Ws_Refusal::Failure;
    out.failure = "No real result";
  } else if (std::isinf(out.result)) {
    out.refusal = Ws_Refusal::Failure;
    out.failure = "Overflow";
  } else if (Computed_Beyond_Range(out.result, result_is_nonzero(op, out.first, out.second))) {
    // Not 0, but below the smallest number a double holds with all its digits.
    out.refusal = Ws_Refusal::Failure;
    out.failure = "Underflow";
  }
  return out;
}

std::string Ws_Refusal_Message(const Ws_Outcome& outcome, int step, bool rerun) {
  const auto not_found = [&](const char* element) {
    return std::string(element) + " '" + outcome.refused_text + "' not found in variable names, Step " +
           std::to_string(step) + (rerun ? " not re-calculated." : " not calculated.");
  };
  switch (outcome.refusal) {
    case Ws_Refusal::None: return "";
    case Ws_Refusal::First_Required: return "Entry required for 1st Element";
    case Ws_Refusal::Second_Required: return "Entry required for 2nd Element";
    case Ws_Refusal::First_Not_Found: return not_found("1st Element");
    case Ws_Refusal::Second_Not_Found: return not_found("2nd Element");
    case Ws_Refusal::First_Out_Of_Range:
    case Ws_Refusal::Second_Out_Of_Range: return "Value out of range.";
    case Ws_Refusal::First_Zero: return "1st Element can not equal zero.";
    case Ws_Refusal::Second_Zero: return "2nd Element can not equal zero.";
    case Ws_Refusal::First_Negative: return "1st Element can not be a negative number.";
    case Ws_Refusal::Failure: break;
  }
  return "Error encountered with computing current step, please re-check entries / selections. (Error Code " +
         outcome.failure + ")";
}

std::string Ws_Element_Cell(double value, const std::string& box_text) {
  return Number_Text(value) + " (" + box_text + ")";
}

std::string Ws_Designation(std::string_view cell) {
  const std::string text = trim_blanks(cell);
  // The number in front never holds a "(", and the cell ends with the ")"
  // put after the box text, so whatever the box held comes back whole.
  const std::size_t open = text.find('(');
  const std::size_t close = text.rfind(')');
  if (open == std::string::npos || close == std::string::npos || close < open) return text;
  return text.substr(open + 1, close - open - 1);
}

int Ws_Step_Number(std::string_view entry) {
  if (entry.empty()) return 0;
  const char last = entry.back();
  return last >= '0' && last <= '9' ? last - '0' : 0;
}

bool Ws_Is_Step_Item(std::string_view item) { return trim_blanks(item).rfind("Step", 0) == 0; }

}  // namespace core
