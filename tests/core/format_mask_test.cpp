/*
 * Tests the number-to-text masks. Format_Resolution picks a mask by index: 0 is General, 1 to 7
 * are fixed decimals without a leading zero, and 8 to 10 are scientific. It is built on
 * Format_Decimal and Format_Scientific, and Format_Fixed serves masks that keep every decimal.
 * Screen variants (Format_Dist_Trash, Format_Sen_Trash, Format_Meas_Stats_Trash,
 * Format_Worksheet_Result) change General's length limit or the exponent width. The _Text forms
 * format a text only when it reads as a number. Rounding takes halves away from zero on the digits
 * shown, and a non-finite value always gives the empty text.
 */
#include "core/format_mask.h"
#include "../test_case_names.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <functional>
#include <limits>
#include <string>

namespace {

using namespace core;

// Resolution indexes of the masks named in the worked examples.
constexpr int kGeneral = 0;
// Indexes 1 to 7 give two to eight decimals (index i gives i + 1), and 8 to 10 give two to four
// mantissa decimals.
constexpr int kTwo = 1;      // "##.##"
constexpr int kFour = 3;     // "##.####"
constexpr int kSci2 = 8;     // "0.00E-0"
constexpr int kSci4 = 10;    // "0.0000E-0"

// ---- The worked examples, every column --------------------------------------

struct ExampleRow {
  double value;
  // Each field holds the text expected under one mask, in the order General, index 1, index 3,
  // index 8, index 10.
  const char* general;
  const char* two;
  const char* four;
  const char* sci2;
  const char* sci4;
};

// gtest calls this overload to show a failing parameter, so the report names the value and all
// five expected texts.
void PrintTo(const ExampleRow& row, std::ostream* os) {
  *os << test_names::number(row.value) << ": General " << test_names::quoted(row.general) << ", ##.## "
      << test_names::quoted(row.two) << ", ##.#### " << test_names::quoted(row.four) << ", 0.00E-0 "
      << test_names::quoted(row.sci2) << ", 0.0000E-0 " << test_names::quoted(row.sci4);
}

class WorkedExampleTest : public testing::TestWithParam<ExampleRow> {};

TEST_P(WorkedExampleTest, EveryColumn) {
  const ExampleRow& row = GetParam();
  EXPECT_EQ(Format_Resolution(row.value, kGeneral), row.general);
  EXPECT_EQ(Format_Resolution(row.value, kTwo), row.two);
  EXPECT_EQ(Format_Resolution(row.value, kFour), row.four);
  EXPECT_EQ(Format_Resolution(row.value, kSci2), row.sci2);
  EXPECT_EQ(Format_Resolution(row.value, kSci4), row.sci4);
}

// 0.125 gives ".13" because a half rounds away from zero. A value that rounds to zero under a
// decimal mask, such as 0.004 at two decimals, leaves the lone point. General keeps plain text
// while it fits, but 1/3 overflows it and switches to four mantissa decimals with a two-digit
// exponent, "3.3333E-01". The scientific masks pad zeros, so 987 gives "9.8700E2", and they use
// the fewest exponent digits, with no plus sign.
INSTANTIATE_TEST_SUITE_P(
    Resolution, WorkedExampleTest,
    testing::Values(
        ExampleRow{5, "5", "5.", "5.", "5.00E0", "5.0000E0"},
        ExampleRow{0.5, "0.5", ".5", ".5", "5.00E-1", "5.0000E-1"},
        ExampleRow{-0.5, "-0.5", "-.5", "-.5", "-5.00E-1", "-5.0000E-1"},
        ExampleRow{0, "0", ".", ".", "0.00E0", "0.0000E0"},
        ExampleRow{0.125, "0.125", ".13", ".125", "1.25E-1", "1.2500E-1"},
        ExampleRow{0.004, "0.004", ".", ".004", "4.00E-3", "4.0000E-3"},
        ExampleRow{1.0 / 3.0, "3.3333E-01", ".33", ".3333", "3.33E-1", "3.3333E-1"},
        ExampleRow{3.14159265, "3.1416E00", "3.14", "3.1416", "3.14E0", "3.1416E0"},
        ExampleRow{123.45678, "1.2346E02", "123.46", "123.4568", "1.23E2", "1.2346E2"},
        ExampleRow{987, "987", "987.", "987.", "9.87E2", "9.8700E2"},
        ExampleRow{0.000123456, "1.2346E-04", ".", ".0001", "1.23E-4", "1.2346E-4"},
        // A negative value rounded to zero is the lone point, without a sign.
        ExampleRow{-0.00125, "-0.00125", ".", "-.0013", "-1.25E-3", "-1.2500E-3"},
        ExampleRow{1.5E-12, "1.5E-12", ".", ".", "1.50E-12", "1.5000E-12"}),
    test_names::named_by([](const ExampleRow& row) { return test_names::number(row.value); }));

// ---- Every index, edge cases and rounding -----------------------------------

struct IndexRow {
  double value;
  int index;
  const char* expected;
};

void PrintTo(const IndexRow& row, std::ostream* os) {
  *os << test_names::number(row.value) << " at index " << row.index << " writes " << test_names::quoted(row.expected);
}

class FormatResolutionTest : public testing::TestWithParam<IndexRow> {};

TEST_P(FormatResolutionTest, WritesTheMaskOfTheIndex) {
  const IndexRow& row = GetParam();
  EXPECT_EQ(Format_Resolution(row.value, row.index), row.expected)
      << row.value << " at index " << row.index;
}

// General keeps the plain text when it has at most eight characters: 12345678 and -1234567 stay,
// while -12345678 (nine) switches. The plain text of 1e20 is "1E+20", only five characters, so it
// is kept with its plus sign. "1.125E+20" has nine characters and is rewritten as "1.1250E20". The
// decimal rows show that -0.004 rounds to the unsigned point, while -0.005 rounds away to "-.01".
INSTANTIATE_TEST_SUITE_P(
    Indexes, FormatResolutionTest,
    testing::Values(
        // General switches above 8 characters.
        IndexRow{0.0012345, 0, "1.2345E-03"}, IndexRow{123.456789, 0, "1.2346E02"},
        IndexRow{12.5, 0, "12.5"}, IndexRow{12345678, 0, "12345678"},
        IndexRow{123456789, 0, "1.2346E08"}, IndexRow{0.0123456, 0, "1.2346E-02"},
        IndexRow{-1234567, 0, "-1234567"}, IndexRow{-12345678, 0, "-1.2346E07"},
        IndexRow{1e20, 0, "1E+20"}, IndexRow{1.25e20, 0, "1.25E+20"}, IndexRow{1.125e20, 0, "1.1250E20"},
        IndexRow{DBL_MAX, 0, "1.7977E308"}, IndexRow{1.23e-300, 0, "1.2300E-300"},
        // Two to eight decimals.
        IndexRow{0.123456789, 1, ".12"}, IndexRow{0.123456789, 2, ".123"},
        IndexRow{0.123456789, 3, ".1235"}, IndexRow{0.123456789, 4, ".12346"},
        IndexRow{0.123456789, 5, ".123457"}, IndexRow{0.123456789, 6, ".1234568"},
        IndexRow{0.123456789, 7, ".12345679"}, IndexRow{987.654, 1, "987.65"},
        IndexRow{0.5, 7, ".5"}, IndexRow{-3, 1, "-3."}, IndexRow{-0.004, 1, "."},
        IndexRow{-0.005, 1, "-.01"}, IndexRow{-0.0, 1, "."},
        // Halves away from zero on the digits the user reads.
        IndexRow{2.675, 1, "2.68"}, IndexRow{-2.675, 1, "-2.68"}, IndexRow{1.005, 1, "1.01"},
        IndexRow{0.145, 1, ".15"}, IndexRow{1.0000000049999, 7, "1."},
        IndexRow{1.000000005, 7, "1.00000001"},
        // Carries through the point.
        IndexRow{9.995, 1, "10."}, IndexRow{0.9999999, 1, "1."}, IndexRow{-99.999, 1, "-100."},
        IndexRow{0.0005, 2, ".001"}, IndexRow{0.0049, 1, "."}, IndexRow{0.005, 1, ".01"},
        // Integer parts are written in full, beyond the fifteen digits too.
        IndexRow{1e20, 1, "100000000000000000000."},
        IndexRow{123456789012345678.0, 1, "123456789012346000."},
        // Scientific: one-digit exponents grow when needed; carries raise them.
        IndexRow{0.000654321, 8, "6.54E-4"}, IndexRow{654.321, 9, "6.543E2"},
        IndexRow{654.321, 10, "6.5432E2"}, IndexRow{1.5e-12, 8, "1.50E-12"},
        IndexRow{9.9999, 8, "1.00E1"}, IndexRow{-9.996, 8, "-1.00E1"},
        IndexRow{9.995e-10, 8, "1.00E-9"}, IndexRow{2.675, 8, "2.68E0"},
        IndexRow{1.0005, 9, "1.001E0"}, IndexRow{1e100, 8, "1.00E100"},
        IndexRow{-0.0, 8, "0.00E0"}, IndexRow{DBL_MAX, 10, "1.7977E308"},
        // Indexes outside 0 to 10 leave the number as its plain text.
        IndexRow{1.0 / 3.0, 11, "0.333333333333333"}, IndexRow{0.5, -1, "0.5"}),
    test_names::named_by([](const IndexRow& row) {
      // The index joins the value in the name because one value, such as 0.123456789, appears at
      // seven indexes.
      return test_names::number(row.value) + " at " + std::to_string(row.index);
    }));

// 1.5e300 at index 1 writes all 301 integer digits, "15" and 299 zeros, then the point.
TEST(FormatResolution, HugeIntegerPartKeepsAllItsDigits) {
  EXPECT_EQ(Format_Resolution(1.5e300, 1), "15" + std::string(299, '0') + ".");
}

// ---- The masks' building blocks with out-of-range arguments -----------------

TEST(FormatMask, ArgumentsOutsideTheMasksAreClampedNotFatal) {
  // Negative decimals act as zero, giving "3." from 2.5. A huge count still ends with the last
  // digit of 1e-300 at its 300th decimal.
  EXPECT_EQ(Format_Decimal(2.5, -3), "3.");
  EXPECT_EQ(Format_Decimal(1e-300, std::numeric_limits<int>::max()),
            "." + std::string(299, '0') + "1");
  // The third argument works as the least number of exponent digits: 0 leaves "E0", and 3 pads the
  // exponent of 0.25 to "E-001".
  EXPECT_EQ(Format_Scientific(2.5, -1, 0), "3.E0");
  EXPECT_EQ(Format_Scientific(0.25, 20, 3), "2.50000000000000000000E-001");
}

// ---- Fixed masks with required decimals --------------------------------------

struct FixedRow {
  double value;
  int decimals;
  bool leading_zero;
  const char* expected;
};

// Prints the value, the decimals, whether a leading zero is wanted and the expected text.
void PrintTo(const FixedRow& row, std::ostream* os) {
  *os << test_names::number(row.value) << " to " << row.decimals << " decimals"
      << (row.leading_zero ? " with" : " without") << " a leading zero writes " << test_names::quoted(row.expected);
}

class FormatFixedTest : public testing::TestWithParam<FixedRow> {};

// Format_Fixed keeps trailing zeros up to the asked decimals, unlike the index masks, which drop
// them.
TEST_P(FormatFixedTest, KeepsEveryRequiredDecimal) {
  const FixedRow& row = GetParam();
  EXPECT_EQ(Format_Fixed(row.value, row.decimals, row.leading_zero), row.expected)
      << row.value << " to " << row.decimals;
}

// 0.5 x 0.33^-2 is 0.5 / 0.1089 = 4.5913..., so three decimals give "4.591". The leading-zero flag
// only decides whether a value below 1 starts with "0". With no decimals the point remains, so 7
// gives "7.".
INSTANTIATE_TEST_SUITE_P(
    Masks, FormatFixedTest,
    testing::Values(
        // "###.000" of the effective degrees of freedom.
        FixedRow{12.3456, 3, false, "12.346"}, FixedRow{100, 3, false, "100.000"},
        FixedRow{0.5, 3, false, ".500"},
        // "0.000" of a line's degrees of freedom: 33 % gives 4.5913...
        FixedRow{0.5 * std::pow(0.33, -2), 3, true, "4.591"}, FixedRow{0.5, 3, true, "0.500"},
        FixedRow{50, 3, true, "50.000"},
        // The calculator's "0.000000" and "#.0000000".
        FixedRow{100.0 / 3.0, 6, true, "33.333333"}, FixedRow{-42.00359, 7, false, "-42.0035900"},
        FixedRow{0.49881276, 7, false, ".4988128"}, FixedRow{-0.49881276, 7, false, "-.4988128"},
        // Zero and values rounded to zero have no sign; carries and halves as the other masks.
        FixedRow{0, 3, true, "0.000"}, FixedRow{0, 3, false, ".000"},
        FixedRow{-0.0004, 3, true, "0.000"}, FixedRow{9.9995, 3, true, "10.000"},
        FixedRow{2.675, 2, true, "2.68"}, FixedRow{7, 0, true, "7."}),
    test_names::named_by([](const FixedRow& row) {
      // The " with 0" suffix keeps the two zero rows, which differ only in that flag, from getting
      // the same name.
      return test_names::number(row.value) + " to " + std::to_string(row.decimals) + (row.leading_zero ? " with 0" : "");
    }));

// ---- Screen variants --------------------------------------------------------

struct VariantRow {
  const char* name;
  std::function<std::string(double)> format;
  double value;
  const char* expected;
};

void PrintTo(const VariantRow& row, std::ostream* os) {
  *os << row.name << " screen: " << test_names::number(row.value) << " writes " << test_names::quoted(row.expected);
}

class VariantTest : public testing::TestWithParam<VariantRow> {};

TEST_P(VariantTest, FormatsAsTheScreenDoes) {
  const VariantRow& row = GetParam();
  EXPECT_EQ(row.format(row.value), row.expected) << row.name << " of " << row.value;
}

// Each screen formatter is wrapped as a function of the value alone, so one parameter table covers
// all four screens. The index or list position is captured by value.
std::function<std::string(double)> dist(int index) {
  return [index](double v) { return Format_Dist_Trash(v, index); };
}
std::function<std::string(double)> stats(int position) {
  return [position](double v) { return Format_Meas_Stats_Trash(v, position); };
}
std::function<std::string(double)> worksheet(int position) {
  return [position](double v) { return Format_Worksheet_Result(v, position); };
}
const std::function<std::string(double)> sen = [](double v) { return Format_Sen_Trash(v); };

// At 8 to 10, the distribution screen pads exponents to two digits ("E-04") where
// Format_Resolution writes "E-4". The sensitivity screen keeps plain text up to eight characters,
// so 1E-05 stays, and otherwise writes two decimals: 1/sqrt(10) = 0.316... gives "3.16E-01". The
// stats screen at position -1 gives plain text, while the worksheet at -1 acts as General. The
// worksheet keeps "12.34567891" (eleven characters) but not a twelve-character value.
INSTANTIATE_TEST_SUITE_P(
    Screens, VariantTest,
    testing::Values(
        // Distribution screen: the main window's rule with two-digit exponents at 8 to 10.
        VariantRow{"dist", dist(0), 1, "1"}, VariantRow{"dist", dist(0), 0.25, "0.25"},
        VariantRow{"dist", dist(0), 1.0 / 3.0, "3.3333E-01"}, VariantRow{"dist", dist(1), 1, "1."},
        VariantRow{"dist", dist(7), 0.123456789, ".12345679"},
        VariantRow{"dist", dist(8), 0.000654321, "6.54E-04"},
        VariantRow{"dist", dist(9), 0.000654321, "6.543E-04"},
        VariantRow{"dist", dist(10), 654.321, "6.5432E02"},
        VariantRow{"dist", dist(8), 1.5e-120, "1.50E-120"},
        VariantRow{"dist", dist(11), 1.0 / 3.0, "0.333333333333333"},
        // Sensitivity screen: plain text up to 8 characters, else "0.00E-00".
        VariantRow{"sen", sen, 0.5, "0.5"}, VariantRow{"sen", sen, 0.25, "0.25"},
        VariantRow{"sen", sen, 1 / std::sqrt(10.0), "3.16E-01"},
        VariantRow{"sen", sen, 2 * 5 / std::sqrt(2.0), "7.07E00"},
        VariantRow{"sen", sen, -1.0 / 3.0, "-3.33E-01"}, VariantRow{"sen", sen, 12345678, "12345678"},
        VariantRow{"sen", sen, 123456789, "1.23E08"}, VariantRow{"sen", sen, 1e-5, "1E-05"},
        VariantRow{"sen", sen, -0.0, "0"},
        // Sample statistics: the eleven masks by its own list position.
        VariantRow{"stats", stats(0), 1.0 / 3.0, "3.3333E-01"},
        VariantRow{"stats", stats(0), 2.5, "2.5"}, VariantRow{"stats", stats(1), 3, "3."},
        VariantRow{"stats", stats(1), 0.5, ".5"}, VariantRow{"stats", stats(8), 12.345, "1.23E1"},
        VariantRow{"stats", stats(10), 0.000123, "1.2300E-4"},
        VariantRow{"stats", stats(-1), 1.0 / 3.0, "0.333333333333333"},
        // Worksheet: General allows 11 characters and has a one-digit exponent.
        VariantRow{"worksheet", worksheet(0), 12.34567891, "12.34567891"},
        VariantRow{"worksheet", worksheet(0), 12.345678912, "1.2346E1"},
        VariantRow{"worksheet", worksheet(0), 1.0 / 3.0, "3.3333E-1"},
        VariantRow{"worksheet", worksheet(0), 0.99999, "0.99999"},
        VariantRow{"worksheet", worksheet(0), 3, "3"},
        VariantRow{"worksheet", worksheet(-1), 1.0 / 3.0, "3.3333E-1"},
        VariantRow{"worksheet", worksheet(1), 1.0 / 3.0, ".33"},
        VariantRow{"worksheet", worksheet(1), 0, "."},
        VariantRow{"worksheet", worksheet(1), 123.456, "123.46"},
        VariantRow{"worksheet", worksheet(1), 5, "5."},
        VariantRow{"worksheet", worksheet(10), 0.000123, "1.2300E-4"}),
    test_names::named_by([](const VariantRow& row) {
      // The expected text joins the name because the same screen and value recur, such as dist 1/3
      // at positions 0 and 11.
      return std::string(row.name) + " " + test_names::number(row.value) + " as " + row.expected;
    }));

// ---- Non-finite values never become text ------------------------------------

class NonFiniteTest : public testing::TestWithParam<double> {};

// Every formatter is checked at indexes -1 through 11, inside and outside the masks, for
// infinities and NaN.
TEST_P(NonFiniteTest, EveryFormatterGivesTheEmptyText) {
  const double v = GetParam();
  EXPECT_EQ(Format_Decimal(v, 2), "");
  EXPECT_EQ(Format_Scientific(v, 2, 1), "");
  EXPECT_EQ(Format_Fixed(v, 3, true), "");
  EXPECT_EQ(Format_Sen_Trash(v), "");
  for (int index = -1; index <= 11; ++index) {
    EXPECT_EQ(Format_Resolution(v, index), "") << index;
    EXPECT_EQ(Format_Dist_Trash(v, index), "") << index;
    EXPECT_EQ(Format_Meas_Stats_Trash(v, index), "") << index;
    EXPECT_EQ(Format_Worksheet_Result(v, index), "") << index;
  }
}

INSTANTIATE_TEST_SUITE_P(Values, NonFiniteTest,
                         testing::Values(std::numeric_limits<double>::infinity(),
                                         -std::numeric_limits<double>::infinity(),
                                         std::numeric_limits<double>::quiet_NaN()),
                         test_names::named_by(test_names::number));

// ---- Texts ------------------------------------------------------------------

struct TextRow {
  // Holds the expected text from Format_Resolution_Text at this index and from
  // Format_Sen_Trash_Text.
  const char* text;
  int index;
  const char* resolution;
  const char* sen;
};

void PrintTo(const TextRow& row, std::ostream* os) {
  *os << test_names::quoted(row.text) << " at index " << row.index << " writes " << test_names::quoted(row.resolution)
      << ", on the sensitivity screen " << test_names::quoted(row.sen);
}

class FormatTextTest : public testing::TestWithParam<TextRow> {};

TEST_P(FormatTextTest, NumbersAreFormattedOtherTextsLeftAlone) {
  const TextRow& row = GetParam();
  EXPECT_EQ(Format_Resolution_Text(row.text, row.index), row.resolution) << row.text;
  EXPECT_EQ(Format_Sen_Trash_Text(row.text), row.sen) << row.text;
}

// Texts that do not read as a number are returned as typed: a leading star, a lone point, and
// "1e999", which overflows a double. Blanks around a number are dropped, and "1,000" reads as
// 1000. The same number then differs by screen, so "1.2346E-04" gives "1.23E-4" at index 8 but
// "1.23E-04" on the sensitivity screen.
INSTANTIATE_TEST_SUITE_P(
    Texts, FormatTextTest,
    testing::Values(TextRow{"", 1, "", ""}, TextRow{"abc", 8, "abc", "abc"},
                    TextRow{"Not Computed", 0, "Not Computed", "Not Computed"},
                    TextRow{"*0.035", 1, "*0.035", "*0.035"}, TextRow{".", 1, ".", "."},
                    TextRow{"1e999", 0, "1e999", "1e999"},
                    TextRow{" 0.5 ", 1, ".5", "0.5"}, TextRow{"1,000", 0, "1000", "1000"},
                    TextRow{"0.333333333", 0, "3.3333E-01", "3.33E-01"},
                    TextRow{"1.2346E-04", 8, "1.23E-4", "1.23E-04"}),
    test_names::named_by(&TextRow::text));

}  // namespace
