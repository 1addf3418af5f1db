#pragma once
// One small budget that the report, spreadsheet-text and listing tests share:
// header with two ancillary items, a Type A line with values but no
// description between two described ones (the results count it), a row that
// overflows its columns, a line of blanks, a line with no description and no
// uncertainty value (the results do not count it), one Type B line, and
// computed results.
#include <gtest/gtest.h>

#include <cstddef>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "core/budget_data.h"
#include "core/grid_headings.h"

namespace report_test {

inline core::Grid_Headings Main_Window_Headings() {
  return {"DESCRIPTION", "UNCERT", "UNITS", "COR", "SENS", "DIST", "DEG", "DIV", "STD UNCERT", "VARIANCE"};
}

inline core::Budget_Data Small_Budget() {
  core::Budget_Data b;
  b.header.Header_Name = "Gauge block";
  b.header.Header_Parameter = "Length";
  b.header.Header_Nominal = "25 mm";
  b.header.Header_Primary_Equip = "Comparator";
  b.header.Header_Personnel = "A. Ruiz";
  b.header.Header_Date = "3/14/2024";
  b.header.Header_Units = "um";
  b.header.Header_Ancillary[1] = "Probe";
  b.header.Header_Ancillary[4] = "Thermometer ";
  b.equation = " L = Ls + d ";
  b.type_a[0] = {"Repeatability", "0.012", "um", "N/A", "1", "t", "9", "1", "0.012", "0.000144"};
  b.type_a[1] = {"", "0.5", "um", "N/A", "1", "t", "9", "1", "0.5", "0.25"};
  b.type_a[2] = {"  Lead blank", "123456789", "mV", "N/A", "1", "Norm", ">100", "123456789012", "0.5", "0.25"};
  b.type_a[3] = {"   ", "", "", "", "", "", "", "", "", ""};
  b.type_a[4] = {"", "", "um", "N/A", "1", "", "", "", "0.3", ""};
  b.type_b[0] = {"Reference", "*0.01", "um", "N/A", "1", "Norm", ">100", "1", "0.01", "0.0001"};
  b.results[0] = {"0.013", "0.01", "0.016", "2.00", "Not Computed", "0.0123", "mV"};
  b.results[1] = {"0.0126", "0.01", "0.0161", "", "", "", ""};
  b.results[2] = {"0.000152", "0.0001", "0.000252", "", "", "", ""};
  b.remarks = "Measured at 20 C\nSecond remark";
  return b;
}

// The small budget with a TAB, CR or LF inside values of the header, both
// blocks, the results, the equation and the remarks: every writer of a
// budget's texts writes these as blanks (the remarks aside), so no value can
// move another or break its line.
inline core::Budget_Data Budget_With_Breaks() {
  core::Budget_Data b = Small_Budget();
  b.header.Header_Name = "Gauge\tblock";
  b.header.Header_Date = "3/14\r\n2024";
  b.header.Header_Ancillary[0] = "a\tb";
  b.equation = "L =\tLs";
  b.type_a[0][0] = "Cal\tlab";
  b.type_a[0][2] = "u\nm";
  b.type_b[0][8] = "0.01\r";
  b.results[0][6] = "m\tV";
  b.remarks = "a\tb\nc";
  return b;
}

// Each of the given lines (by index) reads as expected.
inline void Expect_Lines_At(const std::vector<std::string>& lines,
                            std::initializer_list<std::pair<std::size_t, std::string>> expected) {
  for (const auto& [index, text] : expected) {
    ASSERT_LT(index, lines.size());
    EXPECT_EQ(lines[index], text) << "line " << index;
  }
}

}  // namespace report_test
