#include "core/worksheet_steps.h"
#include "../test_case_names.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/format_mask.h"
#include "core/number_text.h"

namespace core {
namespace {

enum Op { Add, Sub, Mul, Div, Pct, Sq, Cube, Sqrt, Pow, Log10, Ln, Neg };

Ws_Sources sources() {
  Ws_Sources s;
  s.values = {"2.5", "4", "", "abc", "1e999", "-8", "0"};
  s.names = {"R", "", "T", "", "V3", "R", ""};
  s.results = {".33", "3.3333E-1", "", "", "", "", "", "", "7"};
  return s;
}

struct Case {
  int op;
  const char* first;
  const char* second;
  Ws_Refusal refusal;
  double result;  // checked only when the step is accepted
};

const char* op_name(int op) {
  static const char* const kNames[] = {"Add", "Sub", "Mul", "Div", "Pct", "Sq", "Cube", "Sqrt", "Pow", "Log10", "Ln", "Neg"};
  return op >= 0 && op <= Neg ? kNames[op] : "?";
}

const char* refusal_name(Ws_Refusal refusal) {
  switch (refusal) {
    case Ws_Refusal::None: return "None";
    case Ws_Refusal::First_Required: return "First_Required";
    case Ws_Refusal::Second_Required: return "Second_Required";
    case Ws_Refusal::First_Not_Found: return "First_Not_Found";
    case Ws_Refusal::Second_Not_Found: return "Second_Not_Found";
    case Ws_Refusal::First_Out_Of_Range: return "First_Out_Of_Range";
    case Ws_Refusal::Second_Out_Of_Range: return "Second_Out_Of_Range";
    case Ws_Refusal::First_Zero: return "First_Zero";
    case Ws_Refusal::Second_Zero: return "Second_Zero";
    case Ws_Refusal::First_Negative: return "First_Negative";
    case Ws_Refusal::Failure: return "Failure";
  }
  return "?";
}

void PrintTo(const Case& c, std::ostream* os) {
  *os << op_name(c.op) << " of " << test_names::quoted(c.first) << " and " << test_names::quoted(c.second) << ": "
      << refusal_name(c.refusal);
  if (c.refusal == Ws_Refusal::None) *os << " " << test_names::number(c.result);
}

class WsEvaluate : public ::testing::TestWithParam<Case> {};

TEST_P(WsEvaluate, RefusesOrComputes) {
  const Case& c = GetParam();
  const Ws_Outcome out = Ws_Evaluate(c.op, c.first, c.second, sources());
  EXPECT_EQ(out.refusal, c.refusal) << Ws_Op(c.op).caption << " of " << c.first << ", " << c.second;
  if (c.refusal == Ws_Refusal::None) {
    EXPECT_DOUBLE_EQ(out.result, c.result);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Table, WsEvaluate,
    ::testing::Values(
        Case{Add, "V1", "V2", Ws_Refusal::None, 6.5}, Case{Sub, "V1", "V2", Ws_Refusal::None, -1.5},
        Case{Mul, "Step 1", "3", Ws_Refusal::None, 0.99}, Case{Mul, "Step 2", "3", Ws_Refusal::None, 0.99999},
        Case{Div, "1", "3", Ws_Refusal::None, 1.0 / 3}, Case{Pct, "15", "200", Ws_Refusal::None, 30},
        Case{Pow, "-2", "3", Ws_Refusal::None, -8}, Case{Sq, "-3", "", Ws_Refusal::None, 9},
        Case{Cube, "2", "", Ws_Refusal::None, 8}, Case{Sqrt, "16", "", Ws_Refusal::None, 4},
        Case{Ln, "1", "", Ws_Refusal::None, 0}, Case{Neg, "V6", "", Ws_Refusal::None, 8},
        // "+" takes a zero element; a designator wins over a name that reads the same.
        Case{Add, "0", "V3", Ws_Refusal::None, 0}, Case{Add, " R ", "T", Ws_Refusal::None, 2.5},
        Case{Add, "Step 9", "Step 5", Ws_Refusal::None, 7},
        // Refusals, each in the operation's own order.
        Case{Add, "", "", Ws_Refusal::First_Required, 0}, Case{Add, "1", "", Ws_Refusal::Second_Required, 0},
        Case{Sq, "1", "", Ws_Refusal::None, 1}, Case{Sq, "0", "", Ws_Refusal::First_Zero, 0},
        Case{Cube, "V3", "", Ws_Refusal::First_Zero, 0}, Case{Neg, "V4", "", Ws_Refusal::First_Zero, 0},
        Case{Ln, "-1", "", Ws_Refusal::First_Negative, 0}, Case{Log10, "0", "", Ws_Refusal::First_Zero, 0},
        Case{Sqrt, "V6", "", Ws_Refusal::First_Negative, 0}, Case{Div, "1", "V3", Ws_Refusal::Second_Zero, 0},
        Case{Div, "0", "V7", Ws_Refusal::Second_Zero, 0}, Case{Pct, "0", "0", Ws_Refusal::First_Zero, 0},
        Case{Pow, "2", "Step 3", Ws_Refusal::Second_Zero, 0},
        // A box of blanks is an entry; it names no unnamed variable and reads as 0.
        Case{Sq, "   ", "", Ws_Refusal::First_Zero, 0},
        // No real value, and results beyond the double range: too large, or
        // not 0 and too small for a double to hold with all its digits.
        Case{Pow, "-8", "0.5", Ws_Refusal::Failure, 0}, Case{Mul, "1e300", "1e300", Ws_Refusal::Failure, 0},
        Case{Pow, "10", "400", Ws_Refusal::Failure, 0}, Case{Mul, "1e-200", "1e-200", Ws_Refusal::Failure, 0},
        Case{Mul, "1e-300", "1e-10", Ws_Refusal::Failure, 0}, Case{Pow, "10", "-400", Ws_Refusal::Failure, 0},
        Case{Cube, "1e-110", "", Ws_Refusal::Failure, 0}, Case{Add, "3e-308", "-2.9e-308", Ws_Refusal::Failure, 0},
        // A sum can be 0, and a percentage stays in range where its first step would not.
        Case{Sub, "1e-300", "1e-300", Ws_Refusal::None, 0}, Case{Pct, "1e-307", "1e10", Ws_Refusal::None, 1e-299},
        // Elements that designate a number no double holds, before their zero checks.
        Case{Add, "V5", "1", Ws_Refusal::First_Out_Of_Range, 0},
        Case{Mul, "1E-400", "1E300", Ws_Refusal::First_Out_Of_Range, 0},
        Case{Div, "5", "1E-400", Ws_Refusal::Second_Out_Of_Range, 0},
        Case{Sq, "-1e-310", "", Ws_Refusal::First_Out_Of_Range, 0},
        // Names no variable holds, and texts that are no number.
        Case{Add, "len", "V1", Ws_Refusal::First_Not_Found, 0}, Case{Div, "V1", "*3", Ws_Refusal::Second_Not_Found, 0},
        Case{Sq, ".", "", Ws_Refusal::First_Not_Found, 0}),
    test_names::named_by([](const Case& c) { return std::string(op_name(c.op)) + " " + c.first + " " + c.second; }));

TEST(WsEvaluate, Log10OfAThousandShowsThreeUnderGeneral) {
  const Ws_Outcome out = Ws_Evaluate(Log10, "1000", "", sources());
  ASSERT_EQ(out.refusal, Ws_Refusal::None);
  EXPECT_EQ(Format_Worksheet_Result(out.result, 0), "3");
}

TEST(WsEvaluate, NameOfTwoVariablesTakesTheFirst) {
  Ws_Sources s = sources();
  s.values[5] = "100";
  EXPECT_DOUBLE_EQ(Ws_Element_Value("R", s), 2.5);
  // A name box holding "V3" never captures the designator V3.
  EXPECT_DOUBLE_EQ(Ws_Element_Value("V3", s), 0);
  s.values[2] = "9";
  EXPECT_DOUBLE_EQ(Ws_Element_Value("V3", s), 9);
  // Letter case counts: "step 1" is a typed text, not a step.
  EXPECT_DOUBLE_EQ(Ws_Element_Value("step 1", s), 0);
  EXPECT_DOUBLE_EQ(Ws_Element_Value("12.5 mm", s), 12.5);
}

// An element that designates nothing and is no number: a name no box holds
// (letter case counts), a text no key of the box types, or one no number leads.
TEST(WsEvaluate, NamesThatNoVariableHolds) {
  Ws_Sources s = sources();
  s.names[1] = "a(1)";
  struct Row {
    const char* text;
    bool not_found;
  };
  const Row rows[] = {// What designates something, and numbers as the element box takes them typed.
                      {"R", false},     {" T ", false},   {"a(1)", false},    {"V3", false},     {"Step 4", false},
                      {"2.5", false},   {"-1.5E-3", false}, {"5-", false},    {"", false},       {"   ", false},
                      {"len", true},    {"a(2)", true},   {"r", true},        {"Step 10", true}, {"2x", true},
                      {"12.5 mm", true}, {"*", true},     {"*5", true},       {".", true},       {"-", true},
                      {"e5", true}};
  for (const Row& r : rows)
    EXPECT_EQ(Ws_Resolve_Element(r.text, s).not_found, r.not_found) << '"' << r.text << '"';
}

// A name matches whatever blanks stand around it, in its name box or in the
// element (the lists offer a name as it stands); a box of blanks names nothing.
TEST(WsEvaluate, NamesMatchWhateverBlanksStandAroundThem) {
  Ws_Sources s;
  s.values = {"5", "2", "7", "", "", "", ""};
  s.names = {"len ", " w", "  ", "", "", "", ""};
  for (const char* element : {"len ", "len", " len", "w", " w ", "w "}) {
    const Ws_Element e = Ws_Resolve_Element(element, s);
    EXPECT_FALSE(e.not_found) << '"' << element << '"';
    EXPECT_EQ(e.source, Ws_Source::Variable) << '"' << element << '"';
  }
  EXPECT_EQ(Ws_Resolve_Element("len ", s).index, 0);
  EXPECT_EQ(Ws_Resolve_Element(" w", s).index, 1);
  const Ws_Outcome sum = Ws_Evaluate(Add, "len ", "w", s);
  ASSERT_EQ(sum.refusal, Ws_Refusal::None);
  EXPECT_DOUBLE_EQ(sum.result, 7);
  EXPECT_DOUBLE_EQ(sum.first, 5);
}

// Which box holds the number beyond the double range: a variable's, or the element's own.
TEST(WsEvaluate, ANumberBeyondRangeIsToldWithItsBox) {
  Ws_Sources s = sources();
  const Ws_Outcome by_variable = Ws_Evaluate(Mul, "2", " R", s);
  EXPECT_EQ(by_variable.refusal, Ws_Refusal::None);
  s.values[0] = "1E-400";
  const Ws_Outcome named = Ws_Evaluate(Mul, "2", " R", s);
  EXPECT_EQ(named.refusal, Ws_Refusal::Second_Out_Of_Range);
  EXPECT_EQ(named.refused.source, Ws_Source::Variable);
  EXPECT_EQ(named.refused.index, 0);
  const Ws_Outcome typed = Ws_Evaluate(Mul, "1e999", "2", s);
  EXPECT_EQ(typed.refusal, Ws_Refusal::First_Out_Of_Range);
  EXPECT_EQ(typed.refused.source, Ws_Source::Typed);
  s.results[1] = "1E-400";
  EXPECT_EQ(Ws_Evaluate(Add, "Step 2", "1", s).refused.source, Ws_Source::Step);
}

TEST(WsRefusalMessage, TextsOfEveryRefusal) {
  struct Row {
    Ws_Refusal refusal;
    const char* text;
  };
  const Row rows[] = {{Ws_Refusal::None, ""},
                      {Ws_Refusal::First_Required, "Entry required for 1st Element"},
                      {Ws_Refusal::Second_Required, "Entry required for 2nd Element"},
                      {Ws_Refusal::First_Zero, "1st Element can not equal zero."},
                      {Ws_Refusal::Second_Zero, "2nd Element can not equal zero."},
                      {Ws_Refusal::First_Negative, "1st Element can not be a negative number."},
                      {Ws_Refusal::First_Out_Of_Range, "Value out of range."},
                      {Ws_Refusal::Second_Out_Of_Range, "Value out of range."}};
  for (const Row& r : rows) {
    Ws_Outcome o;
    o.refusal = r.refusal;
    EXPECT_EQ(Ws_Refusal_Message(o), r.text);
  }
  // A name no variable holds is told by name, with the step it stops.
  const Ws_Outcome first = Ws_Evaluate(Add, " len ", "1", sources());
  EXPECT_EQ(Ws_Refusal_Message(first, 2, false), "1st Element 'len' not found in variable names, Step 2 not calculated.");
  EXPECT_EQ(Ws_Refusal_Message(first, 2, true), "1st Element 'len' not found in variable names, Step 2 not re-calculated.");
  const Ws_Outcome second = Ws_Evaluate(Div, "1", "w", sources());
  EXPECT_EQ(Ws_Refusal_Message(second, 9, false), "2nd Element 'w' not found in variable names, Step 9 not calculated.");
  EXPECT_EQ(Ws_Refusal_Message(Ws_Evaluate(Mul, "1e-200", "1e-200", sources())),
            "Error encountered with computing current step, please re-check entries / selections. (Error Code Underflow)");
  const Ws_Outcome failed = Ws_Evaluate(Pow, "-8", "0.5", sources());
  EXPECT_EQ(Ws_Refusal_Message(failed),
            "Error encountered with computing current step, please re-check entries / selections. (Error Code " +
                failed.failure + ")");
  EXPECT_FALSE(failed.failure.empty());
}

TEST(WsCells, ElementCellsAndTheirDesignations) {
  struct Row {
    const char* cell;
    const char* designation;
  };
  // Whatever the box held comes back whole, parentheses and inner blanks
  // included, so a cell written by Compute reads back the text it was made of.
  const Row rows[] = {{"2.5 (V1)", "V1"},     {"0.33 (Step 1)", "Step 1"}, {" 5 (a(1)) ", "a(1)"},
                      {"10 ((b)", "(b"},       {"10 (a))", "a)"},           {"1 (x(2)(3))", "x(2)(3)"},
                      {"2.5 (2.5)", "2.5"},    {"7", "7"},                  {"3 ( R )", " R "},
                      {"4 )x(", "4 )x("}};
  for (const Row& r : rows) EXPECT_EQ(Ws_Designation(r.cell), r.designation) << r.cell;
  for (const char* box : {"a(1)", "(b", "a)", " ( ) "})
    EXPECT_EQ(Ws_Designation(Ws_Element_Cell(10, box)), box) << box;
  EXPECT_EQ(Ws_Element_Cell(0.33, "Step 1"), "0.33 (Step 1)");
  EXPECT_EQ(Ws_Element_Cell(0.5, " V1"), "0.5 ( V1)");
}

TEST(WsOperations, SymbolsSelectTheirButtonsWithinTheirKind) {
  for (int i = 0; i < kWs_Operations; ++i)
    EXPECT_EQ(Ws_Op_By_Symbol(Ws_Op(i).symbol, Ws_Op(i).elements), i) << Ws_Op(i).symbol;
  EXPECT_EQ(Ws_Op_By_Symbol("^2", 2), -1);
  EXPECT_EQ(Ws_Op_By_Symbol("+", 1), -1);
  EXPECT_EQ(Ws_Op_By_Symbol(" +", 2), -1);
}

TEST(WsSteps, StepNumbersAndStepItems) {
  EXPECT_EQ(Ws_Step_Number("Step 7"), 7);
  EXPECT_EQ(Ws_Step_Number(""), 0);
  EXPECT_EQ(Ws_Step_Number("Step"), 0);
  EXPECT_TRUE(Ws_Is_Step_Item("  Step 3"));
  EXPECT_TRUE(Ws_Is_Step_Item("Stepper"));
  EXPECT_FALSE(Ws_Is_Step_Item("step 3"));
  EXPECT_FALSE(Ws_Is_Step_Item("V1"));
}

}  // namespace
}  // namespace core
