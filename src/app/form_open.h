#pragma once
// The start window: a banner over a picture and three help buttons; a click
// on the picture or the banner opens the main window.
#include "forms/forms.h"

namespace quandor {

class Form_Open : public forms::Form {
 public:
  explicit Form_Open(forms::Application& app);

  forms::Image Image1;
  forms::Label Label1;
  forms::CommandButton Command_About;
  forms::CommandButton Command_Setup;
  forms::CommandButton Command_Info;

  void Form_Load() override;
  void Form_Resize() override;
  void Image1_Click();
  void Label1_Click();
  void Command_About_Click();
  void Command_Setup_Click();
  void Command_Info_Click();

 private:
  void open_main_window();
};

}  // namespace quandor
