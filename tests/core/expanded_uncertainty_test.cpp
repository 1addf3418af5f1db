#include "core/expanded_uncertainty.h"
#include "../test_case_names.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using core::Budget_Lines;
using core::Expanded_Check;

struct Line {
  int row;  // 1 to 20
  std::string uncert, cor, div, std_uncert, description = "x";
};

Budget_Lines lines(const std::vector<Line>& given) {
  Budget_Lines out;
  for (const Line& l : given) {
    auto& row = out[static_cast<std::size_t>(l.row - 1)];
    row[0] = l.description;
    row[1] = l.uncert;
    row[3] = l.cor;
    row[7] = l.div;
    row[8] = l.std_uncert;
  }
  return out;
}

core::Expanded_Result compute(const std::vector<Line>& a, const std::vector<Line>& b, const std::string& k = "2",
                              bool normalize = false, int resolution = 0) {
  return core::Compute_Expanded_Uncertainty(lines(a), lines(b), k, normalize, resolution);
}

// ---- refusals -----------------------------------------------------------------

struct RefusalRow {
  const char* what;
  std::vector<Line> a, b;
  Expanded_Check check;
  const char* correlation;
};

const char* check_name(Expanded_Check check) {
  switch (check) {
    case Expanded_Check::Ok: return "Ok";
    case Expanded_Check::No_Lines: return "No_Lines";
    case Expanded_Check::Only_One_Correlated: return "Only_One_Correlated";
    case Expanded_Check::More_Pairs_At: return "More_Pairs_At";
    case Expanded_Check::More_Pairs: return "More_Pairs";
    case Expanded_Check::No_Coverage_Factor: return "No_Coverage_Factor";
    case Expanded_Check::Out_Of_Range: return "Out_Of_Range";
  }
  return "?";
}

void print_lines(const std::vector<Line>& given, std::ostream* os) {
  *os << '{';
  for (std::size_t i = 0; i < given.size(); ++i) {
    const Line& l = given[i];
    *os << (i ? ", " : "") << "row " << l.row << ' ' << test_names::quoted(l.description) << " uncert "
        << test_names::quoted(l.uncert) << " cor " << test_names::quoted(l.cor) << " div " << test_names::quoted(l.div)
        << " std " << test_names::quoted(l.std_uncert);
  }
  *os << '}';
}

void PrintTo(const RefusalRow& row, std::ostream* os) {
  *os << row.what << ": Type A ";
  print_lines(row.a, os);
  *os << ", Type B ";
  print_lines(row.b, os);
  *os << ": " << check_name(row.check) << " at " << test_names::quoted(row.correlation);
}

class ExpandedRefusalTest : public testing::TestWithParam<RefusalRow> {};

TEST_P(ExpandedRefusalTest, RefusesBeforeAnySum) {
  const RefusalRow& row = GetParam();
  const auto r = compute(row.a, row.b);
  EXPECT_EQ(r.check, row.check) << row.what;
  EXPECT_EQ(r.correlation, row.correlation) << row.what;
  EXPECT_TRUE(r.expanded.empty()) << row.what;
}

INSTANTIATE_TEST_SUITE_P(
    Budgets, ExpandedRefusalTest,
    testing::Values(
        RefusalRow{"no lines", {}, {}, Expanded_Check::No_Lines, ""},
        RefusalRow{"values without descriptions", {{1, "1", "N/A", "2", ".5", ""}}, {}, Expanded_Check::No_Lines, ""},
        RefusalRow{"one at 1", {{1, "1", "1", "2", ".5"}}, {}, Expanded_Check::Only_One_Correlated, "1"},
        RefusalRow{"one at -1", {}, {{3, "1", "-1", "2", ".5"}}, Expanded_Check::Only_One_Correlated, "-1"},
        RefusalRow{"one at .5 and one at -.5: the single counts go 1, -1, 0.5, -0.5",
                   {{1, "1", "-.5", "2", ".5"}},
                   {{1, "1", ".5", "2", ".5"}},
                   Expanded_Check::Only_One_Correlated,
                   "0.5"},
        RefusalRow{"one at -.5", {{1, "1", "-.5", "2", ".5"}}, {}, Expanded_Check::Only_One_Correlated, "-0.5"},
        // The partner has no value, so it takes no part in the sums and cannot pair.
        RefusalRow{"a pair whose second line has no value",
                   {{1, "1", "1", "2", ".5"}, {2, "", "1", "2", ".5"}},
                   {},
                   Expanded_Check::Only_One_Correlated,
                   "1"},
        RefusalRow{"three at 1",
                   {{1, "1", "1", "2", ".5"}, {2, "1", "1", "2", ".5"}},
                   {{1, "1", " 1 ", "2", ".5"}},
                   Expanded_Check::More_Pairs_At,
                   "1"},
        RefusalRow{"three at -.5",
                   {{1, "1", "-.5", "2", ".5"}, {2, "1", "-.5", "2", ".5"}, {3, "1", "-.5", "2", ".5"}},
                   {},
                   Expanded_Check::More_Pairs_At,
                   "-0.5"},
        RefusalRow{"two pairs",
                   {{1, "1", "1", "2", ".5"}, {2, "1", "1", "2", ".5"}},
                   {{1, "1", "-1", "2", ".5"}, {2, "1", "-1", "2", ".5"}},
                   Expanded_Check::More_Pairs,
                   ""}),
    test_names::named_by(&RefusalRow::what));

// A k of 0 or less (a budget file may hold one) is no coverage factor either.
TEST(ExpandedUncertainty, WithoutACoverageFactorAboveZeroComputesNothing) {
  for (const char* k : {"", "abc", "2x", "*2", "0", "-2", "-0", "0e999"}) {
    const auto r = compute({{1, "1", "N/A", "2", ".5"}}, {}, k);
    EXPECT_EQ(r.check, Expanded_Check::No_Coverage_Factor) << k;
    EXPECT_TRUE(r.cells[1][2].empty()) << k;
  }
}

TEST(ExpandedUncertainty, FillsTheResultsByTypeAndCombined) {
  // A: 3 and 4 with standard uncertainties .3 and .4; B: a direct *1.2, and a
  // line typed into the grid and never computed, which adds only its value.
  const auto r = compute({{1, "3", "N/A", "10", ".3"}, {2, "4", "N/A", "10", ".4"}},
                         {{1, "*1.2", "N/A", "1", "1.2"}, {5, "1.6", "", "1", ""}});
  ASSERT_EQ(r.check, Expanded_Check::Ok);
  // Value sums 25, 1.44 + 2.56 and 29; General writes sqrt(29) under its mask.
  const char* expected[3][3] = {{"5", "2", "5.3852E00"}, {"0.5", "1.2", "1.3"}, {"0.25", "1.44", "1.69"}};
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 3; ++col) EXPECT_EQ(r.cells[row][col], expected[row][col]) << row << "," << col;
  EXPECT_EQ(r.expanded, "2.6");
}

TEST(ExpandedUncertainty, OneCorrelatedPairAddsTwiceRTimesTheProduct) {
  struct Row {
    const char* r;
    const char* s2;
    const char* u_c;
    const char* expanded;
  };
  // S = .3^2 + s2^2; u_c = sqrt(S + 2 r .3 s2), at eight places; k = 2.
  const Row rows[] = {{"1", ".4", ".7", "1.4"},
                      {".5", ".4", ".60827625", "1.21655251"},
                      {"-1", ".3", ".", "."},
                      {"-.5", ".4", ".36055513", ".72111026"}};
  for (const Row& row : rows) {
    const auto r = compute({{1, "1", row.r, "2", ".3"}, {2, "1", "N/A", "2", ""}}, {{4, "1", row.r, "2", row.s2}},
                           "2", false, 7);
    ASSERT_EQ(r.check, Expanded_Check::Ok) << row.r;
    EXPECT_EQ(r.cells[1][2], row.u_c) << row.r;
    EXPECT_EQ(r.expanded, row.expanded) << row.r;
  }
}

TEST(ExpandedUncertainty, APartnerWithoutAStandardUncertaintyAddsNoCorrelationTerm) {
  // The pair's second line has a value but was never computed: S holds only
  // .3^2, and without the partner's factor the term would be 2 x (-1) x .3.
  const auto r = compute({{1, "1", "-1", "2", ".3"}, {2, "1", "-1", "2", ""}}, {});
  ASSERT_EQ(r.check, Expanded_Check::Ok);
  EXPECT_EQ(r.cells[1][2], "0.3");
  EXPECT_EQ(r.expanded, "0.6");
}

// A pair that cancels leaves the other lines' squares whole: a difference
// measurement, where one reference enters two lines, is where it matters.
TEST(ExpandedUncertainty, APairThatCancelsKeepsEveryOtherLine) {
  struct Row {
    const char* what;
    std::vector<Line> a, b;
    const char* u_c;
  };
  const Row rows[] = {
      {"equal lines at -1 beside a small one", {{1, "*1", "-1", "", "1"}, {2, "*1", "-1", "", "1"}},
       {{1, "*1E-9", "N/A", "", "1E-9"}}, "1E-09"},
      {"near-equal lines at -1", {{1, "*99999.99", "-1", "", "99999.99"}}, {{1, "*99999.98", "-1", "", "99999.98"}},
       "1.0000E-02"},
      {"opposite signs at 1 beside a small one", {{1, "*2", "1", "", "2"}, {2, "*-2", "1", "", "-2"}},
       {{3, "*1E-10", "N/A", "", "1E-10"}}, "1E-10"},
      {"near-equal lines at -1 alone", {{1, "1", "-1", "2", "2.67"}}, {{1, "1", "-1", "2", "2.67000000048676"}},
       "4.8676E-10"},
      {"equal lines at -1 alone", {{1, "1", "-1", "2", ".3"}}, {{4, "1", "-1", "2", ".3"}}, "0"},
  };
  for (const Row& row : rows) {
    const auto r = compute(row.a, row.b);
    ASSERT_EQ(r.check, Expanded_Check::Ok) << row.what;
    EXPECT_EQ(r.cells[1][2], row.u_c) << row.what;
  }
  const auto zero = compute(rows[4].a, rows[4].b);
  EXPECT_EQ(zero.cells[2][2], "0");
  EXPECT_EQ(zero.expanded, "0");
}

TEST(ExpandedUncertainty, NormalizingMultipliesTheTypeColumnsByTheDivisorOnly) {
  const std::vector<Line> a = {{1, "1", "N/A", "2", ".5"}, {2, "1", "N/A", "oops", ".5"}};
  const std::vector<Line> b = {{1, "3", "N/A", "3", "1"}};
  const auto plain = compute(a, b, "2", false);
  const auto normal = compute(a, b, "2", true);
  ASSERT_EQ(normal.check, Expanded_Check::Ok);
  // A: .5 x 2 = 1 and .5 unnormalised (its divisor is not a number): sqrt(1.25).
  EXPECT_EQ(normal.cells[1][0], "1.1180E00");
  EXPECT_EQ(normal.cells[2][0], "1.25");
  EXPECT_EQ(normal.cells[1][1], "3");
  EXPECT_EQ(normal.cells[2][1], "9");
  EXPECT_EQ(plain.cells[1][1], "1");
  for (int row = 0; row < 3; ++row) EXPECT_EQ(normal.cells[row][2], plain.cells[row][2]) << row;
  EXPECT_EQ(normal.cells[0][0], plain.cells[0][0]);
  EXPECT_EQ(normal.expanded, plain.expanded);
}

TEST(ExpandedUncertainty, VariancesSquareTheUnroundedRootSumSquares) {
  // sqrt(.1^2 + .2^2) shows as 2.2361E-01; its variance is .05, not 2.2361E-01 squared.
  const auto r = compute({{1, "1", "N/A", "1", ".1"}, {2, "1", "N/A", "1", ".2"}}, {});
  ASSERT_EQ(r.check, Expanded_Check::Ok);
  EXPECT_EQ(r.cells[1][0], "2.2361E-01");
  EXPECT_EQ(r.cells[2][0], "0.05");
}

TEST(ExpandedUncertainty, ValuesThatAreNotNumbersAddNothing) {
  const auto r = compute({{1, "1--2", "N/A", "1", "x"}, {2, "3", "N/A", "1", ".5"}, {3, "", "N/A", "1", "9"}}, {});
  ASSERT_EQ(r.check, Expanded_Check::Ok);
  EXPECT_EQ(r.cells[0][0], "3");
  EXPECT_EQ(r.cells[1][0], "0.5");
}

// A result beyond a double, too large or not 0 and too small to hold all its
// digits (a variance of 1E-400, or of 1E-320 with three digits left), is
// refused, never shown as infinity or 0. A root-sum-square of numbers whose
// squares alone would leave the range is the number a double holds.
TEST(ExpandedUncertainty, ResultsBeyondADoubleAreRefused) {
  struct Row {
    const char* what;
    std::vector<Line> a;
    const char* k;
    const char* shown;  // (2,1), or nullptr for a refusal
    const char* value_shown = "";  // (1,1) when given
  };
  const Row rows[] = {
      {"variance too large", {{1, "1", "N/A", "1", "1e200"}}, "2", nullptr},
      {"expanded too large", {{1, "1", "N/A", "1", "10"}}, "1e308", nullptr},
      {"variance below the range", {{1, "1", "N/A", "1", "1e-200"}}, "2", nullptr},
      {"variance with digits lost", {{1, "1", "N/A", "1", "1e-160"}}, "2", nullptr},
      {"expanded below the range", {{1, "1", "N/A", "1", "1e-10"}}, "1e-300", nullptr},
      {"two lines whose variance a double holds", {{1, "1", "N/A", "1", "1e-150"}, {2, "1", "N/A", "1", "1e-150"}},
       "2", "1.4142E-150"},
      {"values whose squares leave the range", {{1, "1e300", "N/A", "1", ".5"}, {2, "1e300", "N/A", "1", ".5"}},
       "2", "7.0711E-01", "1.4142E300"},
      {"values whose squares fall below it", {{1, "1e-200", "N/A", "1", ".5"}, {2, "1e-200", "N/A", "1", ".5"}},
       "2", "7.0711E-01", "1.4142E-200"},
  };
  for (const Row& row : rows) {
    const auto r = compute(row.a, {}, row.k);
    if (!row.shown) {
      EXPECT_EQ(r.check, Expanded_Check::Out_Of_Range) << row.what;
      EXPECT_TRUE(r.expanded.empty()) << row.what;
      continue;
    }
    ASSERT_EQ(r.check, Expanded_Check::Ok) << row.what;
    EXPECT_EQ(r.cells[1][0], row.shown) << row.what;
    EXPECT_EQ(r.cells[1][2], row.shown) << row.what;
    if (*row.value_shown) {
      EXPECT_EQ(r.cells[0][0], row.value_shown) << row.what;
    }
  }
}

// A cell a file held with a number no double holds is out of range: it is
// neither a text that adds nothing nor a 0 (k beyond the range included).
TEST(ExpandedUncertainty, CellsBeyondADoubleAreRefused) {
  struct Row {
    const char* what;
    Line line;
    const char* k;
    bool normalize;
  };
  const Row rows[] = {
      {"value too large", {1, "1e400", "N/A", "1", ".5"}, "2", false},
      {"direct value too small", {1, "*1e-400", "N/A", "1", ".5"}, "2", false},
      {"standard uncertainty too large", {1, "1", "N/A", "1", "-1e999"}, "2", false},
      {"standard uncertainty too small", {1, "1", "N/A", "1", "1e-400"}, "2", false},
      {"divisor too large, normalised", {1, "1", "N/A", "1e400", ".5"}, "2", true},
      {"k too large", {1, "1", "N/A", "1", ".5"}, "1e400", false},
      {"k too small", {1, "1", "N/A", "1", ".5"}, "1e-400", false},
  };
  for (const Row& row : rows) {
    const auto r = compute({row.line}, {}, row.k, row.normalize);
    EXPECT_EQ(r.check, Expanded_Check::Out_Of_Range) << row.what;
    EXPECT_TRUE(r.expanded.empty()) << row.what;
  }
  // The divisor counts only where it is used, and a line without a value not at all.
  EXPECT_EQ(compute({{1, "1", "N/A", "1e400", ".5"}}, {}).check, Expanded_Check::Ok);
  EXPECT_EQ(compute({{1, "", "N/A", "1", "1e400"}}, {}).check, Expanded_Check::Ok);
  // Without a k the user is sent for one before anything else is looked at.
  EXPECT_EQ(compute({{1, "1e400", "N/A", "1", ".5"}}, {}, "").check, Expanded_Check::No_Coverage_Factor);
}

}  // namespace
