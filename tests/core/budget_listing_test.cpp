#include "core/budget_listing.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "report_test_budget.h"

namespace {

using Lines = std::vector<std::string>;

constexpr const char* kComponents =
    "Description  -  Uncert Value  -  Units  -  Corr  -  Sens  -  Dist  -  Deg  -  Std Uncert  -  Std Variance";
constexpr const char* kResults = "Uncertainty Value  -  Std Uncertainty  -  Std Variance";
constexpr const char* kFinal = "Coverage Factor  -  Effective Degrees of Freedom  -  Expanded Uncertainty  -  Units";

// The equation is printed untrimmed whatever the options say, the variances
// always, a description of blanks counts, and a line without one is printed
// when the results count it (it has an uncertainty value), and not otherwise.
TEST(Budget_Listing, PrintsTheWholeBudget) {
  core::Field_Buffer slots;
  const Lines expected = {
      "QUANDOR 3.2",
      "",
      "Name......: \t\tGauge block",
      "Paramter..: \t\tLength",
      "Nominal...: \t\t25 mm",
      "Primary...: \t\tComparator",
      "Personel..: \t\tA. Ruiz",
      "Date......: \t\t3/14/2024",
      "Units.....: \t\tum",
      "Filename..: \t\t budget.unc",
      "",
      "Model Equation:",
      " L = Ls + d ",
      "",
      "Type A:",
      kComponents,
      "Repeatability\t0.012\tum\tN/A\t1\tt\t9\t1\t0.012\t0.000144",
      "\t0.5\tum\tN/A\t1\tt\t9\t1\t0.5\t0.25",
      "  Lead blank\t123456789\tmV\tN/A\t1\tNorm\t>100\t123456789012\t0.5\t0.25",
      "   \t\t\t\t\t\t\t\t\t",
      "",
      "Type B:",
      kComponents,
      "Reference\t*0.01\tum\tN/A\t1\tNorm\t>100\t1\t0.01\t0.0001",
      "",
      "Type A:",
      kResults,
      "0.013\t\t0.0126\t\t0.000152",
      "",
      "Type B:",
      kResults,
      "0.01\t\t0.01\t\t0.0001",
      "",
      "Combined:",
      kResults,
      "0.016\t\t0.0161\t\t0.000252",
      "",
      "Final:",
      kFinal,
      "2.00\t\tNot Computed\t\t0.0123\t\tmV",
  };
  EXPECT_EQ(core::Budget_Listing_Lines(report_test::Small_Budget(), " budget.unc", slots), expected);
  // The shared slots keep the last line's values over those of the results.
  const core::Field_Buffer last = {"2.00", "Not Computed", "0.0123", "mV", "0.01", "0.0001",
                                   "0.016", "0.0161", "0.000252", "0.0001"};
  EXPECT_EQ(slots, last);
}

// A TAB, CR or LF inside a value is printed as a blank, so no value takes
// another's place in its line nor breaks it.
TEST(Budget_Listing, BreaksInsideValuesBecomeBlanks) {
  core::Field_Buffer slots;
  const Lines lines = core::Budget_Listing_Lines(report_test::Budget_With_Breaks(), "a\tb.unc", slots);
  report_test::Expect_Lines_At(lines, {{2, "Name......: \t\tGauge block"},
                                       {7, "Date......: \t\t3/14  2024"},
                                       {9, "Filename..: \t\ta b.unc"},
                                       {16, "Cal lab\t0.012\tu m\tN/A\t1\tt\t9\t1\t0.012\t0.000144"},
                                       {lines.size() - 1, "2.00\t\tNot Computed\t\t0.0123\t\tm V"}});
}

TEST(Budget_Listing, EmptyBudgetPrintsLabelsAndEmptyFields) {
  core::Field_Buffer slots;
  slots.fill("old");
  const Lines expected = {
      "QUANDOR 3.2", "",
      "Name......: \t\t", "Paramter..: \t\t", "Nominal...: \t\t", "Primary...: \t\t",
      "Personel..: \t\t", "Date......: \t\t", "Units.....: \t\t", "",
      "Type A:", kComponents, "",
      "Type B:", kComponents, "",
      "Type A:", kResults, "\t\t\t\t", "",
      "Type B:", kResults, "\t\t\t\t", "",
      "Combined:", kResults, "\t\t\t\t", "",
      "Final:", kFinal, "\t\t\t\t\t\t",
  };
  EXPECT_EQ(core::Budget_Listing_Lines(core::Budget_Data{}, "", slots), expected);
  EXPECT_EQ(slots[9], "old");  // no line of ten fields was printed
}

}  // namespace
