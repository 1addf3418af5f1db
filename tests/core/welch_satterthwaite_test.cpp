#include "core/welch_satterthwaite.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

namespace {

using core::Ws_Choice;
using core::Ws_Error;
using core::Ws_Line;

// "###.000" written out independently: three decimals, no zero before the point.
std::string three_decimals(double v, bool leading_zero) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.3f", v);
  std::string s = buf;
  if (!leading_zero && s.rfind("0.", 0) == 0) s.erase(0, 1);
  return s;
}

double p4(double u) { return u * u * u * u; }

TEST(WsTypeADegrees, GreaterSignCountsTenThousandElseLeadingNumber) {
  const struct {
    const char* text;
    double expected;
  } rows[] = {{">100", 10000}, {">5", 10000}, {"9", 9}, {"", 0}, {"12 x", 12}, {" >100", 0}};
  for (const auto& r : rows) EXPECT_EQ(core::Ws_Type_A_Degrees(r.text), r.expected) << r.text;
}

TEST(WsTypeBDegrees, PercentGivesHalfTheInverseSquare) {
  for (const char* percent : {"33", "10", "100", "50", "7.1"}) {
    const double r = std::stod(percent) / 100;
    const double nu = 0.5 / (r * r);
    const core::Ws_Rel_Degrees d = core::Ws_Type_B_Degrees(percent);
    ASSERT_LE(nu, 100) << percent;
    EXPECT_EQ(d.text, three_decimals(nu, true)) << percent;
    // The sum uses the value as shown, rounded to three decimals.
    EXPECT_DOUBLE_EQ(d.value, std::stod(three_decimals(nu, true))) << percent;
  }
}

TEST(WsTypeBDegrees, AboveOneHundredAndZeroPercent) {
  const core::Ws_Rel_Degrees seven = core::Ws_Type_B_Degrees("7");
  EXPECT_EQ(seven.text, ">100");
  EXPECT_DOUBLE_EQ(seven.value, 0.5 / (0.07 * 0.07));
  for (const char* zero : {"0.0", "", "0", "abc"}) {
    const core::Ws_Rel_Degrees d = core::Ws_Type_B_Degrees(zero);
    EXPECT_EQ(d.text, ">100") << zero;
    EXPECT_EQ(d.value, 10000) << zero;
  }
  // So small a percent that nu has no finite value: infinitely many degrees.
  const core::Ws_Rel_Degrees tiny = core::Ws_Type_B_Degrees("1e-200");
  EXPECT_EQ(tiny.text, ">100");
  EXPECT_TRUE(std::isinf(tiny.value));
}

TEST(WsResultText, MaskAndThreshold) {
  for (double v : {12.3456, 100.0, 0.5, 0.0, 99.9996, 3.0}) EXPECT_EQ(core::Ws_Result_Text(v), three_decimals(v, false)) << v;
  EXPECT_EQ(core::Ws_Result_Text(100.0001), ">100");
}

core::Ws_Inputs worked_budget() {
  core::Ws_Inputs in;
  in.type_a[0] = {"0.5", "9"};
  in.type_a[1] = {"0.3", ">100"};
  in.type_a[4] = {"", "4"};  // no standard uncertainty: no term
  in.type_b[0] = {"1.2", "10"};
  in.type_b[2] = {"0.4", "0.0"};
  in.u_combined = std::sqrt(0.25 + 0.09 + 1.44 + 0.16);
  return in;
}

TEST(WelchSatterthwaite, WorkedBudgetForEachChoice) {
  const double ta = p4(0.5) / 9 + p4(0.3) / 10000;
  const double tb = p4(1.2) / 50 + p4(0.4) / 10000;
  core::Ws_Inputs in = worked_budget();
  const struct {
    Ws_Choice choice;
    double expected;
  } rows[] = {{Ws_Choice::Type_A, (0.25 + 0.09) * (0.25 + 0.09) / ta},
              {Ws_Choice::Type_B, (1.44 + 0.16) * (1.44 + 0.16) / tb},
              {Ws_Choice::Combined, p4(in.u_combined) / (ta + tb)}};
  for (const auto& r : rows) {
    in.choice = r.choice;
    const core::Ws_Dof_Outcome out = core::Compute_Welch_Satterthwaite(in);
    ASSERT_EQ(out.error, Ws_Error::None);
    EXPECT_NEAR(out.nu_eff, r.expected, 1e-9 * r.expected);
    EXPECT_EQ(out.result_text, r.expected > 100 ? ">100" : three_decimals(r.expected, false));
    EXPECT_NEAR(out.sum_a, ta, 1e-15);
    EXPECT_NEAR(out.sum_b, tb, 1e-15);
    EXPECT_EQ(out.rel_degrees[0], three_decimals(50, true));
    EXPECT_EQ(out.rel_degrees[2], ">100");
    EXPECT_FALSE(out.rel_degrees[1].has_value());
  }
}

TEST(WelchSatterthwaite, PopulationTakesOneOffAndZeroDivisorsDropOut) {
  core::Ws_Inputs in;
  in.choice = Ws_Choice::Type_A;
  in.type_a[0] = {"1", "5"};
  in.type_a[1] = {"1", ">100"};
  in.type_a[2] = {"1", ""};  // sample: zero degrees, the line drops out of the sum
  // Its uncertainty still counts in u_A: u_A^2 = 3.
  const double sample = 9 / (1.0 / 5 + 1.0 / 10000);
  EXPECT_EQ(core::Compute_Welch_Satterthwaite(in).result_text, three_decimals(sample, false));

  in.population = true;
  in.type_a[2] = {"1", "1"};  // population: 1 - 1 = 0, the line drops out
  const double population = 9 / (1.0 / 4 + 1.0 / 9999);
  EXPECT_EQ(core::Compute_Welch_Satterthwaite(in).result_text, three_decimals(population, false));
}

TEST(WelchSatterthwaite, TypeBTermUsesTheShownRoundedDegrees) {
  core::Ws_Inputs in;
  in.choice = Ws_Choice::Type_B;
  in.type_b[0] = {"1", "33"};
  in.type_b[1] = {"1", "0"};
  const double shown = std::stod(three_decimals(0.5 / (0.33 * 0.33), true));
  const core::Ws_Dof_Outcome out = core::Compute_Welch_Satterthwaite(in);
  EXPECT_EQ(out.result_text, three_decimals(4 / (1 / shown + 1.0 / 10000), false));
  EXPECT_NE(out.result_text, three_decimals(4 / ((0.33 * 0.33) / 0.5 + 1.0 / 10000), false));
}

// "Type A" and "Type B" divide the root-sum-square of their own lines'
// standard uncertainties, whatever the results show ("Normalize" shows them
// multiplied by each line's divisor). Two Type A lines of u 0.5 and 9 degrees
// of freedom: u_A^4 = 0.25, the sum 2 x 0.0625 / 9, so 18 degrees.
TEST(WelchSatterthwaite, EachTypesUncertaintyComesFromItsLines) {
  const struct {
    const char* what;
    Ws_Choice choice;
    Ws_Line a1, a2, b1, b2;
    const char* result;
  } rows[] = {
      {"two Type A lines of 9", Ws_Choice::Type_A, {"0.5", "9"}, {"0.5", "9"}, {"7", "10"}, {}, "18.000"},
      {"two Type B lines at 10 %", Ws_Choice::Type_B, {"3", "2"}, {}, {"0.5", "10"}, {"0.5", "10"}, "100.000"},
      {"negative u of a negative coefficient", Ws_Choice::Type_A, {"-0.5", "9"}, {"0.5", "9"}, {}, {}, "18.000"},
      {"a line with no term still counts in u", Ws_Choice::Type_A, {"0.5", "9"}, {"0.5", "0"}, {}, {}, "36.000"},
  };
  for (const auto& r : rows) {
    core::Ws_Inputs in;
    in.choice = r.choice;
    in.type_a[0] = r.a1;
    in.type_a[5] = r.a2;
    in.type_b[0] = r.b1;
    in.type_b[19] = r.b2;
    in.u_combined = 123;  // never the types' own
    const core::Ws_Dof_Outcome out = core::Compute_Welch_Satterthwaite(in);
    ASSERT_EQ(out.error, Ws_Error::None) << r.what;
    EXPECT_EQ(out.result_text, r.result) << r.what;
  }
}

// A Type A line whose divisor is not positive brings no term: with the
// sample format a Deg of 0 or less, with the population format 1 or less
// (an empty Deg counts 0). Line A1 (u 0.2) is the line under test; A2 (u 0.3,
// Deg 4) keeps the sum from being empty.
TEST(WelchSatterthwaite, DivisorsThatAreNotPositiveBringNoTerm) {
  const struct {
    bool population;
    const char* deg;
    double divisor;  // 0: the line brings no term
  } rows[] = {{false, "", 0},     {false, "0", 0},       {false, "0.5", 0.5}, {false, "1", 1},
              {false, "-2", 0},   {false, ">100", 10000}, {true, "", 0},      {true, "0", 0},
              {true, "0.5", 0},   {true, "1", 0},        {true, "-2", 0},     {true, "1.5", 0.5},
              {true, ">100", 9999}};
  for (const auto& r : rows) {
    core::Ws_Inputs in;
    in.choice = Ws_Choice::Type_A;
    in.population = r.population;
    in.type_a[0] = {"0.2", r.deg};
    in.type_a[1] = {"0.3", "4"};
    const double a2 = p4(0.3) / (r.population ? 3 : 4);
    const double sum = a2 + (r.divisor > 0 ? p4(0.2) / r.divisor : 0);
    const core::Ws_Dof_Outcome out = core::Compute_Welch_Satterthwaite(in);
    ASSERT_EQ(out.error, Ws_Error::None) << r.population << " " << r.deg;
    EXPECT_NEAR(out.sum_a, sum, 1e-15) << r.population << " " << r.deg;
    EXPECT_NEAR(out.nu_eff, 0.13 * 0.13 / sum, 1e-9) << r.population << " " << r.deg;
    EXPECT_GT(out.nu_eff, 0) << r.population << " " << r.deg;
  }
}

TEST(WelchSatterthwaite, NoSumOfDroppedLinesIsNegative) {
  // Lines A1 u 0.2 Deg 0.5, A2 u 0.3 Deg 4, population, u_A^2 = 0.13:
  // 0.13^2 / (0.3^4 / 3) = 6.2593; A1's divisor -0.5 once made the sum
  // -0.0005 and the result negative.
  core::Ws_Inputs in;
  in.choice = Ws_Choice::Type_A;
  in.population = true;
  in.type_a[0] = {"0.2", "0.5"};
  in.type_a[1] = {"0.3", "4"};
  EXPECT_EQ(core::Compute_Welch_Satterthwaite(in).result_text, "6.259");
  // Only lines with a divisor that is not positive: no term at all.
  in.type_a[1] = {"0.3", "-4"};
  EXPECT_EQ(core::Compute_Welch_Satterthwaite(in).error, Ws_Error::No_Type_A);
  in.population = false;
  in.type_a[0] = {"0.2", ""};
  in.choice = Ws_Choice::Combined;
  in.u_combined = 1;
  EXPECT_EQ(core::Compute_Welch_Satterthwaite(in).error, Ws_Error::No_Values);
}

// The refusals in their order: no term for the chosen option, then no
// combined uncertainty to divide (results never computed, or a file that
// holds none: refused, never shown as .000). The Type B line's degrees of
// freedom are shown even when no result follows.
TEST(WelchSatterthwaite, RefusalsInTheirOrderKeepTheRelativeDegrees) {
  const struct {
    Ws_Choice choice;
    bool with_a, with_b;
    double u;  // the combined uncertainty
    Ws_Error error;
  } rows[] = {{Ws_Choice::Type_A, false, true, 1, Ws_Error::No_Type_A},
              {Ws_Choice::Type_B, true, false, 1, Ws_Error::No_Type_B},
              {Ws_Choice::Combined, false, false, 1, Ws_Error::No_Values},
              {Ws_Choice::Type_A, false, true, 0, Ws_Error::No_Type_A},
              {Ws_Choice::Type_B, true, false, 0, Ws_Error::No_Type_B},
              {Ws_Choice::Combined, false, false, 0, Ws_Error::No_Values},
              {Ws_Choice::Combined, true, false, 0, Ws_Error::No_Combined_Uncert},
              {Ws_Choice::Combined, false, true, 0, Ws_Error::No_Combined_Uncert}};
  for (const auto& r : rows) {
    core::Ws_Inputs in;
    in.choice = r.choice;
    in.u_combined = r.u;
    if (r.with_a) in.type_a[3] = {"1", "4"};
    if (r.with_b) in.type_b[3] = {"1", "10"};
    const core::Ws_Dof_Outcome out = core::Compute_Welch_Satterthwaite(in);
    EXPECT_EQ(out.error, r.error) << static_cast<int>(r.choice) << r.with_a << r.with_b << r.u;
    EXPECT_TRUE(out.result_text.empty());
    EXPECT_EQ(out.rel_degrees[3].value_or(""), r.with_b ? "50.000" : "");
  }
}

TEST(WelchSatterthwaite, OnlyTheChosenOptionsUncertaintyCounts) {
  core::Ws_Inputs in;
  in.type_a[0] = {"0.5", "9"};
  in.type_b[0] = {"0.5", "10"};
  in.u_combined = 0;
  in.choice = Ws_Choice::Type_A;
  EXPECT_EQ(core::Compute_Welch_Satterthwaite(in).result_text, "9.000");
}

TEST(WelchSatterthwaite, ValuesBeyondANumberAreRefused) {
  core::Ws_Inputs huge_term;
  huge_term.type_a[0] = {"1e100", "9"};
  huge_term.u_combined = 1;
  EXPECT_EQ(core::Compute_Welch_Satterthwaite(huge_term).error, Ws_Error::Out_Of_Range);
  // A spoiled Type B sum does not matter to a Type A result.
  core::Ws_Inputs other_type;
  other_type.choice = Ws_Choice::Type_A;
  other_type.type_a[0] = {"1", "9"};
  other_type.type_b[0] = {"1e100", "10"};
  EXPECT_EQ(core::Compute_Welch_Satterthwaite(other_type).result_text, "9.000");
  core::Ws_Inputs huge_u;
  huge_u.type_a[0] = {"1", "9"};
  huge_u.u_combined = 1e100;
  EXPECT_EQ(core::Compute_Welch_Satterthwaite(huge_u).error, Ws_Error::Out_Of_Range);
  // A standard uncertainty no double holds (a file may hold one) is no 0.
  core::Ws_Inputs tiny_line;
  tiny_line.choice = Ws_Choice::Type_A;
  tiny_line.type_a[0] = {"1", "9"};
  tiny_line.type_a[1] = {"1E-400", "9"};
  EXPECT_EQ(core::Compute_Welch_Satterthwaite(tiny_line).error, Ws_Error::Out_Of_Range);
  core::Ws_Inputs tiny_combined;
  tiny_combined.type_a[0] = {"1", "9"};
  tiny_combined.u_combined_beyond_range = true;
  EXPECT_EQ(core::Compute_Welch_Satterthwaite(tiny_combined).error, Ws_Error::Out_Of_Range);
  // A result that is not 0 but below the smallest double is no .000.
  core::Ws_Inputs tiny_u;
  tiny_u.type_a[0] = {"1", "9"};
  tiny_u.u_combined = 1e-100;
  EXPECT_EQ(core::Compute_Welch_Satterthwaite(tiny_u).error, Ws_Error::Out_Of_Range);
}

// The fourth powers of 1E-80 (1E-320) and of 1E80 lie beyond a double; those
// of the uncertainties scaled near 1 do not, and the degrees of freedom are
// the same at any scale. A Type A line of "*1E-80" with 9 degrees once gave 8.996.
TEST(WelchSatterthwaite, TheSameDegreesAtAnyScale) {
  const struct {
    const char* what;
    Ws_Choice choice;
    const char* a1;
    const char* a2;
    const char* b1;
    const char* result;
  } rows[] = {
      {"one Type A line of 9", Ws_Choice::Type_A, "1", "", "", "9.000"},
      {"two Type A lines", Ws_Choice::Type_A, "1", "2", "", "6.081"},
      {"a Type B line at 33 %", Ws_Choice::Type_B, "", "", "3", "4.591"},
      {"combined", Ws_Choice::Combined, "1", "2", "3", "9.010"},
      {"combined, Type A alone", Ws_Choice::Combined, "1", "", "", "9.000"},
      {"combined, Type B alone", Ws_Choice::Combined, "", "", "3", "4.591"},
  };
  for (const auto& r : rows) {
    for (const char* scale : {"E-80", "", "E80", "E-150", "E150"}) {
      core::Ws_Inputs in;
      in.choice = r.choice;
      const auto at_scale = [&](const char* u) { return *u ? std::string(u) + scale : std::string(); };
      in.type_a[0] = {at_scale(r.a1), "9"};
      in.type_a[1] = {at_scale(r.a2), "4"};
      in.type_b[0] = {at_scale(r.b1), "33"};
      double sum = 0;
      for (const char* u : {r.a1, r.a2, r.b1})
        if (*u) sum += std::stod(u) * std::stod(u);
      in.u_combined = std::sqrt(sum) * std::stod(std::string("1") + scale);
      const core::Ws_Dof_Outcome out = core::Compute_Welch_Satterthwaite(in);
      ASSERT_EQ(out.error, Ws_Error::None) << r.what << " at 1" << scale;
      EXPECT_EQ(out.result_text, r.result) << r.what << " at 1" << scale;
    }
  }
}

TEST(DegreeReport, RowsLineUpInTheSeventhCharacter) {
  core::Ws_Report r;
  r.file_name = "/data/gauge.deg";
  r.rows[2] = {"10", "50.000"};
  r.rows[8] = {"33", "4.591"};
  r.rows[9] = {"7", ">100"};
  r.rows[11] = {"", "left out"};
  r.computed_text = "12.346";
  const std::string expected =
      "Welch-Satterthwaite Method\r\n/data/gauge.deg\r\nUncertainty Type:  Combined\r\nDeg. Freedom Format:  N\r\n"
      "Relative Uncert % / Computed Uncert\r\n3     10  /  50.000\r\n9     33  /  4.591\r\n10    7  /  >100\r\n"
      "Computed Effective Degrees of Freedom:  12.346\r\n";
  EXPECT_EQ(core::Degree_Report_Text(r), expected);
}

TEST(DegreeReport, HeadLinesAndThePercentTail) {
  const struct {
    Ws_Choice choice;
    bool population;
    const char* type_line;
    const char* format_line;
  } rows[] = {{Ws_Choice::Type_A, true, "Uncertainty Type:  Type A", "Deg. Freedom Format:  N-1"},
              {Ws_Choice::Type_B, false, "Uncertainty Type:  Type B", "Deg. Freedom Format:  N"}};
  for (const auto& row : rows) {
    core::Ws_Report r;
    r.with_file_name = false;
    r.file_name = "ignored";
    r.choice = row.choice;
    r.population = row.population;
    r.copy_rows = false;
    r.percent_text = "33";
    r.rows[0] = {"10", "50.000"};
    EXPECT_EQ(core::Degree_Report_Text(r), std::string("Welch-Satterthwaite Method\r\n") + row.type_line + "\r\n" +
                                               row.format_line +
                                               "\r\nRelative Uncertainty Precentage:  33\r\n"
                                               "Computed Effective Degrees of Freedom:  \r\n");
  }
}

}  // namespace
