#pragma once
// The percent and decibel calculator: one or two typed numbers converted by
// one of twelve fixed formulas, the answer copied to the clipboard, and a
// one-value memory that trades text with the clipboard.
#include <array>

#include "forms/forms.h"

namespace quandor {

class Form_percent : public forms::Form {
 public:
  explicit Form_percent(forms::Application& app);

  forms::Frame Frame1;
  forms::Frame Frame2;
  forms::TextBox Text_X;
  forms::TextBox Text_Y;
  forms::CommandButton Command2;
  forms::CommandButton command_clip_percent;
  forms::CommandButton Command_Clear;
  forms::CommandButton Command_To_Memory;
  forms::CommandButton Command_From_Memory;
  forms::OptionButton Option1, Option2, Option3, Option4, Option5, Option6;
  forms::OptionButton Option7, Option8, Option9, Option10, Option11, Option12;
  forms::Label Label_X;
  forms::Label Label_Y;
  forms::Label Label_Answer_Heading;
  forms::Label Label_Answer;
  forms::Label Label_Memory_Note;
  forms::Label Label_Power;
  forms::Label Label_Voltage;
  forms::Label Label_Power_Ratio;

  void Form_Load() override;
  void Form_Resize() override;
  /// Option1 to Option12 (mode 1 to 12).
  void Option_Click(int mode);
  void Command2_Click();
  void Command_Clear_Click();
  void command_clip_percent_Click();
  void Command_To_Memory_Click();
  void Command_From_Memory_Click();
  void Text_X_Change();
  void Text_Y_Change();
  void Entry_KeyPress(forms::TextBox& box, int& key_ascii);

  /// The chosen mode, 1 to 12.
  int Mode() const;

 private:
  std::array<forms::OptionButton*, 12> options_;
};

/// Opens the calculator modally.
void Show_Percent_Calculator(forms::Application& app);

}  // namespace quandor
