#pragma once
// The equation writer: the budget's model equation composed from palettes of
// characters a keyboard lacks and from typed text.
#include <memory>
#include <string>
#include <vector>

#include "forms/forms.h"

namespace quandor {

class Form_Eq : public forms::Form {
 public:
  explicit Form_Eq(forms::Application& app);

  forms::Label Label1;
  forms::TextBox Text_eq;
  /// + - × ÷ ^ = ± < > ( ) [ ]
  std::vector<std::unique_ptr<forms::Label>> Label_Operators;
  /// 0 to 9 . , %
  std::vector<std::unique_ptr<forms::Label>> Label_Numbers;
  /// a to z (0-25), A to Z (26-51), the symbols ² ³ ¼ ½ ¾ µ º ª ß ø Ø ¡ § (52-64),
  /// a1 to a10 (65-74), b1 to b10 (75-84).
  std::vector<std::unique_ptr<forms::Label>> Label2;
  forms::CommandButton Command_Space;
  forms::CommandButton Command_Backspace;
  forms::CommandButton Command_Clear;
  forms::CommandButton Command_Remarks;
  forms::CommandButton Command_OK;
  forms::Label Label3;

  void Form_Load() override;
  void Form_Resize() override;
  /// A palette cell: its caption goes to the end of the equation.
  void Palette_Click(const forms::Label& cell);
  void Command_Space_Click();
  void Command_Backspace_Click();
  void Command_Clear_Click();
  void Command_Remarks_Click();
  void Command_OK_Click();

 private:
  void append(const std::string& text);
};

/// Opens the equation writer modally.
void Show_Equation_Writer(forms::Application& app);

}  // namespace quandor
