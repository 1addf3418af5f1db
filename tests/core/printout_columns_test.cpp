#include "core/printout_columns.h"

#include <gtest/gtest.h>

namespace {

using Lines = std::vector<std::string>;

// The budget listing's rows line up whatever the length of their texts: a
// short description puts its value where a long one's goes.
TEST(PrintoutColumns, EachBlockIsSetAtTheStopsOfItsWidestFields) {
  const Lines printed = {
      "Name......: \t\tGauge block",
      "Units.....: \t\tum",
      "",
      "Description  -  Uncert Value",
      "Temperature difference\t0.012\tum",
      "Drift\t0.5\tmm",
      "\t0.25\tnm",
      "",
      "2\t\tNot Computed\t\t0.01\t\tum",
  };
  const Lines expected = {
      "Name......:     Gauge block",
      "Units.....:     um",
      "",
      "Description  -  Uncert Value",
      "Temperature difference  0.012  um",
      "Drift                   0.5    mm",
      "                        0.25   nm",
      "",
      "2    Not Computed    0.01    um",
  };
  EXPECT_EQ(core::Printout_Columns(printed), expected);
}

TEST(PrintoutColumns, LinesWithoutTabsAndBlanksAtTheEndOfARow) {
  // A row shorter than the others: the last field of a row sets no stop, and
  // the blanks of empty fields at its end are not printed.
  EXPECT_EQ(core::Printout_Columns({"a\tbbbbbb\tc", "dd\te", "   \t\t\t"}),
            (Lines{"a    bbbbbb  c", "dd   e", ""}));
  EXPECT_EQ(core::Printout_Columns({"QUANDOR 3.2", "", "  lead blanks"}),
            (Lines{"QUANDOR 3.2", "", "  lead blanks"}));
  EXPECT_EQ(core::Printout_Columns({}), Lines{});
}

}  // namespace
