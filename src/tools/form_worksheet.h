#pragma once
// The pre-processing worksheet: seven named variables, three remark lines and
// a chain of up to nine one- or two-element steps, with their re-run, file,
// printout and scratch-pad block, and the scratch pad itself below.
#include <array>
#include <memory>
#include <string>

#include "core/worksheet_file.h"
#include "forms/forms.h"

namespace quandor {

class Form_Worksheet : public forms::Form {
 public:
  explicit Form_Worksheet(forms::Application& app);

  static constexpr int kDesignWidth = 11880;
  static constexpr int kDesignHeight = 8310;
  static constexpr const char* kReadMeTopic = "PREPROCESSING WORKSHEET STEPS";

  // ---- "Operations " ----
  forms::Frame Frame_Operations;
  forms::OptionButton Option_1;
  forms::OptionButton Option_2;
  forms::CommandButton Command_Readme;
  forms::Frame Frame_Ops;
  std::array<std::unique_ptr<forms::OptionButton>, core::kWs_Operations> Option_Ops;
  forms::Label Label_1;
  forms::ComboBox Combo_1;
  forms::Label Label_2;
  forms::ComboBox Combo_2;
  forms::Label Label_Remarks;
  forms::TextBox Text_1;
  forms::TextBox Text_2;
  forms::TextBox Text_3;
  // ---- the variables frame ----
  forms::Frame Frame_Variables;
  forms::Label Label_Variables;
  forms::CommandButton Command_Update_Variables;
  forms::OptionButton Option_Use_Designators;
  forms::OptionButton Option_Use_Names;
  forms::Label Label_Designator;
  forms::Label Label_Name;
  forms::Label Label_Value;
  std::array<std::unique_ptr<forms::Label>, core::kWs_Variables> Label_V;
  /// Text_V1_Name to Text_V7_Name.
  std::array<std::unique_ptr<forms::TextBox>, core::kWs_Variables> Text_V_Name;
  /// Text_V1 to Text_V7.
  std::array<std::unique_ptr<forms::TextBox>, core::kWs_Variables> Text_V;
  // ---- the right-hand frame ----
  forms::Frame Frame_Right;
  forms::Frame Frame_Compute;
  forms::CommandButton Command_Compute;
  forms::Label Label_Pad_Screen;
  forms::CommandButton Command_Clear_Pad;
  forms::CommandButton Command_Normal;
  forms::CommandButton Command_Full_Screen;
  forms::Frame Frame_Worksheet;
  forms::Label Label_Format;
  forms::ComboBox Combo_Res;
  forms::Label Label_Step;
  forms::ComboBox Combo_Step;
  forms::CommandButton Command_percent;
  forms::CommandButton Command_Open;
  forms::CommandButton Command_Save;
  forms::CommandButton Command_ReRun;
  forms::CommandButton Command_QuickPrint;
  forms::CommandButton Command_Clip;
  forms::Frame Frame_Saved;
  forms::Label Label_Active_File;
  forms::Label Text_Uncert;
  forms::CommandButton Command1;
  forms::Label Label_Worksheet_File;
  forms::Label Text_Filename;
  forms::Frame Frame_Clear;
  forms::CommandButton Command_Sheet;
  forms::CommandButton Command_Variables;
  forms::CommandButton Command_Clear;
  forms::CommandButton Command_Delete;
  forms::CheckBox Check_Header;
  forms::CheckBox Check_Steps;
  forms::CheckBox Check_Variables;
  forms::CheckBox Check_Clear;
  forms::Image Image_Help2;
  forms::Label Label_Grid_Note;
  // ---- the steps and the pad ----
  forms::Grid Grid_1;
  forms::RichTextBox Text_Pad;
  forms::Menu Menu_Scratch_Pad;
  forms::Menu Menu_Normal;
  forms::Menu Menu_Separator;
  forms::Menu Menu_Full_Screen;

  /// The file Text_Filename names, by its name on disk: the file last saved or opened.
  disk::FilePath Worksheet_File;
  /// The step the next new computation creates, 1 to 9.
  int Current_Step = 1;
  /// The result of the step being computed, as its row receives it.
  std::string Step_Result;

  void Form_Load() override;
  void Form_Resize() override;

  // Modes, lists, clears, views and openers.
  void Option_1_Click();
  void Option_2_Click();
  void Option_Use_Designators_Click();
  void Option_Use_Names_Click();
  void Command_Update_Variables_Click();
  void Command_Clear_Click();
  void Command_Sheet_Click();
  void Command_Variables_Click();
  void Command_Clear_Pad_Click();
  void Command_Full_Screen_Click();
  void Command_Normal_Click();
  void Command1_Click();
  void Command_Readme_Click();
  void Image_Help2_Click();
  void Element_KeyPress(forms::ComboBox& box, int& key_ascii);
  void Value_KeyPress(forms::TextBox& box, int& key_ascii);
  void Remark_KeyPress(int& key_ascii);

  // The step evaluation.
  void Command_Compute_Click();
  /// The display text of a step result under the format chosen in Combo_Res.
  std::string Format_Result(double result) const;

  // Re-run and step editing.
  void Command_ReRun_Click();
  void Command_Delete_Click();
  void Grid_1_DblClick();

  // The file and the outputs.
  void Command_Save_Click();
  void Command_Open_Click();
  void Command_QuickPrint_Click();
  void Command_Clip_Click();

  /// Everything the file, the printout and the pad block carry.
  core::Worksheet_Data Data() const;

 private:
  void lay_out();
  void wire();
  /// Focus to the first element box, unless the pad fills the window.
  void Focus_First_Element();
  /// Removes the variable items (or the step items) from both element lists.
  void Remove_List_Items(bool step_items);
  void Add_Designators();
  /// Writes a step-row cell, aligned left as every write of the grid is.
  void Put(int row, int col, const std::string& text);
  void Put_Equals();
  void Fill_Step_List(int last);
  void Show_Operation_Set(bool two_elements);
  int Selected_Operation() const;
  void Select_Operation(int index);
  core::Ws_Sources Sources() const;
  /// After "Value out of range.": the box that holds the number emptied and focused.
  void Refuse_Number_Beyond_Range(const core::Ws_Element& element, forms::ComboBox& box);
};

/// Opens the worksheet modally.
void Show_Worksheet(forms::Application& app);

}  // namespace quandor
