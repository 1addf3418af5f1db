#pragma once
// The Type B degrees-of-freedom screen: a distribution and the relative
// uncertainty of the uncertainty value give the line's distribution code,
// divisor and degrees of freedom.
#include <array>
#include <memory>

#include "forms/forms.h"

namespace quandor {

class Form_Eff_DF : public forms::Form {
 public:
  explicit Form_Eff_DF(forms::Application& app);

  forms::Frame Frame2;
  std::array<std::unique_ptr<forms::OptionButton>, 6> Option_Dist;
  forms::Image Image_Help2;
  forms::Frame Frame1;
  forms::Label Label2;
  forms::ComboBox Combo1;
  forms::CommandButton Command_Compute;
  forms::CommandButton Command_Cancel;
  forms::CommandButton Command_Remarks;
  forms::CommandButton Command_Readme;
  forms::CheckBox Check_Deg;
  forms::Label Label3;

  void Form_Load() override;
  void Form_Resize() override;
  void Command_Compute_Click();
  void Command_Cancel_Click();
  void Command_Remarks_Click();
  void Command_Readme_Click();
  void Image_Help2_Click();
  void Combo1_KeyPress(int& key_ascii);

 private:
  int selected_option() const;
};

}  // namespace quandor
