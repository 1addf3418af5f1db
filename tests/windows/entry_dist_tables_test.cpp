// "Compute Dist. Divisor" of the distribution screen: the fixed divisors, the
// Student-t table (its small degrees of freedom the correctly rounded
// quantiles) and the normal table, chosen as the user chooses them.
#include <gtest/gtest.h>

#include <ostream>

#include "entry_test_support.h"
#include "../test_case_names.h"

namespace {

struct Lookup_Row {
  int option;           // Option_Dist index
  const char* level;    // item of Combo_Conf
  const char* degrees;  // item of Combo_Deg
  const char* result;   // what Text_Result shows
};

const Lookup_Row kRows[] = {
    // Students T: the opening choice, and the normal values of ">100".
    {0, "95.45", ">100", "2"},
    {0, "95", ">100", "1.96"},
    {0, "50", "1", "1"},
    {0, "99.73", "1", "235.8"},
    {0, "75", "23", "1.18"},
    {0, "99", "8", "3.355"},
    {0, "99.73", "45", "3.175"},
    // Trailing zeros are dropped.
    {0, "75", "14", "1.2"},
    {0, "95", "60", "2"},
    {0, "50", "100", "0.677"},
    // Small degrees of freedom hold the quantile itself, not an old table's value.
    {0, "99.73", "3", "9.219"},
    {0, "99.73", "4", "6.62"},
    {0, "99", "4", "4.604"},
    {0, "95", "3", "3.182"},
    {0, "99", "7", "3.499"},
    // Sample rows.
    {0, "68.27", "2", "1.321"},
    {0, "90", "20", "1.725"},
    {0, "95.45", "30", "2.087"},
    {0, "99", "55", "2.668"},
    {0, "68.27", ">100", "1"},
    // Normal (DF > 100).
    {1, "95.45", ">100", "2"},
    {1, "60", ">100", "0.8416"},
    {1, "99.999", ">100", "4.417"},
    {1, "68.27", ">100", "1"},
    {1, "93", ">100", "1.812"},
    // The fixed divisors, as decimals rather than roots.
    {2, "N/A", ">100", "1.732"},
    {3, "N/A", ">100", "2.4495"},
    {4, "N/A", ">100", "1.414"},
};

void PrintTo(const Lookup_Row& row, std::ostream* out) {
  *out << "option " << row.option << " level " << row.level << " DF " << row.degrees << ": "
       << test_names::quoted(row.result);
}

class Dist_Lookup : public testing::TestWithParam<Lookup_Row> {};

TEST_P(Dist_Lookup, ComputeShowsTheTableValue) {
  const Lookup_Row& row = GetParam();
  using entry_test::Quoted;
  std::string script = entry_test::Start_Script();
  script += "click New_MainForm.Menu_Uncert_Find\n";
  if (row.option != 0) script += "click New_DistForm.Option_Dist(" + std::to_string(row.option) + ")\n";
  script += "choose New_DistForm.Combo_Conf " + Quoted(row.level) + "\n";
  script += "choose New_DistForm.Combo_Deg " + Quoted(row.degrees) + "\n";
  script += "click New_DistForm.Command_Compute\n";
  script += "expect text New_DistForm.Text_Result " + Quoted(row.result) + "\n";
  // A changed level empties the result again.
  script += "choose New_DistForm.Combo_Conf " + Quoted(row.level) + "\n";
  script += "expect text New_DistForm.Text_Result \"\"\n";
  script += "click New_DistForm.Command_Cancel\n";
  entry_test::Expect_Script_Holds(script, std::string("lookup ") + row.level + " " + row.degrees);
}

INSTANTIATE_TEST_SUITE_P(Tables, Dist_Lookup, testing::ValuesIn(kRows), test_names::named_by([](const Lookup_Row& row) {
                           return "option " + std::to_string(row.option) + " level " + row.level + " DF " + row.degrees;
                         }));

}  // namespace
