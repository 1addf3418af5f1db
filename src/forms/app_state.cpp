/*
 * Gives scenario scripts read access, as text, to the run-wide state by member name.
 * System_File_Settings numbers its 22 members from 1 in file order: folder covers 1 to 18, text
 * covers 19 to 22, shown chooses by range, and member_name reads kSystemNames in the same order.
 * AppState::get tries a fixed name table first, then the system member names, then two numeric
 * members, and last the bracketed names "Header_Ancillary(n)" and "Field_Buffer(n)".
 */
#include "forms/app_state.h"

#include <string>

namespace forms {

namespace {
// The order must match the member arrays in folder and text, because name n sits at index n - 1.
constexpr const char* kSystemNames[System_File_Settings::kCount] = {
    "Write_Drive", "Write_Path", "Word_Drive", "Word_Path", "Excel_Drive", "Excel_Path",
    "Data_Drive", "Data_Path", "Calc_Drive", "Calc_Path", "User_1_Drive", "User_1_Path",
    "User_2_Drive", "User_2_Path", "Manual_Drive", "Manual_Path", "Tutorial_Drive",
    "Tutorial_Path", "User_1_App", "User_2_App", "Report_Header_1", "Report_Header_2"};

// "Name(3)" -> 3 when the text before the bracket is prefix; -1 otherwise.
int indexed(std::string_view name, std::string_view prefix) {
  // The name needs the prefix, "(", at least one digit and ")", hence prefix.size() + 3.
  if (name.size() < prefix.size() + 3 || name.substr(0, prefix.size()) != prefix) return -1;
  if (name[prefix.size()] != '(' || name.back() != ')') return -1;
  // The digits lie between the brackets: for "Field_Buffer(4)" the prefix is 12 characters, so the
  // digits are "4" and the result is 4.
  std::string_view digits = name.substr(prefix.size() + 1, name.size() - prefix.size() - 2);
  // One or two digits only, so results run from 0 to 99; callers check the range.
  if (digits.empty() || digits.size() > 2) return -1;
  int n = 0;
  for (char c : digits) {
    if (c < '0' || c > '9') return -1;
    n = n * 10 + (c - '0');
  }
  return n;
}
}  // namespace

disk::FilePath& System_File_Settings::folder(int n) {
  disk::FilePath* members[kFolderCount] = {
      &Write_Drive, &Write_Path, &Word_Drive, &Word_Path, &Excel_Drive, &Excel_Path,
      &Data_Drive, &Data_Path, &Calc_Drive, &Calc_Path, &User_1_Drive, &User_1_Path,
      &User_2_Drive, &User_2_Path, &Manual_Drive, &Manual_Path, &Tutorial_Drive, &Tutorial_Path};
  // n counts from 1 and is not checked, so callers must pass 1 to 18.
  return *members[n - 1];
}

const disk::FilePath& System_File_Settings::folder(int n) const {
  // The const overload only reads through the non-const lookup.
  return const_cast<System_File_Settings*>(this)->folder(n);
}

std::string& System_File_Settings::text(int n) {
  std::string* members[kCount - kFolderCount] = {&User_1_App, &User_2_App, &Report_Header_1, &Report_Header_2};
  // n from 19 to 22 maps to indices 0 to 3: 21 gives Report_Header_1.
  return *members[n - kFolderCount - 1];
}

const std::string& System_File_Settings::text(int n) const {
  return const_cast<System_File_Settings*>(this)->text(n);
}

const std::string& System_File_Settings::shown(int n) const {
  // For folders the shown text is returned, not the name on disk.
  return n <= kFolderCount ? folder(n).shown : text(n);
}

const char* System_File_Settings::member_name(int n) { return kSystemNames[n - 1]; }

std::optional<std::string> AppState::get(std::string_view name) const {
  struct Named {
    const char* name;
    const std::string* value;
  };
  // Last_Value_1 to Last_Value_4 map to slots 1 to 4; slot 0 is never named.
  const Named texts[] = {
      {"App_Dir", &App_Dir.shown}, {"App_Drive", &App_Drive.shown}, {"Report_Writer", &Report_Writer},
      {"Manual_Writer", &Manual_Writer}, {"Rerun_Active", &Rerun_Active},
      {"Header_Name", &Header_Name}, {"Header_Parameter", &Header_Parameter},
      {"Header_Nominal", &Header_Nominal}, {"Header_Primary_Equip", &Header_Primary_Equip},
      {"Header_Personnel", &Header_Personnel}, {"Header_Date", &Header_Date},
      {"Header_Units", &Header_Units}, {"System_File_Found", &System_File_Found},
      {"Uncert_Type_Code", &Uncert_Type_Code}, {"Help_Topic", &Help_Topic},
      {"Remarks_Text", &Remarks_Text}, {"Scratch_Pad_Text", &Scratch_Pad_Text},
      {"Model_Equation", &Model_Equation}, {"Grid_Clip", &Grid_Clip},
      {"Focus_Grid", &Focus_Grid}, {"Filter_Status", &Filter_Status},
      {"Percent_Memory", &Percent_Memory},
      {"Last_Value_1", &Last_Value[1]}, {"Last_Value_2", &Last_Value[2]},
      {"Last_Value_3", &Last_Value[3]}, {"Last_Value_4", &Last_Value[4]}};
  // Names are compared exactly, and the first match wins.
  for (const auto& t : texts)
    if (name == t.name) return *t.value;
  for (int n = 1; n <= System_File_Settings::kCount; ++n)
    if (name == System_File_Settings::member_name(n)) return System.shown(n);
  if (name == "Resolution_Index") return std::to_string(Resolution_Index);
  if (name == "Rel_Uncert_Row_Sel")
    return Rel_Uncert_Row_Sel == 0 ? std::string() : std::to_string(Rel_Uncert_Row_Sel);
  // An index outside the range, such as "Header_Ancillary(7)" or "(0)", falls through to nullopt.
  if (int n = indexed(name, "Header_Ancillary"); n >= 1 && n <= 6) return Header_Ancillary[n];
  if (int n = indexed(name, "Field_Buffer"); n >= 1 && n <= 10) return Field_Buffer[n];
  return std::nullopt;
}

}  // namespace forms
