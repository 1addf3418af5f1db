#pragma once
// The help topic viewer: the text of the topic named in Help_Topic, a print
// button, and OK, its only way out.
#include "forms/forms.h"

namespace quandor {

class Form_Info : public forms::Form {
 public:
  explicit Form_Info(forms::Application& app);

  forms::TextBox Text_Info;
  forms::CommandButton Command_OK;
  forms::CommandButton Command_Printthis;
  forms::Label Label1;
  forms::Label Label2;

  void Form_Load() override;
  void Form_Resize() override;
  void Command_OK_Click();
  void Command_Printthis_Click();
};

}  // namespace quandor
