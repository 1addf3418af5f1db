#pragma once
// The spreadsheet import screen: a filter of row and column lists through
// which a spreadsheet's tab-delimited text fills the budget grids, and the
// filter files that keep such a filter.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/excel_import.h"
#include "core/filter_file.h"
#include "forms/forms.h"

namespace quandor {

class Form_Excel : public forms::Form {
 public:
  explicit Form_Excel(forms::Application& app);

  static constexpr int kDesignWidth = 9900;
  static constexpr int kDesignHeight = 2535;

  forms::Frame Frame_Row_Info;
  forms::ComboBox Combo_A_Start;
  forms::ComboBox Combo_A_Rows;
  forms::ComboBox Combo_B_Start;
  forms::ComboBox Combo_B_Rows;
  forms::Image Image_Help2;
  forms::Frame Frame_Filter_Files;
  forms::CommandButton Command_Filter_Open;
  forms::CommandButton Command_Filter_Save;
  forms::CommandButton Command_Readme;
  forms::Frame Frame_Excel_File;
  forms::CommandButton Command_Excel;
  forms::Frame Frame_Column_Info;
  forms::ComboBox Combo_Desc;
  forms::ComboBox Combo_Value;
  forms::ComboBox Combo_Units;
  forms::ComboBox Combo_Coef;
  forms::ComboBox Combo_Sens;
  forms::ComboBox Combo_Dist;
  forms::ComboBox Combo_Deg;
  forms::ComboBox Combo_Div;
  forms::ComboBox Combo_Std;
  forms::ComboBox Combo_Var;

  void Form_Load() override;
  void Form_Resize() override;

  /// The filter check: on the first rule that fails, beeps, says why and sets
  /// Filter_Status to "BAD"; when all pass, Filter_Status stays as it was.
  void Check_Settings();
  /// "Open using Filter Settings": the import.
  void Command_Excel_Click();
  void Command_Readme_Click();
  void Image_Help2_Click();
  void Command_Filter_Open_Click();
  void Command_Filter_Save_Click();

  /// The four row lists, then the ten column lists (Desc to Var): file order.
  std::array<forms::ComboBox*, core::Filter_List_Count> Filter_Lists();
  /// The filter as the lists' texts hold it.
  core::Import_Filter Current_Filter() const;

 private:
  std::vector<std::unique_ptr<forms::Label>> labels_;
  forms::Label& add_label(forms::Frame& frame, const std::string& caption, int left, int top, int width, int height);
  void Fill_Lists();
};

}  // namespace quandor
