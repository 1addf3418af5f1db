// The Type B degrees-of-freedom screen's Compute: the distribution code, the
// fixed divisor and nu = 1/2 (RU/100)^-2 written into the entry line.
#include <gtest/gtest.h>

#include <ostream>

#include "entry_test_support.h"
#include "../test_case_names.h"

namespace {

using entry_test::Quoted;

struct Compute_Row {
  int option;              // Option_Dist index
  const char* rel_uncert;  // item of Combo1
  bool include;            // Check_Deg ticked
  const char* dist;
  const char* divisor;
  const char* degrees;
};

const Compute_Row kRows[] = {
    {0, "33", true, "N@33", "1", "4.59"},    {5, "20", true, "U@20", "1.414", "12.5"},
    {3, "10", false, "Rec", "1.732", "50."}, {4, "100", true, "T@100", "2.4495", ".5"},
    {2, "7", true, "N@7", "3", ">100"},      {1, "50", true, "N@50", "2", "2."},
    {2, "8", false, "Norm", "3", "78.13"},   {0, "1", false, "Norm", "1", ">100"},
};

void PrintTo(const Compute_Row& row, std::ostream* out) {
  *out << "option " << row.option << " at " << row.rel_uncert << (row.include ? " included" : "") << ": dist "
       << test_names::quoted(row.dist) << ", divisor " << test_names::quoted(row.divisor) << ", degrees "
       << test_names::quoted(row.degrees);
}

class Type_B_Compute : public testing::TestWithParam<Compute_Row> {};

// "Type B Distribution Screen defaulted to Eff. Degrees of Freedom" ticked and
// "Auto Compute Active Line" unticked: the caption "Divisor" of a Type B line
// opens the screen, and Compute leaves the focus on "Compute Active Line".
TEST_P(Type_B_Compute, WritesCodeDivisorAndDegrees) {
  const Compute_Row& row = GetParam();
  std::string script = entry_test::Start_Script("111110111110");
  script += "choose New_MainForm.Combo_Uncert_Type \"Type B\"\n";
  script += "click New_MainForm.Label_Header(10)\n";
  script += "expect text Form_Eff_DF \"Type B - Effective Degrees of Freedom\"\n";
  if (row.option != 0) script += "click Form_Eff_DF.Option_Dist(" + std::to_string(row.option) + ")\n";
  script += "choose Form_Eff_DF.Combo1 " + Quoted(row.rel_uncert) + "\n";
  if (!row.include) script += "click Form_Eff_DF.Check_Deg\n";
  script += "click Form_Eff_DF.Command_Compute\n";
  script += "expect shown Form_Eff_DF no\n";
  script += "expect text New_MainForm.Text_Dist " + Quoted(row.dist) + "\n";
  script += "expect text New_MainForm.Text_Div " + Quoted(row.divisor) + "\n";
  script += "expect text New_MainForm.Text_Deg " + Quoted(row.degrees) + "\n";
  script += "expect focus New_MainForm.Command_Compute_Line\n";
  script += "expect cell New_MainForm.Grid_Type_B 1 6 \"\"\n";
  entry_test::Expect_Script_Holds(script, std::string("Type B ") + row.dist);
}

INSTANTIATE_TEST_SUITE_P(Distributions, Type_B_Compute, testing::ValuesIn(kRows),
                         test_names::named_by([](const Compute_Row& row) {
                           return "option " + std::to_string(row.option) + " at " + row.rel_uncert +
                                  (row.include ? " included" : "");
                         }));

}  // namespace
