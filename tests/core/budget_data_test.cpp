#include "core/budget_data.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using core::Budget_Data;

// A budget is blank only when nothing of it would be lost: any one text
// makes it hold something, and remarks count only with a character that is
// not a blank or a line end.
TEST(Budget_Is_Blank, AnyTextOfTheBudgetCounts) {
  const struct {
    const char* what;
    std::function<void(Budget_Data&)> fill;
  } holds[] = {
      {"an uncertainty value", [](Budget_Data& b) { b.type_b[19][1] = "0.2"; }},
      {"a description alone", [](Budget_Data& b) { b.type_a[0][0] = "Gauge"; }},
      {"a coverage factor alone", [](Budget_Data& b) { b.results[0][3] = "2"; }},
      {"the model equation", [](Budget_Data& b) { b.equation = "Y = X"; }},
      {"a header field", [](Budget_Data& b) { b.header.Header_Units = "mm"; }},
      {"an ancillary item", [](Budget_Data& b) { b.header.Header_Ancillary[5] = "Thermometer"; }},
      {"a remark", [](Budget_Data& b) { b.remarks = "\n \nchecked\n"; }},
      {"a remark of a tab", [](Budget_Data& b) { b.remarks = "\t\n"; }},
  };
  EXPECT_TRUE(core::Budget_Is_Blank(Budget_Data{}));
  for (const auto& row : holds) {
    Budget_Data b;
    row.fill(b);
    EXPECT_FALSE(core::Budget_Is_Blank(b)) << row.what;
  }
  for (const std::string remarks : {"\n", " \n \n \n", "\r\n  \r"}) {
    Budget_Data b;
    b.remarks = remarks;
    EXPECT_TRUE(core::Budget_Is_Blank(b)) << "remarks of " << remarks.size() << " blanks and line ends";
  }
}

}  // namespace
