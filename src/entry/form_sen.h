#pragma once
// The sensitivity-coefficient screen: twelve methods, from the value 1 to the
// partial derivatives of six one-variable models, give the entry line's SENS.
#include <array>
#include <memory>

#include "forms/forms.h"

namespace quandor {

class Form_Sen : public forms::Form {
 public:
  explicit Form_Sen(forms::Application& app);

  /// Option_Sen indexes 0 to 3 and 5 to 12; there is no button 4.
  static constexpr int kMethods = 13;

  forms::Frame Frame1;
  forms::Image Image11;
  forms::Frame Frame2;
  forms::Label Label5;
  forms::Label Label6;
  forms::Label Label8;
  forms::Frame Frame5;
  forms::Label Label1;
  /// Picture2 .. Picture7 at [0] .. [5]: the models of methods 7 to 12.
  std::array<std::unique_ptr<forms::PictureBox>, 6> Pictures;
  std::array<std::unique_ptr<forms::OptionButton>, kMethods> Option_Sen;  // [4] stays empty
  forms::Frame Frame3;
  forms::Label Label10;
  forms::Label Label_Text1, Label_Text2, Label_Text3, Label_Text4;
  forms::TextBox Text1, Text2, Text3, Text4;
  forms::CommandButton Command_Last_Values;
  forms::CommandButton Command_Exit;
  forms::CommandButton Command_Cancel;
  forms::CommandButton Command_Calculator;
  forms::CommandButton Command_Remarks;
  forms::CheckBox Check_Sequence;
  forms::Frame Frame4;
  forms::Label Label3;
  forms::Label Label_Compute;

  void Form_Load() override;
  void Form_Resize() override;
  void Form_Activate() override;

  void Option_Sen_Click(int index);
  void Option_Sen_KeyPress(int index, int& key_ascii);
  void Picture_Click(int method);
  void Text_Change(int box);
  void Text_KeyPress(int box, int& key_ascii);
  void Command_Exit_Click();
  void Command_Cancel_Click();
  void Command_Last_Values_Click();
  void Command_Calculator_Click();
  void Command_Remarks_Click();
  void Check_Sequence_Click();
  void Image11_Click();
  void Label1_Click();

  void Clear_Entries();
  void Clear_Other_Options(int method);
  void Last_Values();

 private:
  std::array<forms::TextBox*, 4> boxes();
  std::array<forms::Label*, 4> box_captions();
  int selected_method() const;
  void lay_out();
  void wire();
};

}  // namespace quandor
