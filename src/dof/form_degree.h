#pragma once
// The effective-degrees-of-freedom screen: a copy of the budget's lines, a
// relative uncertainty in percent for each Type B line, the Welch-Satterthwaite
// computation into the results cell of the main window, its own file, a
// printout and a scratch-pad block.
#include <array>
#include <memory>
#include <string>

#include "core/welch_satterthwaite.h"
#include "forms/forms.h"

namespace core {
struct Eff_Degrees_Data;
}

namespace quandor {

class Form_Degree : public forms::Form {
 public:
  explicit Form_Degree(forms::Application& app);

  static constexpr int kDesignWidth = 11835;
  static constexpr int kDesignHeight = 8595;
  static constexpr const char* kHelpTitle = "COMPUTING EFF. DEG. OF FREEDOM VIA WELCH-SATTERTHWAITE METHOD";

  // ---- "Covergae Factor / Tools" ----
  forms::Frame Frame_Tools;
  forms::CommandButton Command_CF;
  forms::CommandButton Command_Remarks;
  forms::CommandButton Command_Calculator;
  forms::CommandButton Command_Print;
  // ---- "Welch-Satterthwaite File" ----
  forms::Frame Frame_File;
  forms::CommandButton Command_Save;
  forms::CommandButton Command_Open;
  forms::TextBox Text_Filename;
  // ---- "Uncertainty Components": the screen's own copies of the budget lines ----
  forms::Frame Frame_Components;
  forms::Label Label_Type_A;
  forms::Grid Grid_Type_A;
  forms::Label Label_Type_B;
  forms::Grid Grid_Type_B;
  // ---- "Welch-Satterthwaite Method" ----
  forms::Frame Frame_Method;
  forms::Label Label12;
  forms::Grid Grid_Rel_Uncert;
  forms::Frame Frame_Uncert_Compute;
  std::array<std::unique_ptr<forms::OptionButton>, 3> Option_EDF;
  forms::CommandButton Command_Help;
  forms::Image Image_Help2;
  forms::Frame Frame_Format;
  forms::OptionButton Option_N;
  forms::OptionButton Option_N1;
  forms::Frame Frame_Copy_To;
  std::array<std::unique_ptr<forms::OptionButton>, 2> Option_Rel_Uncert;
  forms::Frame Frame_Rel_Uncert;
  forms::ComboBox Text_Change_RU;
  forms::CommandButton Command_RU;
  forms::CommandButton Command_Compute;
  // ---- the two borderless panels ----
  forms::Frame Frame_Update;
  forms::CommandButton CommandUpdate;
  forms::CommandButton Command_Clip;
  forms::CheckBox Check_Filename;
  forms::CheckBox Check_Copy;
  forms::Frame Frame_Result;
  forms::Label Label8;
  forms::TextBox Text_Computed_EDF;
  forms::Label Label10;
  forms::CommandButton Command_Clear_ED_Freedom;
  forms::CommandButton Command_OK;
  forms::CommandButton Command_Cancel;

  /// The combined standard uncertainty the "Combined" computation uses: taken
  /// from the budget at load and from a file by Open, nowhere else.
  double Combined_Std_Uncert = 0;

  void Form_Load() override;
  void Form_Resize() override;

  void Command_CF_Click();
  void Command_Remarks_Click();
  void Command_Calculator_Click();
  void Command_Help_Click();
  void Image_Help2_Click();
  void CommandUpdate_Click();
  void Command_OK_Click();
  void Command_Cancel_Click();
  void Command_Clear_ED_Freedom_Click();

  // The computation and the relative uncertainties.
  void Command_Compute_Click();
  void Command_RU_Click();
  void Grid_Rel_Uncert_Click();
  void Text_Change_RU_Change();
  void Text_Change_RU_KeyPress(int& key_ascii);
  void Text_Computed_EDF_KeyPress(int& key_ascii);

  // The report.
  void Command_Clip_Click();
  void Command_Print_Click();
  std::string Report_Text();

  // The degrees-of-freedom file.
  void Command_Save_Click();
  void Command_Open_Click();

  /// The choice of Option_EDF.
  core::Ws_Choice Choice() const;

 private:
  void lay_out();
  void wire();
  /// Columns 1, 9, 7, 2 and 3 of the main window's lines into the local grids.
  void Copy_Budget_Lines();
  /// Writes a cell of a local grid left-aligned, as every write of this screen is.
  static void Put(forms::Grid& grid, int row, int col, const std::string& text);
  /// Writes the effective degrees of freedom into the main window's results.
  void Write_Results_Cell(const std::string& text);
  core::Eff_Degrees_Data File_Data() const;
  void Apply_File_Data(const core::Eff_Degrees_Data& data);
};

}  // namespace quandor
