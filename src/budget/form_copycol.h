#pragma once
// "Non-Computational Column Changes": one text put into one column of every
// used line of one budget grid, without computing anything.
#include <array>
#include <memory>

#include "forms/forms.h"

namespace quandor {

class Form_CopyCol : public forms::Form {
 public:
  explicit Form_CopyCol(forms::Application& app);

  forms::Frame Frame_Type;
  std::array<std::unique_ptr<forms::OptionButton>, 2> Option_Type;  // Type A, Type B
  forms::Frame Frame_Column;
  /// Description, Units, Distribution, Correlation.
  std::array<std::unique_ptr<forms::OptionButton>, 4> Option_Column;
  forms::Label Label_Change;
  forms::TextBox Text_Change;
  forms::CommandButton Command_OK;

  void Form_Load() override;
  void Form_Resize() override;
  void Option_Column_Click(int index);
  void Command_OK_Click();

 private:
  int chosen_column() const;
};

}  // namespace quandor
