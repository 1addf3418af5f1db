#pragma once
// The remarks and scratch-pad editor: the budget's remarks and the run's
// scratch pad side by side, with the commands that clear, copy between and
// feed them, and the calculators and user tools at hand.
#include "forms/forms.h"

namespace quandor {

class Form_Remarks : public forms::Form {
 public:
  explicit Form_Remarks(forms::Application& app);

  forms::Label Label7;
  forms::OptionButton Option_Scratch_Norm;
  forms::OptionButton Option_Remarks;
  forms::OptionButton Option_Scratch_Page;
  forms::Label Label1;
  forms::Label Label_Line_Count;
  forms::Label Label8;
  forms::Image Image11;
  forms::RichTextBox Text_Remarks;
  forms::Label Label3;
  forms::RichTextBox Text_Pad;
  forms::Frame Frame_Save;
  forms::CommandButton Command_OK;
  forms::CheckBox Check_Save;
  forms::Frame Frame_Calculators;
  forms::CommandButton Command_Calculator;
  forms::CommandButton Command_percent;
  forms::Frame Frame_User_Apps;
  forms::CommandButton Command_User_1;
  forms::CommandButton Command_User_2;
  forms::Frame Frame_Clear;
  forms::CommandButton Command_Clear_Remarks;
  forms::CommandButton Command_Clear;
  forms::Frame Frame_Copy;
  forms::CommandButton Command_Copy_Equation;
  forms::CommandButton Command_Remarks_to_SPad;
  forms::CommandButton Command_SPad_to_Remarks;
  forms::Label Label2;
  forms::CheckBox Check_All;
  forms::CommandButton Command_Copy;
  forms::ComboBox Combo_Headers;

  void Form_Load() override;
  void Form_Resize() override;
  void Form_Unload(bool& cancel) override;

  /// Cleans Remarks_Text in place before the window shows it.
  void Remarks_Trim();
  /// Stores both boxes in the application state.
  void Save_Changes();

  void Command_OK_Click();
  void Command_Clear_Remarks_Click();
  void Command_Clear_Click();
  void Command_Remarks_to_SPad_Click();
  void Command_SPad_to_Remarks_Click();
  void Command_Copy_Equation_Click();
  void Command_Copy_Click();
  void Command_Calculator_Click();
  void Command_User_1_Click();
  void Command_User_2_Click();
  void Command_percent_Click();
  void Image11_Click();
  void Option_Scratch_Norm_Click();
  void Option_Remarks_Click();
  void Option_Scratch_Page_Click();
  void Text_Remarks_Change();

 private:
  /// Commands that change the boxes first bring both into view.
  void Show_Both();
  void Count_Lines();
};

/// Opens the remarks and scratch-pad window modally.
void Show_Remarks(forms::Application& app);

}  // namespace quandor
