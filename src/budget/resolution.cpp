// The display resolution: the option group on the "Equation_Format" tab and
// the Format > Resolution menu choose how computed values are written.
#include "app/new_mainform.h"
#include "core/format_mask.h"

namespace quandor {

void New_MainForm::Option_Res_Click(int index) {
  if (index >= 0 && index <= 10) app().state.Resolution_Index = index;
}

// The number in an item's name is not its index: the index follows the caption.
void New_MainForm::Menu_Res_Click(int name_number) {
  static constexpr int kIndexOfName[11] = {0, 8, 1, 2, 3, 4, 5, 6, 7, 9, 10};
  if (name_number < 0 || name_number > 10) return;
  const int index = kIndexOfName[name_number];
  app().state.Resolution_Index = index;
  Option_Res[static_cast<std::size_t>(index)]->set_value(true);
}

std::string New_MainForm::Format_Resolution(double value) const {
  return core::Format_Resolution(value, app().state.Resolution_Index);
}

}  // namespace quandor
