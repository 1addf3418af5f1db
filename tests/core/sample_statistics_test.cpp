/*
 * Checks the measurement statistics in several ways. Readings placed by box number are compared
 * with an independent one-pass formula, and each refusal is checked for its error code.
 * Coefficient of variation and standard error are checked from unrounded values. The text, padded
 * block and printed lines are checked using ready-made value strings from parts(), so those tests
 * cover layout only and not arithmetic.
 */
#include "core/sample_statistics.h"
#include "../test_case_names.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>
#include <vector>

namespace {

using core::Meas_Readings;
using core::Stats_Error;

// Box numbers count from 1, so box 1 lands at index 0 and box 50 at index 49. Boxes not named stay
// untouched, and the gaps row expects them not to count as readings.
Meas_Readings boxes(const std::map<int, std::string>& by_box) {  // box numbers 1 to 50
  Meas_Readings r;
  for (const auto& [box, text] : by_box) r[static_cast<std::size_t>(box - 1)] = text;
  return r;
}

// ---- the statistics ------------------------------------------------------------

struct StatsRow {
  const char* what;
  std::map<int, std::string> readings;
  std::vector<double> values;  // what the readings read as, for the independent check
};

void PrintTo(const StatsRow& row, std::ostream* os) {
  *os << row.what << ":";
  for (const auto& [box, text] : row.readings) *os << " box " << box << ' ' << test_names::quoted(text);
  *os << " read as {";
  for (std::size_t i = 0; i < row.values.size(); ++i) *os << (i ? ", " : "") << test_names::number(row.values[i]);
  *os << '}';
}

class SampleStatistics : public testing::TestWithParam<StatsRow> {};

// Checked against the one-pass formula s^2 = (sum x^2 - (sum x)^2 / n) / (n - 1),
// a different road from the two passes of the screen.
TEST_P(SampleStatistics, MatchTheTextbookFormulas) {
  const StatsRow& row = GetParam();
  const auto result = core::Sample_Statistics(boxes(row.readings));
  ASSERT_EQ(result.error, Stats_Error::None);
  const std::vector<double>& v = row.values;
  const double n = static_cast<double>(v.size());
  const double sum = std::accumulate(v.begin(), v.end(), 0.0);
  const double squares = std::inner_product(v.begin(), v.end(), v.begin(), 0.0);
  // The max with 0 stops rounding from making the variance slightly negative when the readings are
  // equal. There the sum of squares and the square of the sum over n cancel, and a negative value
  // would make the square root NaN.
  const double variance = std::max(0.0, (squares - sum * sum / n) / (n - 1));
  EXPECT_EQ(result.stats.n, static_cast<int>(v.size()));
  EXPECT_EQ(result.stats.min, *std::min_element(v.begin(), v.end()));
  EXPECT_EQ(result.stats.max, *std::max_element(v.begin(), v.end()));
  EXPECT_DOUBLE_EQ(result.stats.mean, sum / n);
  // The tolerance is 1e-9 relative to s plus 1e-9 absolute, because the one-pass formula loses
  // digits for close readings. When the variance is 0, the bound is just 1e-9.
  EXPECT_NEAR(result.stats.std_dev, std::sqrt(variance), 1e-9 * (1 + std::sqrt(variance)));
  // Variance is checked against the square of the returned std_dev, not the reference, so the two
  // results must agree with each other to within a few units in the last place.
  EXPECT_DOUBLE_EQ(result.stats.variance, result.stats.std_dev * result.stats.std_dev);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, SampleStatistics,
    testing::Values(
        StatsRow{"gaps between the boxes", {{1, "10.1"}, {2, "10.3"}, {5, "9.8"}}, {10.1, 10.3, 9.8}},
        StatsRow{"all negative", {{1, "-4"}, {2, "-2"}}, {-4, -2}},
        StatsRow{"all equal", {{3, "2.5"}, {4, "2.5"}, {9, "2.5"}}, {2.5, 2.5, 2.5}},
        StatsRow{"no leading number reads 0", {{1, "abc"}, {2, "4"}, {3, "*1"}}, {0, 4, 0}},
        StatsRow{"units and exponents", {{1, "1.5e-3 V"}, {2, "2E-3"}, {50, ".0025"}}, {1.5e-3, 2e-3, 2.5e-3}}),
    test_names::named_by(&StatsRow::what));

// Boxes hold 1 to 50, so n is 50, max is 50 and the mean is 1275 / 50 = 25.5.
TEST(SampleStatisticsAll50, EveryBoxCounts) {
  Meas_Readings r;
  std::vector<double> v;
  for (int i = 0; i < core::kMeas_Boxes; ++i) {
    r[static_cast<std::size_t>(i)] = std::to_string(i + 1);
    v.push_back(i + 1);
  }
  const auto result = core::Sample_Statistics(r);
  ASSERT_EQ(result.error, Stats_Error::None);
  EXPECT_EQ(result.stats.n, 50);
  EXPECT_DOUBLE_EQ(result.stats.mean, std::accumulate(v.begin(), v.end(), 0.0) / 50);
  EXPECT_EQ(result.stats.max, 50);
}

// Equal readings must give exactly zero spread, not a tiny rounding residue.
TEST(SampleStatisticsAllEqual, NoSpreadAtAll) {
  const auto result = core::Sample_Statistics(boxes({{1, "0.1"}, {2, "0.1"}, {3, "0.1"}}));
  ASSERT_EQ(result.error, Stats_Error::None);
  EXPECT_EQ(result.stats.std_dev, 0);
  EXPECT_EQ(result.stats.variance, 0);
}

struct RefusalRow {
  const char* what;
  std::map<int, std::string> readings;
  Stats_Error error;
};

// A sum of 1.5e308 + 1.4e308 = 2.9e308 passes the largest double, near 1.8e308, and 1e200 squared
// is 1e400. Both give Out_Of_Range, as do entries that cannot be held, including a nonzero one
// that would become 0.
TEST(SampleStatisticsRefusals, EachHasItsError) {
  const RefusalRow rows[] = {
      {"no reading", {}, Stats_Error::No_Readings},
      {"a single reading in box 50", {{50, "3"}}, Stats_Error::One_Reading},
      {"a reading past the double range", {{1, "1e999"}, {2, "1"}}, Stats_Error::Out_Of_Range},
      {"a negative one", {{1, "-1e999"}, {2, "1"}}, Stats_Error::Out_Of_Range},
      {"a nonzero reading too small for a double, never 0", {{1, "1e-400"}, {2, "1"}}, Stats_Error::Out_Of_Range},
      {"a sum past the range", {{1, "1.5e308"}, {2, "1.4e308"}}, Stats_Error::Out_Of_Range},
      {"squares past the range", {{1, "1e200"}, {2, "-1e200"}}, Stats_Error::Out_Of_Range},
  };
  for (const RefusalRow& row : rows) EXPECT_EQ(core::Sample_Statistics(boxes(row.readings)).error, row.error) << row.what;
}

// ---- coefficient of variation and standard error from the values ----------------

// Readings 0.01 and 0.03 (s = 0.01414..., mean 0.02) and 0.101 and 0.103
// (s = 0.001414..., mean 0.102): under "2 Decimals" s shows as ".01" and ".",
// which gave 50 % and nothing; the values give 70.71 % and 1.39 %.
TEST(FromValues, CoefficientAndStandardErrorUseTheUnroundedS) {
  struct Row {
    const char* what;
    core::Meas_Readings readings;
    double coefficient, standard_error;  // N = n
  };
  // For 0.01 and 0.03, the mean is 0.02 and s = sqrt((0.0001 + 0.0001) / 1) = 0.0141421. That
  // gives CV = 0.0141421 / 0.02 * 100 = 70.71 % and SE = s / sqrt(2) = 0.01. A negative mean gives
  // a negative CV.
  const Row rows[] = {
      {"0.01 and 0.03", boxes({{1, "0.01"}, {2, "0.03"}}), 70.710678118654755, 0.01},
      {"0.101 and 0.103", boxes({{1, "0.101"}, {2, "0.103"}}), 1.3864838846794967, 0.001},
      {"negative mean", boxes({{1, "-1"}, {2, "-3"}}), -70.710678118654755, 1},
  };
  for (const Row& row : rows) {
    const auto result = core::Sample_Statistics(row.readings);
    ASSERT_EQ(result.error, Stats_Error::None) << row.what;
    const core::Sample_Stats& s = result.stats;
    EXPECT_NEAR(*core::Coefficient_Of_Variation(s.std_dev, s.mean), row.coefficient, 1e-9) << row.what;
    EXPECT_NEAR(*core::Standard_Error(s.std_dev, s.n), row.standard_error, 1e-12) << row.what;
  }
  // With n = 4, the standard error is s / sqrt(4), exactly half of s.
  EXPECT_DOUBLE_EQ(*core::Standard_Error(3.0276503540974917, 4), 3.0276503540974917 / 2);
}

// An empty result stands for a value that can't be shown: a zero mean, a quotient of 1e300 /
// 1e-300 = 1e600 past the double range, or an n that is zero, negative, infinite or NaN.
TEST(FromValues, NothingThatCannotBeShown) {
  EXPECT_FALSE(core::Coefficient_Of_Variation(1, 0));
  EXPECT_FALSE(core::Coefficient_Of_Variation(1e300, 1e-300));
  EXPECT_FALSE(core::Standard_Error(1, 0));
  EXPECT_FALSE(core::Standard_Error(1, -4));
  EXPECT_FALSE(core::Standard_Error(1, HUGE_VAL));
  EXPECT_FALSE(core::Standard_Error(1, NAN));
}

// ---- the statistics text, block and printout -------------------------------------

core::Stats_Text_Parts parts(bool numbered, bool bare, bool statistics) {
  core::Stats_Text_Parts p;
  p.numbered = numbered;
  p.bare = bare;
  p.statistics = statistics;
  // The nine texts fill the statistics lines in this order: n, Min, Max, Mean, StdDev, Variance,
  // CV, SE (n), SE. They are never computed from the readings.
  p.values = {"3", "1", "5", "3.", "2.", "4.", "66.67", "3", "1.15"};
  return p;
}

TEST(StatsText, NumberedByReadingNotByBox) {
  Meas_Readings r;
  // Readings sit in every fourth box (1, 5, 9, ...), yet the labels run 1) to 12). Each label is
  // padded to four columns, so both "1)  " and "11) " put the reading at index 4.
  for (int i = 0; i < 12; ++i) r[static_cast<std::size_t>(i * 4)] = "v" + std::to_string(i + 1);
  const std::vector<std::string> lines = core::Stats_Print_Lines(core::Stats_Text(r, parts(true, false, false)));
  ASSERT_EQ(lines.size(), 13u);  // twelve readings and the empty end
  EXPECT_EQ(lines[0], "1)  v1");
  EXPECT_EQ(lines[8], "9)  v9");
  EXPECT_EQ(lines[10], "11) v11");
  for (std::size_t i = 0; i < 12; ++i) EXPECT_EQ(lines[i].substr(4), "v" + std::to_string(i + 1));
  EXPECT_EQ(lines[12], "");
}

TEST(StatsText, PartsInTheirOrder) {
  const Meas_Readings r = boxes({{1, "1"}, {2, " 3 "}, {5, "5"}});
  // The bare part writes each reading exactly as stored, blanks kept, one per line and each ending
  // in LF.
  EXPECT_EQ(core::Stats_Text(r, parts(false, true, false)), "1\n 3 \n5\n");
  EXPECT_EQ(core::Stats_Text(r, parts(false, false, true)),
            "n ...................... 3\n"
            "Min .................... 1\n"
            "Max .................... 5\n"
            "Mean ................... 3.\n"
            "Sample StdDev .......... 2.\n"
            "Sample Variance ........ 4.\n"
            "Coefficient of Variation 66.67%\n"
            "Std Error of Mean (n) .. 3\n"
            "Std Error of Mean ...... 1.15\n");
  // With numbering and statistics both on, the numbered readings come before the statistics.
  EXPECT_EQ(core::Stats_Text(r, parts(true, false, true)).substr(0, 20), "1)  1\n2)   3 \n3)  5\n");
}

TEST(StatsText, EmptyValuesAndNoOptions) {
  core::Stats_Text_Parts p;
  p.statistics = true;
  const std::string text = core::Stats_Text(boxes({{1, "7"}}), p);
  const std::vector<std::string> lines = core::Stats_Print_Lines(text);
  ASSERT_EQ(lines.size(), 10u);
  // With no values set, each label still pads to 25 characters. The CV line is 26 because its "%"
  // follows the empty value.
  for (std::size_t i = 0; i < 9; ++i) EXPECT_EQ(lines[i].size(), i == 6 ? 26u : 25u) << lines[i];
  EXPECT_EQ(lines[6], "Coefficient of Variation %");

  const core::Stats_Text_Parts none;
  // With no part chosen, the text is empty. The pad block still adds one LF after the text, so ""
  // becomes "\n" and "7\n" becomes "7\n\n".
  EXPECT_EQ(core::Stats_Text(boxes({{1, "7"}}), none), "");
  EXPECT_EQ(core::Stats_Pad_Block(boxes({{1, "7"}}), none), "\n");
  EXPECT_EQ(core::Stats_Print_Lines(""), std::vector<std::string>{""});
  EXPECT_EQ(core::Stats_Pad_Block(boxes({{1, "7"}}), parts(false, true, false)), "7\n\n");
}

TEST(ReadMe, SentencesJoinedByTheirLineEnds) {
  const std::string text = core::Meas_Stats_Read_Me();
  // Lines in the read-me join with CR LF. The rfind at position 0 confirms that the text starts
  // with the heading, and the checks below cover two inner joins and the exact tail.
  EXPECT_EQ(text.rfind("Sample Standard Deviation (s) and Sample Variance (v)\r\n\r\ns = Sqrt", 0), 0u);
  EXPECT_NE(text.find("X_Mean = Mean for all iterations of X \r\n\r\nn = Total"), std::string::npos);
  EXPECT_NE(text.find("delete it.\r\nNote: Right Mouse click on a measurement value or statistic to copy and paste."
                      "    \r\n\r\nMeasurement Statistic Files"),
            std::string::npos);
  const std::string tail =
      "This format\r\ncan be be used by Excel as well as Excel files imported via this format.";
  ASSERT_GT(text.size(), tail.size());
  EXPECT_EQ(text.substr(text.size() - tail.size()), tail);
}

}  // namespace
