/*
 * Checks that a budget is written as TAB-separated lines for a spreadsheet: a fixed block of
 * header lines, the Type A and Type B sections, then a results block. Settings gives every case
 * the same two heading sets and changes only the variances switch. Expected builds the full list
 * of lines around each case's section lines, so the parameterized test compares the whole output
 * at once. The other tests read single lines by index, from a budget with breaks in its values and
 * from an empty budget, and ask which column of a line is read last.
 */
#include "core/spread_sheet_text.h"
#include "../test_case_names.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "report_test_budget.h"

namespace {

using Lines = std::vector<std::string>;

// Both heading sets are the main window's, so cases differ only in exclude_variances.
core::Spread_Sheet_Settings Settings(bool exclude_variances) {
  core::Spread_Sheet_Settings s;
  s.exclude_variances = exclude_variances;
  s.headings_a = report_test::Main_Window_Headings();
  s.headings_b = report_test::Main_Window_Headings();
  return s;
}

// The ten header lines come first, so the Type A heading is always at index 10, and the indices
// used in the tests below count from it.
Lines Expected(const Lines& type_a, const Lines& type_b) {
  Lines all = {
      "NAME\tGauge block",
      "PARAMETER\tLength",
      "NOMINAL or RANGE\t25 mm",
      "PRIMARY EQUIPMENT\tComparator",
      "PERSONNEL\tA. Ruiz",
      "DATE\t3/14/2024",
      "",
      "ANCILLARY EQUIPMENT\t",
      "\tProbe\t\t\tThermometer \t\t",
      "",
  };
  all.insert(all.end(), type_a.begin(), type_a.end());
  // One empty line separates the Type A section from the Type B section; the results block starts
  // with its own empty line.
  all.emplace_back();
  all.insert(all.end(), type_b.begin(), type_b.end());
  const Lines results = {
      "",
      "RESULTS\t",
      "TYPE A UNCERT\t0.013\t",
      "TYPE A STD UNCERT\t0.0126\t",
      "TYPE A VARIANCE\t0.000152\t",
      "",
      "TYPE B UNCERT\t0.01\t",
      "TYPE B STD UNCERT\t0.01\t",
      "TYPE B VARIANCE\t0.0001\t",
      "",
      "COMBINED UNCERT\t0.016\t",
      "COMBINED STD UNCERT\t0.0161\t",
      "COMBINED VARIANCE\t0.000252\t",
      "",
      "EFFECTIVE DEGREES OF FREEDOM\tNot Computed\t",
      "COVERAGE FACTOR (k) \t2.00\t",
      "EXPANDED UNCERTAINTY\t0.0123mV\t",
      "",
  };
  all.insert(all.end(), results.begin(), results.end());
  return all;
}

// Each case gives the section lines expected for one variances setting; including variances adds a
// VARIANCE heading and one more field to each line.
struct Sheet_Case {
  const char* name;
  bool exclude_variances;
  Lines type_a;
  Lines type_b;
};

void PrintTo(const Sheet_Case& c, std::ostream* os) {
  *os << c.name << ": variances " << (c.exclude_variances ? "excluded" : "included") << ", Type A "
      << test_names::quoted_list(c.type_a) << ", Type B " << test_names::quoted_list(c.type_b);
}

class Spread_Sheet_Layout : public testing::TestWithParam<Sheet_Case> {};

// Every line the results count is written, with an empty description where
// it has none; other lines without a description (or with blanks only) leave
// no trace. The description itself is written untrimmed.
TEST_P(Spread_Sheet_Layout, WritesTheBudgetAsTabFields) {
  const Sheet_Case& c = GetParam();
  EXPECT_EQ(core::Spread_Sheet_Lines(report_test::Small_Budget(), Settings(c.exclude_variances)),
            Expected(c.type_a, c.type_b));
}

INSTANTIATE_TEST_SUITE_P(
    Options, Spread_Sheet_Layout,
    testing::Values(
        Sheet_Case{"VariancesExcluded", true,
                   {"TYPE A DESCRIPTION\tUNCERT\tUNITS\tCOR\tSENS\tDIST\tDEG\tDIV\tSTD UNCERT\t",
                    "Repeatability\t0.012\tum\tN/A\t1\tt\t9\t1\t0.012",
                    "\t0.5\tum\tN/A\t1\tt\t9\t1\t0.5",
                    "  Lead blank\t123456789\tmV\tN/A\t1\tNorm\t>100\t123456789012\t0.5"},
                   {"TYPE B DESCRIPTION\tUNCERT\tUNITS\tCOR\tSENS\tDIST\tDEG\tDIV\tSTD UNCERT\t",
                    "Reference\t*0.01\tum\tN/A\t1\tNorm\t>100\t1\t0.01"}},
        Sheet_Case{"VariancesIncluded", false,
                   {"TYPE A DESCRIPTION\tUNCERT\tUNITS\tCOR\tSENS\tDIST\tDEG\tDIV\tSTD UNCERT\tVARIANCE\t",
                    "Repeatability\t0.012\tum\tN/A\t1\tt\t9\t1\t0.012\t0.000144",
                    "\t0.5\tum\tN/A\t1\tt\t9\t1\t0.5\t0.25",
                    "  Lead blank\t123456789\tmV\tN/A\t1\tNorm\t>100\t123456789012\t0.5\t0.25"},
                   {"TYPE B DESCRIPTION\tUNCERT\tUNITS\tCOR\tSENS\tDIST\tDEG\tDIV\tSTD UNCERT\tVARIANCE\t",
                    "Reference\t*0.01\tum\tN/A\t1\tNorm\t>100\t1\t0.01\t0.0001"}}),
    [](const testing::TestParamInfo<Sheet_Case>& info) { return info.param.name; });

// A TAB, CR or LF inside a value is written as a blank: every value stays in
// its own cell and every later value of its line in its column.
TEST(Spread_Sheet_Text, BreaksInsideValuesBecomeBlanks) {
  // As in the small budget, this budget's Type A section has three lines. That puts its first Type
  // B line at 16 and the expanded uncertainty at 33, which is the results block's start at 17 plus
  // 16.
  const Lines lines = core::Spread_Sheet_Lines(report_test::Budget_With_Breaks(), Settings(false));
  report_test::Expect_Lines_At(lines, {{0, "NAME\tGauge block"},
                                       {5, "DATE\t3/14  2024"},
                                       {8, "a b\tProbe\t\t\tThermometer \t\t"},
                                       {11, "Cal lab\t0.012\tu m\tN/A\t1\tt\t9\t1\t0.012\t0.000144"},
                                       {16, "Reference\t*0.01\tum\tN/A\t1\tNorm\t>100\t1\t0.01 \t0.0001"},
                                       {33, "EXPANDED UNCERTAINTY\t0.0123m V\t"}});
}

TEST(Spread_Sheet_Text, EmptyBudgetGivesThirtyOneLines) {
  const Lines lines = core::Spread_Sheet_Lines(core::Budget_Data{}, Settings(true));
  // 31 lines is the 10 header lines, the Type A heading, an empty line, the Type B heading and the
  // 18 results lines, so an empty budget still writes both section headings.
  ASSERT_EQ(lines.size(), 31u);
  // The ancillary line keeps all seven of its cells, and so six TABs, even with nothing in them.
  EXPECT_EQ(lines[8], "\t\t\t\t\t\t");
  EXPECT_EQ(lines[15], "TYPE A UNCERT\t\t");
  EXPECT_EQ(lines[29], "EXPANDED UNCERTAINTY\t\t");
  EXPECT_EQ(lines[30], "");
}

// Line 20 is read last; its cells are read up to the last one written, or,
// for a line left out, up to the description its test reads.
TEST(Spread_Sheet_Text, LastColumnReadOfLineTwenty) {
  // An empty or blank-only line is read up to column 1. A line with a description or a value is
  // read up to column 9 without variances and column 10 with them.
  const struct {
    core::Budget_Line line;
    bool exclude_variances;
    int column;
  } rows[] = {
      {{}, true, 1},
      {{}, false, 1},
      {{"   "}, true, 1},
      {{"Drift", "0.8"}, true, 9},
      {{"Drift", "0.8"}, false, 10},
      {{"", "0.8"}, true, 9},
      {{"Drift"}, false, 10},
  };
  for (const auto& row : rows)
    EXPECT_EQ(core::Spread_Sheet_Last_Column_Read(row.line, Settings(row.exclude_variances)), row.column)
        << test_names::quoted_list(row.line) << (row.exclude_variances ? " without" : " with") << " variances";
}

}  // namespace
