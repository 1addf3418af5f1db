#include "core/percent_db.h"
#include "../test_case_names.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using core::Percent_Compute;
using core::Percent_Error;

struct Row {
  int mode;
  const char* x;
  const char* y;
  Percent_Error error;
  const char* answer;
};

const char* error_name(Percent_Error error) {
  switch (error) {
    case Percent_Error::None: return "None";
    case Percent_Error::X_Required: return "X_Required";
    case Percent_Error::X_Zero: return "X_Zero";
    case Percent_Error::X_Out_Of_Range: return "X_Out_Of_Range";
    case Percent_Error::Y_Required: return "Y_Required";
    case Percent_Error::Y_Out_Of_Range: return "Y_Out_Of_Range";
    case Percent_Error::Y_Zero: return "Y_Zero";
    case Percent_Error::Negative_Magnitude: return "Negative_Magnitude";
    case Percent_Error::Out_Of_Range: return "Out_Of_Range";
  }
  return "?";
}

void PrintTo(const Row& r, std::ostream* os) {
  *os << "mode " << r.mode << " X=" << test_names::quoted(r.x) << " Y=" << test_names::quoted(r.y) << ": "
      << error_name(r.error) << " " << test_names::quoted(r.answer);
}

// "mode_1_X_200_Y_15"; Y only where it holds something.
std::string row_text(const Row& r) {
  return "mode " + std::to_string(r.mode) + " X " + r.x + (*r.y ? std::string(" Y ") + r.y : std::string());
}

class PercentComputeTest : public testing::TestWithParam<Row> {};

TEST_P(PercentComputeTest, AnswerOrRefusal) {
  const Row& row = GetParam();
  const core::Percent_Result r = Percent_Compute(row.mode, row.x, row.y);
  EXPECT_EQ(r.error, row.error);
  EXPECT_EQ(r.answer, row.answer);
}

constexpr Percent_Error kOk = Percent_Error::None;

// Every mode once with an answer; short plain texts stay as they are, longer
// ones take the mode's mask (six decimals with a leading zero for 1 to 3,
// seven without one for the others).
INSTANTIATE_TEST_SUITE_P(
    EveryMode, PercentComputeTest,
    testing::Values(Row{1, "200", "15", kOk, "30"}, Row{1, "1.5", "3", kOk, "0.045"},
                    Row{2, "3", "4", kOk, "33.333333"}, Row{2, "4", "3", kOk, "-25"},
                    Row{3, "4", "1", kOk, "25"}, Row{3, "3", "1", kOk, "33.333333"},
                    Row{4, "3", "", kOk, "99.5262315"}, Row{4, "-3", "", kOk, "-49.8812766"},
                    Row{5, "100", "", kOk, "3.0103000"}, Row{5, "-50", "", kOk, "-3.0103000"},
                    Row{6, "1", "", kOk, "12.2018454"}, Row{7, "10", "", kOk, ".8278537"},
                    Row{8, "6", "", kOk, "1.9952623"}, Row{8, "20", "", kOk, "10"},
                    Row{9, "0.00794", "", kOk, "-42.0035900"}, Row{10, "0.5", "", kOk, "-6.0205999"},
                    Row{10, "3", "", kOk, "6.0205999"}, Row{11, "1", "", kOk, "6.0205999"},
                    Row{12, "-6", "", kOk, ".4988128"},
                    // Y is not read outside modes 1 to 3, whatever it holds.
                    Row{8, "6", "abc", kOk, "1.9952623"}),
    test_names::named_by(row_text));

// The checks, in the order they run.
INSTANTIATE_TEST_SUITE_P(
    Refusals, PercentComputeTest,
    testing::Values(Row{1, "", "5", Percent_Error::X_Required, ""}, Row{4, "   ", "", Percent_Error::X_Required, ""},
                    Row{4, "0", "", Percent_Error::X_Zero, ""}, Row{1, "E", "5", Percent_Error::X_Zero, ""},
                    Row{9, "-0", "", Percent_Error::X_Zero, ""}, Row{1, "0", "", Percent_Error::X_Zero, ""},
                    Row{1, "5", "", Percent_Error::Y_Required, ""}, Row{2, "5", "  ", Percent_Error::Y_Required, ""},
                    Row{3, "5", "0", Percent_Error::Y_Zero, ""},
                    Row{9, "-2", "", Percent_Error::Negative_Magnitude, ""},
                    Row{10, "-0.5", "", Percent_Error::Negative_Magnitude, ""},
                    Row{11, "-1", "", Percent_Error::Negative_Magnitude, ""},
                    // The "-" rule is only for the linear magnitudes.
                    Row{12, "-1", "", kOk, ".1087491"}),
    test_names::named_by(row_text));

// A nonzero answer that the mask would show without a nonzero digit keeps its
// exponent form, as short small answers already do; one with a digit left,
// and a true zero, stay as they were.
INSTANTIATE_TEST_SUITE_P(
    SmallAnswers, PercentComputeTest,
    testing::Values(Row{1, "0.00003", "0.51", kOk, "1.53E-07"}, Row{1, "0.00003", "0.5", kOk, "1.5E-07"},
                    Row{1, "-0.00003", "0.51", kOk, "-1.53E-07"}, Row{1, "0.0003", "0.51", kOk, "0.000002"},
                    Row{8, "-150", "", kOk, "3.16227766016838E-08"}, Row{8, "-140", "", kOk, "1E-07"},
                    Row{8, "-130", "", kOk, ".0000003"}, Row{2, "7", "7", kOk, "0"}),
    test_names::named_by(row_text));

// A small dB or percentage converts to its small answer, to every digit
// shown, where 1 + X or 10 ^ X - 1 would have kept only the last digits of a
// number near 1 (or none: mode 4 at 1E-17 gave 0); the conversions that are
// truly 0 stay 0.
INSTANTIATE_TEST_SUITE_P(
    SmallConversions, PercentComputeTest,
    testing::Values(Row{4, "1e-17", "", kOk, "2.30258509299405E-16"}, Row{4, "1e-9", "", kOk, "2.30258509325914E-08"},
                    Row{6, "1e-9", "", kOk, "1.1512925465633E-08"}, Row{5, "1e-9", "", kOk, "4.3429448190108E-11"},
                    Row{7, "1e-9", "", kOk, "8.68588963802161E-11"},
                    Row{10, "1e-12", "", kOk, "-8.68588963806938E-12"},
                    Row{11, "1e-12", "", kOk, "8.68588963806069E-12"},
                    Row{12, "1e-16", "", kOk, "-1.15129254649702E-17"}, Row{5, "-200", "", kOk, "0"},
                    Row{7, "-200", "", kOk, "0"}, Row{9, "1", "", kOk, "0"}, Row{10, "2", "", kOk, "0"}),
    test_names::named_by(row_text));

// Where a logarithm meets 0 or a value leaves the double's range there is no answer.
INSTANTIATE_TEST_SUITE_P(
    OutOfRange, PercentComputeTest,
    testing::Values(Row{5, "-100", "", Percent_Error::Out_Of_Range, ""},
                    Row{7, "-100", "", Percent_Error::Out_Of_Range, ""},
                    Row{10, "1", "", Percent_Error::Out_Of_Range, ""},
                    Row{1, "1e300", "1e300", Percent_Error::Out_Of_Range, ""},
                    Row{4, "4000", "", Percent_Error::Out_Of_Range, ""},
                    Row{6, "7000", "", Percent_Error::Out_Of_Range, ""},
                    Row{8, "7000", "", Percent_Error::Out_Of_Range, ""},
                    Row{12, "7000", "", Percent_Error::Out_Of_Range, ""},
                    // Below the smallest number: these formulas are never 0 for entries that are not.
                    Row{1, "1e-200", "1e-200", Percent_Error::Out_Of_Range, ""},
                    Row{3, "1e300", "1e-300", Percent_Error::Out_Of_Range, ""},
                    Row{8, "-7000", "", Percent_Error::Out_Of_Range, ""},
                    // Not 0, but with fewer digits than a double keeps: no answer either.
                    Row{1, "1e-300", "1e-9", Percent_Error::Out_Of_Range, ""},
                    Row{5, "1e-307", "", Percent_Error::Out_Of_Range, ""}),
    test_names::named_by(row_text));

// An entry no double holds, too large or not 0 and too small, is refused in
// its own box before its zero check: "1E-400" is no zero.
INSTANTIATE_TEST_SUITE_P(
    EntriesBeyondRange, PercentComputeTest,
    testing::Values(Row{1, "1e999", "2", Percent_Error::X_Out_Of_Range, ""},
                    Row{8, "-1e999", "", Percent_Error::X_Out_Of_Range, ""},
                    Row{4, "1E-400", "", Percent_Error::X_Out_Of_Range, ""},
                    Row{4, "1E-310", "", Percent_Error::X_Out_Of_Range, ""},
                    Row{3, "2", "1e999", Percent_Error::Y_Out_Of_Range, ""},
                    Row{1, "5", "-1e-400", Percent_Error::Y_Out_Of_Range, ""},
                    // Where the steps alone would leave the range, the answer stays in it.
                    Row{1, "1e300", "1e9", kOk, "1E+307"}, Row{3, "1e10", "1e-299", kOk, "1E-307"},
                    Row{2, "-1e308", "1e308", kOk, "-200"}, Row{2, "1e308", "-1.7e308", kOk, "-270"},
                    Row{2, "-1e308", "1.5e308", kOk, "-250"}, Row{2, "-1e-300", "1.7e308", Percent_Error::Out_Of_Range, ""}),
    test_names::named_by(row_text));

TEST(PercentModes, OnlyThePercentageRelationsUseY) {
  for (int mode = 1; mode <= core::kPercent_Modes; ++mode) EXPECT_EQ(core::Percent_Mode_Uses_Y(mode), mode <= 3) << mode;
}

}  // namespace
