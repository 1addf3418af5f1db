/*
 * Checks the exact text lines that Uncert_Report_Lines builds from a budget and report settings,
 * and what Remarks_Trim does to remarks text. The expected reports are put together from shared
 * line blocks with Concat: head, Type A and B blocks (with or without a VARIANCE column), results,
 * equation and tail. Each parameterized case therefore differs only in which blocks appear.
 * Budgets and headings come from the report_test helpers, and both uncertainty blocks use the same
 * main-window headings.
 */
#include "core/uncert_report.h"
#include "../test_case_names.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "report_test_budget.h"

namespace {

using Lines = std::vector<std::string>;

// Lines are appended in the order the blocks are listed, so the listed order is the order the
// report must produce.
Lines Concat(std::initializer_list<Lines> parts) {
  Lines all;
  for (const Lines& p : parts) all.insert(all.end(), p.begin(), p.end());
  return all;
}

// Expected head for the parameterized cases: header 1 upper-cased, no line for header 2, then the
// labelled fields and the two ancillary items; the item "Thermometer " keeps its trailing blank.
const Lines kHead = {
    "",
    "  \xC9" "COLE DE MESURE",  // heading 1 in capitals, leading blanks kept
    "",
    "NAME.........................: Gauge block",
    "PARAMETER....................: Length",
    "NOMINAL or RANGE.............: 25 mm",
    "PRIMARY EQUIPMENT............: Comparator",
    "PERSONNEL....................: A. Ruiz",
    "DATE.........................: 3/14/2024",
    "",
    "ANCILLARY EQUIPMENT",
    "-------------------",
    "Probe",
    "Thermometer ",
    "",
};

// The second row has an empty description, yet its values stay under their headings. The "Lead
// blank" row holds values wider than their columns; its expected text fixes exactly where they
// land, with no blank between a value and the next. The Type A block ends with two blank lines,
// the Type B block with one.
const Lines kBlocksWithoutVariance = {
    "TYPE A UNCERTAINTY             UNCERT   UNITS  COR  SENS     DIST   DEG    DIV      STD UNCERT",
    "------------------             ------   -----  ---  ----     ----   ---    ---      ----------",
    "Repeatability                  0.012    um     N/A  1        t      9      1        0.012",
    "                               0.5      um     N/A  1        t      9      1        0.5",
    "Lead blank                   123456789mV     N/A  1        Norm   >100   1234567890120.5",
    "",
    "",
    "TYPE B UNCERTAINTY             UNCERT   UNITS  COR  SENS     DIST   DEG    DIV      STD UNCERT",
    "------------------             ------   -----  ---  ----     ----   ---    ---      ----------",
    "Reference                      *0.01    um     N/A  1        Norm   >100   1        0.01",
    "",
};

// The same rows with a VARIANCE column added; each variance is the square of the row's standard
// uncertainty, e.g. 0.012 squared is 0.000144 and 0.5 squared is 0.25.
const Lines kBlocksWithVariance = {
    "TYPE A UNCERTAINTY             UNCERT   UNITS  COR  SENS     DIST   DEG    DIV      STD UNCERT   VARIANCE",
    "------------------             ------   -----  ---  ----     ----   ---    ---      ----------   --------",
    "Repeatability                  0.012    um     N/A  1        t      9      1        0.012        0.000144",
    "                               0.5      um     N/A  1        t      9      1        0.5          0.25",
    "Lead blank                   123456789mV     N/A  1        Norm   >100   1234567890120.5          0.25",
    "",
    "",
    "TYPE B UNCERTAINTY             UNCERT   UNITS  COR  SENS     DIST   DEG    DIV      STD UNCERT   VARIANCE",
    "------------------             ------   -----  ---  ----     ----   ---    ---      ----------   --------",
    "Reference                      *0.01    um     N/A  1        Norm   >100   1        0.01         0.0001",
    "",
};

// The results block always has its VARIANCE column: every case uses it, including the one that
// excludes variances. The unit of the expanded uncertainty follows its value with no blank between
// them.
const Lines kResults = {
    "RESULTS                        UNCERT            STD UNCERT         VARIANCE",
    "-------                        ------            ----------         --------",
    "TYPE A                         0.013             0.0126             0.000152",
    "TYPE B                         0.01              0.01               0.0001",
    "COMBINED                       0.016             0.0161             0.000252",
    "",
    "EFFECTIVE DEG. OF FREEDOM      Not Computed",
    "COVERAGE FACTOR (k)            2.00",
    "EXPANDED UNCERTAINTY           0.0123mV",
    "",
};

// Written only when the equation option is ticked and the equation is not empty; the blanks around
// " L = Ls + d " are dropped.
const Lines kEquation = {"MODEL EQUATION", "--------------", "L = Ls + d", ""};

// The remarks are one element with an LF inside, so they count as a single line of the result; the
// four NOTE lines are fixed text.
const Lines kTail = {
    "REMARKS",
    "-------",
    "Measured at 20 C\nSecond remark",
    "",
    "NOTE: Sens = Sensitivity Coefficient, Dist = Distribution, Deg = Degrees Freedom",
    "k = Coverage Factor, Uncert = Uncertainty, STD Uncert = Standard Uncertainty",
    "Div = Divisor, Cor = Correlation Coefficient, * and a number denotes Std Uncert",
    "N@33 = Normal Dist. @ 33% Rel. Uncert., U@20 = U Shape @ 20% Rel. Uncert., etc.",
};

// One row of the layout table: the two options and the budget's equation text go in, and the full
// expected line list comes out.
struct Report_Case {
  const char* name;
  bool include_equation;
  bool exclude_variances;
  const char* equation;
  Lines expected;
};

// Lets gtest describe a failing parameter by its options and expected line count rather than by
// its raw bytes.
void PrintTo(const Report_Case& c, std::ostream* os) {
  *os << c.name << ": equation " << test_names::quoted(c.equation) << (c.include_equation ? " ticked" : " not ticked")
      << ", variances " << (c.exclude_variances ? "excluded" : "included") << ", " << c.expected.size() << " lines";
}

class Uncert_Report_Layout : public testing::TestWithParam<Report_Case> {};

TEST_P(Uncert_Report_Layout, WritesEveryLineInPlace) {
  const Report_Case& c = GetParam();
  core::Budget_Data budget = report_test::Small_Budget();
  // The equation is the only budget field that varies between cases; everything else comes from
  // Small_Budget.
  budget.equation = c.equation;
  core::Uncert_Report_Settings settings;
  // Lower case with leading blanks, so the test shows that the heading is upper-cased and its
  // blanks are kept (see kHead).
  settings.report_header_1 = "  \xE9" "cole de mesure";
  settings.report_header_2 = "x";  // one character: no line for it
  settings.include_equation = c.include_equation;
  settings.exclude_variances = c.exclude_variances;
  settings.headings_a = report_test::Main_Window_Headings();
  settings.headings_b = report_test::Main_Window_Headings();
  EXPECT_EQ(core::Uncert_Report_Lines(budget, settings), c.expected);
}

// The third case differs from the second only in its empty equation: ticking the option alone adds
// no MODEL EQUATION block. The name lambda returns each case's name, which gtest requires to be a
// unique identifier.
INSTANTIATE_TEST_SUITE_P(
    Options, Uncert_Report_Layout,
    testing::Values(
        Report_Case{"EquationWithoutVariances", true, true, " L = Ls + d ",
                    Concat({kHead, kBlocksWithoutVariance, kResults, kEquation, kTail})},
        Report_Case{"NoEquationWithVariances", false, false, " L = Ls + d ",
                    Concat({kHead, kBlocksWithVariance, kResults, kTail})},
        Report_Case{"TickedButEmptyEquation", true, false, "",
                    Concat({kHead, kBlocksWithVariance, kResults, kTail})}),
    [](const testing::TestParamInfo<Report_Case>& info) { return info.param.name; });

// With an empty budget every label is still written. Labelled fields end at ": ", the type blocks
// have headings but no rows, and the results and degree labels carry no trailing blanks. Empty
// remarks still give a line, followed by the usual blank line. With default settings the type
// blocks have no VARIANCE column.
TEST(Uncert_Report, EmptyBudgetGivesTheFixedLinesWithoutValues) {
  core::Uncert_Report_Settings settings;
  // Long runs of leading blanks survive: 44 and 42 blanks stay in front of the upper-cased
  // headers.
  settings.report_header_1 = std::string(44, ' ') + "Your Company";
  settings.report_header_2 = std::string(42, ' ') + "Your Department";
  settings.headings_a = report_test::Main_Window_Headings();
  settings.headings_b = report_test::Main_Window_Headings();
  const Lines expected = {
      "",
      std::string(44, ' ') + "YOUR COMPANY",
      std::string(42, ' ') + "YOUR DEPARTMENT",
      "",
      "NAME.........................: ",
      "PARAMETER....................: ",
      "NOMINAL or RANGE.............: ",
      "PRIMARY EQUIPMENT............: ",
      "PERSONNEL....................: ",
      "DATE.........................: ",
      "",
      "ANCILLARY EQUIPMENT",
      "-------------------",
      "",
      "TYPE A UNCERTAINTY             UNCERT   UNITS  COR  SENS     DIST   DEG    DIV      STD UNCERT",
      "------------------             ------   -----  ---  ----     ----   ---    ---      ----------",
      "",
      "TYPE B UNCERTAINTY             UNCERT   UNITS  COR  SENS     DIST   DEG    DIV      STD UNCERT",
      "------------------             ------   -----  ---  ----     ----   ---    ---      ----------",
      "",
      "RESULTS                        UNCERT            STD UNCERT         VARIANCE",
      "-------                        ------            ----------         --------",
      "TYPE A",
      "TYPE B",
      "COMBINED",
      "",
      "EFFECTIVE DEG. OF FREEDOM",
      "COVERAGE FACTOR (k)",
      "EXPANDED UNCERTAINTY",
      "",
      "REMARKS",
      "-------",
      "",
      "",
      "NOTE: Sens = Sensitivity Coefficient, Dist = Distribution, Deg = Degrees Freedom",
      "k = Coverage Factor, Uncert = Uncertainty, STD Uncert = Standard Uncertainty",
      "Div = Divisor, Cor = Correlation Coefficient, * and a number denotes Std Uncert",
      "N@33 = Normal Dist. @ 33% Rel. Uncert., U@20 = U Shape @ 20% Rel. Uncert., etc.",
  };
  EXPECT_EQ(core::Uncert_Report_Lines(core::Budget_Data{}, settings), expected);
}

TEST(Uncert_Report, ColumnsStartWhereTheLayoutPutsThem) {
  core::Uncert_Report_Settings settings;
  settings.exclude_variances = false;
  settings.headings_a = report_test::Main_Window_Headings();
  settings.headings_b = report_test::Main_Window_Headings();
  const Lines lines = core::Uncert_Report_Lines(report_test::Small_Budget(), settings);
  const std::string& heading = lines[14];
  // ASSERT stops the test here, so a shifted layout fails on this line instead of checking columns
  // on the wrong line.
  ASSERT_EQ(heading.rfind("TYPE A UNCERTAINTY", 0), 0u);
  // The search starts at 18 because "UNCERTAINTY" in the title already holds "UNCERT" at index 7.
  EXPECT_EQ(heading.find("UNCERT", 18) + 1, 32u);
  EXPECT_EQ(heading.find("STD UNCERT") + 1, 85u);
  EXPECT_EQ(heading.find("VARIANCE") + 1, 98u);
  // A row without a description keeps its empty first column: its values
  // stand under their headings.
  const std::string& no_description = lines[17];
  EXPECT_EQ(no_description.find("0.5") + 1, 32u);
  // find() returns the first match, so "0.5" is the UNCERT value at 32, not the STD UNCERT value
  // further right.
  EXPECT_EQ(no_description.find("0.25") + 1, 98u);
}

// A TAB, CR or LF inside a value is written as a blank, so every later value
// of its row keeps its column and every value its line; the remarks keep
// their line ends and TABs.
TEST(Uncert_Report, BreaksInsideValuesBecomeBlanks) {
  core::Budget_Data budget = report_test::Budget_With_Breaks();
  budget.type_b[0][6] = ">\r100";
  budget.results[0][0] = "0.0\t13";
  core::Uncert_Report_Settings settings;
  // A TAB in a header becomes a blank before the heading is upper-cased: "  CAL LAB".
  settings.report_header_1 = "  Cal\tLab";
  settings.headings_a = report_test::Main_Window_Headings();
  settings.headings_b = report_test::Main_Window_Headings();
  // A break inside a heading is also a blank; "UN ITS" takes the UNITS column, and COR still
  // starts at its own place.
  settings.headings_b[2] = "UN\tITS";
  const Lines lines = core::Uncert_Report_Lines(budget, settings);
  report_test::Expect_Lines_At(lines, {{1, "  CAL LAB"},
                                       {3, "NAME.........................: Gauge block"},
                                       {8, "DATE.........................: 3/14  2024"},
                                       {12, "a b"},
                                       {18, "Cal lab                        0.012    u m    N/A  1        t      9      1        0.012"},
                                       {23, "TYPE B UNCERTAINTY             UNCERT   UN ITS COR  SENS     DIST   DEG    DIV      STD UNCERT"},
                                       {25, "Reference                      *0.01    um     N/A  1        Norm   > 100  1        0.01"},
                                       {29, "TYPE A                         0.0 13            0.0126             0.000152"},
                                       {35, "EXPANDED UNCERTAINTY           0.0123m V"},
                                       {39, "L = Ls"},
                                       {43, "a\tb\nc"}});
}

// Input remarks and the text Remarks_Trim should return.
struct Trim_Case {
  const char* remarks;
  std::string expected;
};

void PrintTo(const Trim_Case& c, std::ostream* os) {
  *os << test_names::quoted(c.remarks) << " becomes " << test_names::quoted(c.expected);
}

class Remarks_Trim_Table : public testing::TestWithParam<Trim_Case> {};

// Blanks, CRs and LFs are trimmed only at the two ends of the text; inner lines and their own
// blanks stay, and TABs at the ends also stay.
TEST_P(Remarks_Trim_Table, TrimsBlanksAndLineEnds) {
  EXPECT_EQ(core::Remarks_Trim(GetParam().remarks), GetParam().expected);
}

// "a\r\n \r\n" becomes "a", so CR and LF are trimmed together with the blanks between them.
INSTANTIATE_TEST_SUITE_P(
    Cases, Remarks_Trim_Table,
    testing::Values(Trim_Case{"", ""}, Trim_Case{"  first\nsecond\n\n\n   ", "first\nsecond"},
                    Trim_Case{"a\r\n \r\n", "a"}, Trim_Case{"\tx\t\n", "\tx\t"},
                    Trim_Case{"keep\n  inner  \nlines", "keep\n  inner  \nlines"},
                    // At most forty line ends go; the rest stay.
                    Trim_Case{"x\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n",
                              "x\n\n\n\n\n"}),
    test_names::named_by(&Trim_Case::remarks));

}  // namespace
