#pragma once
// The values that live for the whole run and that every window reads and
// writes directly. A member nothing has set reads as the empty text (or 0).
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "disk/disk_names.h"

namespace forms {

/// The 22 values of the system file. Members 1 to 18 are drives and folders:
/// each keeps its name on disk beside the shown one when the program has it
/// (disk::FilePath); the other four are texts.
struct System_File_Settings {
  disk::FilePath Write_Drive, Write_Path, Word_Drive, Word_Path, Excel_Drive, Excel_Path;
  disk::FilePath Data_Drive, Data_Path, Calc_Drive, Calc_Path;
  disk::FilePath User_1_Drive, User_1_Path, User_2_Drive, User_2_Path;
  disk::FilePath Manual_Drive, Manual_Path, Tutorial_Drive, Tutorial_Path;
  std::string User_1_App, User_2_App, Report_Header_1, Report_Header_2;

  static constexpr int kCount = 22;
  static constexpr int kFolderCount = 18;
  /// Member n (1 to 18) in file order.
  disk::FilePath& folder(int n);
  const disk::FilePath& folder(int n) const;
  /// Member n (19 to 22) in file order.
  std::string& text(int n);
  const std::string& text(int n) const;
  /// Member n (1 to 22) as the screens show it.
  const std::string& shown(int n) const;
  static const char* member_name(int n);
};

struct AppState {
  disk::FilePath App_Dir, App_Drive;
  std::string Report_Writer, Manual_Writer;
  int Resolution_Index = 0;
  std::string Rerun_Active;

  std::string Header_Name, Header_Parameter, Header_Nominal, Header_Primary_Equip;
  std::array<std::string, 7> Header_Ancillary{};  // items 1 to 6; slot 0 unused
  std::string Header_Personnel, Header_Date, Header_Units;

  std::array<std::string, 5> Last_Value{};  // Last_Value_1 to Last_Value_4; slot 0 unused

  std::string System_File_Found;
  System_File_Settings System;

  std::string Uncert_Type_Code;
  std::string Help_Topic;
  std::string Remarks_Text;
  std::string Scratch_Pad_Text;
  std::string Model_Equation;
  std::string Grid_Clip;
  bool Grid_Clip_Copied = false;  // a Highlight Copy has filled Grid_Clip (an empty cell's "" included)
  std::string Focus_Grid;
  std::array<std::string, 11> Field_Buffer{};  // slots 1 to 10; slot 0 unused
  int Rel_Uncert_Row_Sel = 0;
  std::string Filter_Status;
  std::string Percent_Memory;

  /// A member by its name as a text ("Remarks_Text", "Write_Path",
  /// "Header_Ancillary(3)", "Last_Value_2", "Field_Buffer(4)", "Resolution_Index"),
  /// for scenario scripts; nullopt for an unknown name.
  std::optional<std::string> get(std::string_view name) const;
};

}  // namespace forms
