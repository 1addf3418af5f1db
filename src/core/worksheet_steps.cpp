#include "core/worksheet_steps.h"

#include <cmath>

#include "core/key_filter.h"
#include "core/line_text.h"
#include "core/number_text.h"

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
    case kPercentage: return (a * 0.01) * b;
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
}  // namespace

const Ws_Operation& Ws_Op(int index) {
  return index >= 0 && index < kWs_Operations ? kOperations[index] : kOperations[0];
}

int Ws_Op_By_Symbol(std::string_view symbol, int elements) {
  for (int i = 0; i < kWs_Operations; ++i)
    if (kOperations[i].elements == elements && symbol == kOperations[i].symbol) return i;
  return -1;
}

namespace {
// The box text whose leading number a designation takes: a step's result, a
// variable's value by designator or by name; none for a typed number.
const std::string* designated_text(const std::string& text, const Ws_Sources& sources) {
  for (int n = 1; n <= kWs_Steps; ++n)
    if (text == "Step " + std::to_string(n)) return &sources.results[static_cast<std::size_t>(n - 1)];
  for (int n = 1; n <= kWs_Variables; ++n)
    if (text == "V" + std::to_string(n)) return &sources.values[static_cast<std::size_t>(n - 1)];
  // An empty name box means an unnamed variable, never a name that a box of blanks matches.
  for (std::size_t i = 0; i < sources.names.size(); ++i)
    if (!sources.names[i].empty() && text == sources.names[i]) return &sources.values[i];
  return nullptr;
}
}  // namespace

double Ws_Element_Value(std::string_view box_text, const Ws_Sources& sources) {
  const std::string* source = designated_text(trim_blanks(box_text), sources);
  return Leading_Number(source ? std::string_view(*source) : box_text);
}

bool Ws_Names_No_Variable(std::string_view box_text, const Ws_Sources& sources) {
  const std::string text = trim_blanks(box_text);
  return designated_text(text, sources) == nullptr && !typed_text_passes(text, Key_Filter::Plain);
}

Ws_Outcome Ws_Evaluate(int operation, std::string_view first_text, std::string_view second_text,
                       const Ws_Sources& sources) {
  Ws_Outcome out;
  const int op = operation >= 0 && operation < kWs_Operations ? operation : kAdd;
  const bool two = Ws_Op(op).elements == 2;
  if (first_text.empty()) {
    out.refusal = Ws_Refusal::First_Required;
    return out;
  }
  if (two && second_text.empty()) {
    out.refusal = Ws_Refusal::Second_Required;
    return out;
  }
  out.first = Ws_Element_Value(first_text, sources);
  if (first_must_not_be_zero(op) && out.first == 0) {
    out.refusal = Ws_Refusal::First_Zero;
    return out;
  }
  if (first_must_not_be_negative(op) && out.first < 0) {
    out.refusal = Ws_Refusal::First_Negative;
    return out;
  }
  if (two) {
    out.second = Ws_Element_Value(second_text, sources);
    if (second_must_not_be_zero(op) && out.second == 0) {
      out.refusal = Ws_Refusal::Second_Zero;
      return out;
    }
  }
  // An element text such as "1e999" reads as infinity: a number too large
  // to work with, just as a result beyond the double range is.
  if (!std::isfinite(out.first) || !std::isfinite(out.second)) {
    out.refusal = Ws_Refusal::Failure;
    out.failure = "Overflow";
    return out;
  }
  out.result = compute(op, out.first, out.second);
  if (std::isnan(out.result)) {
    out.refusal = Ws_Refusal::Failure;
    out.failure = "No real result";
  } else if (std::isinf(out.result)) {
    out.refusal = Ws_Refusal::Failure;
    out.failure = "Overflow";
  }
  return out;
}

std::string Ws_Refusal_Message(const Ws_Outcome& outcome) {
  switch (outcome.refusal) {
    case Ws_Refusal::None: return "";
    case Ws_Refusal::First_Required: return "Entry required for 1st Element";
    case Ws_Refusal::Second_Required: return "Entry required for 2nd Element";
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
