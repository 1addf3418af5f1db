#pragma once
// What a budget file stores of the open budget, as plain texts: the file
// layers read and write this, the main window copies it to and from its grids.
#include <array>
#include <string>

namespace core {

inline constexpr int Budget_Line_Count = 20;    // lines A1..A20, B1..B20
inline constexpr int Budget_Column_Count = 10;  // DESCRIPTION .. VARIANCE
inline constexpr int Results_Row_Count = 3;     // UNCERT, STD UNCERT, VARIANCE
inline constexpr int Results_Column_Count = 7;  // Type A, Type B, Combined, k, eff. DF, expanded, units

// One budget line: its ten texts, DESCRIPTION to VARIANCE.
using Budget_Line = std::array<std::string, Budget_Column_Count>;
// Row r, column c of a budget grid is element [r - 1][c - 1].
using Budget_Lines = std::array<Budget_Line, Budget_Line_Count>;
// Row r, column c of Grid_Results is element [r - 1][c - 1]; rows 2 and 3 of
// columns 4 to 7 take no value.
using Budget_Results = std::array<std::array<std::string, Results_Column_Count>, Results_Row_Count>;

struct Budget_Header {
  std::string Header_Name;
  std::string Header_Parameter;
  std::string Header_Nominal;
  std::string Header_Primary_Equip;
  std::array<std::string, 6> Header_Ancillary;  // items 1 to 6
  std::string Header_Personnel;
  std::string Header_Date;
  std::string Header_Units;

  bool operator==(const Budget_Header&) const = default;
};

struct Budget_Data {
  Budget_Header header;
  std::string equation;  // caption of Text_Equation
  Budget_Lines type_a;
  Budget_Lines type_b;
  Budget_Results results;
  std::string remarks;  // Remarks_Text: lines separated by LF

  bool operator==(const Budget_Data&) const = default;
};

// Whether putting another budget in this one's place loses nothing: every
// text is empty, and the remarks hold no more than blanks and line ends (a
// budget file without remarks reads back as 40 such lines, and the remarks
// window shows them as an empty box).
bool Budget_Is_Blank(const Budget_Data& budget);

}  // namespace core
