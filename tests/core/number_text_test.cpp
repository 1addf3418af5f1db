/*
 * Tests reading and writing numbers in core/number_text. Leading_Number reads whatever number
 * begins a text and gives 0 when none does. Whole_Number gives a value only when the whole text,
 * apart from blanks or tabs around it, is one number. The range helpers tell whether a text or a
 * computed value is beyond what a double holds, and Number_Leads tells whether a number starts a
 * text. Number_Text writes fifteen significant digits, and the last test ties it back to both
 * readers.
 */
#include "core/number_text.h"
#include "../test_case_names.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>
#include <string>

namespace {

using core::Leading_Number;
using core::Number_Text;
using core::Whole_Number;

// Leading_Number returns this for a number too large for a double, rather than failing.
constexpr double kInf = std::numeric_limits<double>::infinity();

// ---- Leading_Number ---------------------------------------------------------

struct LeadingRow {
  const char* text;
  double expected;
};

void PrintTo(const LeadingRow& row, std::ostream* os) {
  *os << test_names::quoted(row.text) << " reads " << test_names::number(row.expected);
}

class LeadingNumberTest : public testing::TestWithParam<LeadingRow> {};

TEST_P(LeadingNumberTest, ReadsTheNumberThatBeginsTheText) {
  const LeadingRow& row = GetParam();
  const double value = Leading_Number(row.text);
  EXPECT_EQ(value, row.expected) << '"' << row.text << '"';
  // EXPECT_EQ sees -0.0 as equal to 0.0, so the sign is checked separately; "-0" and "-1e-999999"
  // must still give a positive zero.
  EXPECT_FALSE(value == 0.0 && std::signbit(value)) << "negative zero from \"" << row.text << '"';
}

// Reading stops at the first character that cannot continue the number. So "1,5" reads 1, "1.2.3"
// reads 1.2 and "0x1A" reads 0. Only e or E starts an exponent, so "1d3" reads 1. An exponent
// letter with no digits after it is dropped, so "1e-x" reads 1.
INSTANTIATE_TEST_SUITE_P(
    Rule, LeadingNumberTest,
    testing::Values(
        // No number leads: 0.
        LeadingRow{"", 0}, LeadingRow{"N/A", 0}, LeadingRow{">100", 0}, LeadingRow{"*0.035", 0},
        LeadingRow{"abc12", 0}, LeadingRow{".", 0}, LeadingRow{"-", 0}, LeadingRow{"+", 0},
        LeadingRow{"-.", 0}, LeadingRow{"--5", 0}, LeadingRow{"E5", 0}, LeadingRow{"   ", 0},
        LeadingRow{"&H10", 0},
        // Worked examples.
        LeadingRow{"0.035", 0.035}, LeadingRow{"12.5 mm", 12.5}, LeadingRow{"-.5", -0.5},
        LeadingRow{"1.2E-3", 0.0012}, LeadingRow{"1 000", 1000}, LeadingRow{"1,5", 1},
        // Signs, points and exponents.
        LeadingRow{"+5", 5}, LeadingRow{"5.", 5}, LeadingRow{"-0", 0}, LeadingRow{"-0.0e5", 0},
        LeadingRow{"1.2.3", 1.2}, LeadingRow{"2.5e+2", 250}, LeadingRow{"2.5E2x", 250},
        LeadingRow{"1e", 1}, LeadingRow{"1E+", 1}, LeadingRow{"1e-x", 1}, LeadingRow{"1d3", 1},
        LeadingRow{"0x1A", 0}, LeadingRow{"007", 7}, LeadingRow{"0.000", 0},
        // Blanks, tabs and line feeds are ignored anywhere, a carriage return is not.
        LeadingRow{" \t\n 7", 7}, LeadingRow{"- 5", -5}, LeadingRow{"1 . 5 e 1", 15},
        LeadingRow{"1e 2", 100}, LeadingRow{"4\r5", 4},
        // Beyond the double range.
        LeadingRow{"1e999999", kInf}, LeadingRow{"-1e999999", -kInf}, LeadingRow{"1e-999999", 0},
        LeadingRow{"-1e-999999", 0}, LeadingRow{"0e999999", 0}, LeadingRow{"1.8e308", kInf},
        LeadingRow{"1.7976931348623157e308", DBL_MAX},
        LeadingRow{"4.9406564584124654e-324", 4.9406564584124654e-324},
        // Correct rounding: 2^53 + 1 is a tie and goes to even.
        LeadingRow{"9007199254740993", 9007199254740992.0}),
    test_names::named_by(&LeadingRow::text));

// A nonzero digit far beyond the kept digits still decides a tie.
TEST(LeadingNumber, DigitsFarBeyondTheDoublePrecisionBreakATie) {
  // The thousand zeros keep the text exactly halfway between two doubles, so it rounds to the even
  // 2^53. One later nonzero digit puts it just above halfway, so it rounds up to 2^53 + 2.
  const std::string tie = "9007199254740993.";
  EXPECT_EQ(Leading_Number(tie + std::string(1000, '0')), 9007199254740992.0);
  EXPECT_EQ(Leading_Number(tie + std::string(1000, '0') + "1"), 9007199254740994.0);
}

// name labels the case in the test's name and in failure output.
struct LongRow {
  const char* name;
  std::string text;
  double expected;
};

void PrintTo(const LongRow& row, std::ostream* os) {
  *os << row.name << ": " << test_names::quoted(row.text) << " reads " << test_names::number(row.expected);
}

class LeadingNumberLongTest : public testing::TestWithParam<LongRow> {};

// Inputs of 100 000 characters neither crash nor hang and read sensibly.
TEST_P(LeadingNumberLongTest, ReadsLongTexts) {
  const LongRow& row = GetParam();
  EXPECT_EQ(Leading_Number(row.text), row.expected) << row.name;
}

// 100000 ones make a number of 100000 digits, far above the largest double, so it reads as
// infinity.
const std::string kLong(100000, '1');

// Worked cases: "0." with 100000 zeros and a 1 is 1e-100001, and e100005 lifts it to 1e4. A 1 with
// 100000 zeros is 1e100000, and e-100000 brings it back to 1. Every digit must therefore be
// counted, not just the first few.
INSTANTIATE_TEST_SUITE_P(
    HundredThousandCharacters, LeadingNumberLongTest,
    testing::Values(
        LongRow{"digits", kLong, kInf},
        LongRow{"fraction", "0." + std::string(100000, '0') + "1", 0},
        LongRow{"fraction then exponent", "0." + std::string(100000, '0') + "1e100005", 1e4},
        LongRow{"digits then exponent", "1" + std::string(100000, '0') + "e-100000", 1},
        LongRow{"exponent digits", "1e" + std::string(100000, '9'), kInf},
        LongRow{"negative exponent digits", "1e-" + std::string(100000, '9'), 0},
        LongRow{"blanks", std::string(100000, ' ') + "3", 3},
        LongRow{"signs", std::string(100000, '-'), 0},
        LongRow{"points", std::string(100000, '.'), 0},
        LongRow{"zeros", std::string(100000, '0') + "42", 42},
        LongRow{"repeated exponent letters", "2" + std::string(100000, 'e'), 2}),
    test_names::named_by(&LongRow::name));

// ---- Whole_Number -----------------------------------------------------------

struct WholeRow {
  const char* text;
  // is_number says whether a value should come back; expected is compared only when it does.
  bool is_number;
  double expected;
};

void PrintTo(const WholeRow& row, std::ostream* os) {
  *os << test_names::quoted(row.text);
  if (row.is_number)
    *os << " is " << test_names::number(row.expected);
  else
    *os << " is no number";
}

class WholeNumberTest : public testing::TestWithParam<WholeRow> {};

TEST_P(WholeNumberTest, AcceptsOnlyAWholeNumber) {
  const WholeRow& row = GetParam();
  const std::optional<double> value = Whole_Number(row.text);
  // ASSERT stops the test before *value is read from an empty optional.
  ASSERT_EQ(value.has_value(), row.is_number) << '"' << row.text << '"';
  if (row.is_number) {
    EXPECT_EQ(*value, row.expected) << '"' << row.text << '"';
  }
}

// Whole_Number refuses texts that Leading_Number cuts short. "12.5 mm" and "1 000" are no numbers
// here, though Leading_Number reads 12.5 and 1000. A trailing LF is refused where tabs are
// accepted. Commas between digits are dropped, so "1,000,000.5" gives 1000000.5.
INSTANTIATE_TEST_SUITE_P(
    Rule, WholeNumberTest,
    testing::Values(
        // Worked examples and edge cases.
        WholeRow{"", false, 0}, WholeRow{"    ", false, 0}, WholeRow{"*0.035", false, 0},
        WholeRow{"N/A", false, 0}, WholeRow{">100", false, 0}, WholeRow{" 2.5 ", true, 2.5},
        WholeRow{"2.5*", false, 0}, WholeRow{"5.", true, 5}, WholeRow{".5", true, 0.5},
        WholeRow{"-2", true, -2}, WholeRow{"1e3", true, 1000},
        // Commas count only between two digits.
        WholeRow{"1,000", true, 1000}, WholeRow{"1,000,000.5", true, 1000000.5},
        WholeRow{"1,,0", false, 0}, WholeRow{",5", false, 0}, WholeRow{"5,", false, 0},
        WholeRow{"1,.5", false, 0}, WholeRow{",", false, 0},
        // Syntax.
        WholeRow{"\t3\t", true, 3}, WholeRow{"+.5e-1", true, 0.05}, WholeRow{"1E+2", true, 100},
        WholeRow{".", false, 0}, WholeRow{"-", false, 0}, WholeRow{"1e", false, 0},
        WholeRow{"1e+", false, 0}, WholeRow{"e5", false, 0}, WholeRow{"1.2.3", false, 0},
        WholeRow{"1 000", false, 0}, WholeRow{"- 5", false, 0}, WholeRow{"12.5 mm", false, 0},
        WholeRow{"5\n", false, 0}, WholeRow{"--5", false, 0},
        // Out of the double range: too large is no number, too small is 0.
        WholeRow{"1e999", false, 0}, WholeRow{"-1e999", false, 0}, WholeRow{"1e-999", true, 0}),
    test_names::named_by(&WholeRow::text));

// ---- beyond the double range -------------------------------------------------

struct RangeRow {
  const char* text;
  bool leading_beyond;  // Leading_Number_Beyond_Range
  bool whole_beyond;    // Whole_Number_Beyond_Range
};

void PrintTo(const RangeRow& row, std::ostream* os) {
  *os << test_names::quoted(row.text) << (row.leading_beyond ? " leads with" : " leads with no")
      << " number beyond the range, and is" << (row.whole_beyond ? "" : " not") << " one as a whole";
}

class BeyondRangeTest : public testing::TestWithParam<RangeRow> {};

TEST_P(BeyondRangeTest, TellsANumberNoDoubleHoldsFromZeroAndFromText) {
  const RangeRow& row = GetParam();
  // The leading check looks only at the number that starts the text, so "1e400 mm" is beyond for
  // it. It is not beyond for the whole check, because that text is no whole number.
  EXPECT_EQ(core::Leading_Number_Beyond_Range(row.text), row.leading_beyond) << '"' << row.text << '"';
  EXPECT_EQ(core::Whole_Number_Beyond_Range(row.text), row.whole_beyond) << '"' << row.text << '"';
}

// "-2.2250738585072e-308" is just smaller in size than the "2.2250738585072014e-308" of the held
// rows, so it counts as beyond.
INSTANTIATE_TEST_SUITE_P(
    Rule, BeyondRangeTest,
    testing::Values(
        // Too large, either sign, however long the text that says so.
        RangeRow{"1e400", true, true}, RangeRow{"-1E999", true, true}, RangeRow{"1.8e308", true, true},
        RangeRow{" 1e400 ", true, true}, RangeRow{"1e400 mm", true, false},
        // Nonzero and too small: Leading_Number would read 0, or a double of
        // fewer digits than the text's (below about 2.2E-308).
        RangeRow{"1e-400", true, true}, RangeRow{"-0.00001e-320", true, true},
        RangeRow{"4.9406564584124654e-324", true, true}, RangeRow{"1e-310", true, true},
        RangeRow{"-2.2250738585072e-308", true, true},
        // Zeros, however written, and numbers a double holds with every digit.
        RangeRow{"0", false, false}, RangeRow{"0e999", false, false}, RangeRow{"0.000e-999", false, false},
        RangeRow{"1.7976931348623157e308", false, false}, RangeRow{"2.2250738585072014e-308", false, false},
        RangeRow{"-3e-308", false, false}, RangeRow{"2.5", false, false},
        // No number at all.
        RangeRow{"", false, false}, RangeRow{"*1e400", false, false}, RangeRow{">1e400", false, false},
        RangeRow{"N/A", false, false}),
    test_names::named_by(&RangeRow::text));

// A computed value is beyond the range when it is no double of every digit,
// or 0 where the computation cannot be 0.
TEST(ComputedBeyondRange, HeldNumbersAndFalseZeros) {
  const struct {
    double value;
    bool nonzero;
    // nonzero says the computation cannot give 0, and beyond is the expected answer.
    bool beyond;
  } rows[] = {{0, false, false},        {0, true, true},           {2.5, true, false},
              {-1e-300, true, false},   {2.2250738585072014e-308, true, false},
              {1e-310, false, true},    {-4.9406564584124654e-324, false, true},
              {HUGE_VAL, false, true},  {-HUGE_VAL, true, true},    {std::nan(""), false, true},
              {1.7976931348623157e308, true, false}};
  for (const auto& r : rows) {
    EXPECT_EQ(core::Computed_Beyond_Range(r.value, r.nonzero), r.beyond) << r.value << " " << r.nonzero;
    // Number_Held differs from !Computed_Beyond_Range only for a 0 the computation cannot give:
    // that 0 is a held double, but the result is still flagged. Values like 1e-310 are beyond
    // whatever nonzero says, while -1e-300 is held.
    EXPECT_EQ(core::Number_Held(r.value), !r.beyond || (r.value == 0 && r.nonzero)) << r.value;
  }
}

TEST(NumberLeads, ADigitAfterAnOptionalSignAndPoint) {
  // "5-" passes because only the start matters; "..5" fails because at most one point may come
  // before the digit.
  for (const char* text : {"5", "5-", "-.5", "+2e", " 7 mm", "0"}) EXPECT_TRUE(core::Number_Leads(text)) << text;
  for (const char* text : {"", "   ", ".", "-", "*5", "e5", "len", "-.", "..5"})
    EXPECT_FALSE(core::Number_Leads(text)) << text;
}

// ---- Number_Text ------------------------------------------------------------

struct TextRow {
  double value;
  // expected is the exact text Number_Text must return.
  const char* expected;
};

void PrintTo(const TextRow& row, std::ostream* os) {
  *os << test_names::number(row.value) << " writes " << test_names::quoted(row.expected);
}

class NumberTextTest : public testing::TestWithParam<TextRow> {};

TEST_P(NumberTextTest, WritesFifteenSignificantDigits) {
  // The E form is used once the fifteen-digit rounded value reaches 1E+15 or falls below 0.0001,
  // with at least two exponent digits. So 999999999999999.9 rounds to 1000000000000000 and prints
  // "1E+15", and 9.999999999999999e-5 rounds to 0.0001 and stays plain. Trailing zeros go after
  // rounding, so 0.1 + 0.2 prints "0.3", and -0.0 loses its sign.
  EXPECT_EQ(Number_Text(GetParam().value), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Rule, NumberTextTest,
    testing::Values(
        // Worked examples and edge cases.
        TextRow{0.5, "0.5"}, TextRow{2, "2"}, TextRow{1.0 / 3.0, "0.333333333333333"},
        TextRow{0.0001, "0.0001"}, TextRow{0.00001, "1E-05"}, TextRow{1.5e20, "1.5E+20"},
        TextRow{0, "0"}, TextRow{0.0123456, "0.0123456"},
        // Signs, rounding and the switch to the scientific form.
        TextRow{-0.0, "0"}, TextRow{-2.5, "-2.5"}, TextRow{-1.0 / 3.0, "-0.333333333333333"},
        TextRow{0.1 + 0.2, "0.3"}, TextRow{2.0 / 3.0, "0.666666666666667"},
        TextRow{999999999999999.0, "999999999999999"}, TextRow{1e15, "1E+15"},
        TextRow{999999999999999.9, "1E+15"}, TextRow{123456789012345678.0, "1.23456789012346E+17"},
        TextRow{9.999999999999999e-5, "0.0001"}, TextRow{-0.000012345, "-1.2345E-05"},
        TextRow{1e100, "1E+100"}, TextRow{1e-300, "1E-300"}, TextRow{12.5, "12.5"},
        TextRow{100, "100"}, TextRow{DBL_MAX, "1.79769313486232E+308"},
        TextRow{4.9406564584124654e-324, "4.94065645841247E-324"},
        // Non-finite values never become text.
        TextRow{std::numeric_limits<double>::infinity(), ""},
        TextRow{-std::numeric_limits<double>::infinity(), ""},
        TextRow{std::numeric_limits<double>::quiet_NaN(), ""}),
    test_names::named_by([](const TextRow& row) { return test_names::number(row.value); }));

// The text reads back to the same text: nothing is lost between a cell and
// the next computation beyond the fifteen digits.
TEST(NumberText, ReadsBackToTheSameText) {
  // Fifteen digits can fall short of the double they came from, so the check is that the text
  // stays the same when it is read with either reader and written again.
  for (double value : {1.0 / 3.0, -2.0 / 7.0, 1e-5 / 3.0, 123456.789e10, 6.02214076e23, 1.5e-300}) {
    const std::string text = Number_Text(value);
    EXPECT_EQ(Number_Text(Leading_Number(text)), text);
    EXPECT_EQ(Number_Text(*Whole_Number(text)), text);
  }
}

}  // namespace
