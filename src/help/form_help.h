#pragma once
// The help topic list: every title, sorted; a double-click shows the topic.
#include "forms/forms.h"

namespace quandor {

class Form_Help : public forms::Form {
 public:
  explicit Form_Help(forms::Application& app);

  forms::ListBox List1;

  void Form_Load() override;
  void Form_Resize() override;
  void List1_DblClick();
};

/// Loads the topic list and shows it modally.
void Show_Help_List(forms::Application& app);

}  // namespace quandor
