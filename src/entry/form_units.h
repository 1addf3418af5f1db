#pragma once
// The units screen: a unit picked from the list or typed goes into the entry
// line's units box; in sequence mode the correlation screen follows.
#include "forms/forms.h"

namespace quandor {

class Form_Units : public forms::Form {
 public:
  explicit Form_Units(forms::Application& app);

  forms::Label Label1;
  forms::ComboBox units;
  forms::CommandButton Command_OK;
  forms::CommandButton Command_Cancel;
  forms::CheckBox Check_Sequence;
  forms::Frame Frame1;
  forms::Label Label2;

  void Form_Load() override;
  void Form_Activate() override;
  void Form_Resize() override;
  void Form_Unload(bool& cancel) override;
  void Command_OK_Click();
  void Command_Cancel_Click();
  void Check_Sequence_Click();
  void units_KeyPress(int& key_ascii);
};

}  // namespace quandor
