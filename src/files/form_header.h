#pragma once
// The header-information screen: what was analysed, by whom and when, with
// which equipment, and the units of the expanded uncertainty.
#include <array>
#include <memory>

#include "forms/forms.h"

namespace quandor {

class Form_Header : public forms::Form {
 public:
  explicit Form_Header(forms::Application& app);

  forms::Frame Frame1;
  forms::TextBox Text_dept;
  forms::TextBox Text_parameter;
  forms::TextBox Text_nominal;
  forms::TextBox Text_primary_equip;
  /// Items 1 to 6 ([0] is unused).
  std::array<std::unique_ptr<forms::TextBox>, 7> Text_ancillary;
  forms::TextBox Text_personnel;
  forms::TextBox Text_date;
  forms::CommandButton Command_today;
  forms::TextBox Text_Units;
  forms::CommandButton Command_OK;
  forms::Label Label5;
  /// The label array: items 0 to 6 and 48.
  std::array<std::unique_ptr<forms::Label>, 8> L_Items;
  forms::Label& L(int index);

  void Form_Load() override;
  void Form_Resize() override;
  void Command_OK_Click();
  void Command_today_Click();
  /// Enter in a box of the header (not the units box) moves on like TAB.
  void Text_KeyPress(int& key_ascii);
};

}  // namespace quandor
