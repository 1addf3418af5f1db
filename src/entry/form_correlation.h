#pragma once
// The correlation screen: one of the five correlation values goes into the
// entry line's correlation list; in sequence mode the sensitivity screen follows.
#include <array>
#include <memory>

#include "forms/forms.h"

namespace quandor {

class Form_Correlation : public forms::Form {
 public:
  explicit Form_Correlation(forms::Application& app);

  forms::Frame Frame1;
  std::array<std::unique_ptr<forms::OptionButton>, 5> Option_Cor;
  forms::CommandButton Command_OK;
  forms::CommandButton Command_Cancel;
  forms::CommandButton Command_Readme;
  forms::Image Image_Help2;
  forms::CheckBox Check_Sequence;

  void Form_Load() override;
  void Form_Activate() override;
  void Form_Resize() override;
  void Form_Unload(bool& cancel) override;
  void Command_OK_Click();
  void Command_Cancel_Click();
  void Command_Readme_Click();
  void Image_Help2_Click();
  void Check_Sequence_Click();
  void Option_Cor_KeyPress(int index, int& key_ascii);
};

}  // namespace quandor
