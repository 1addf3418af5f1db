/*
 * A budget is blank when its remarks hold only spaces, CR and LF, and every other text is empty.
 */
#include "core/budget_data.h"

namespace core {

bool Budget_Is_Blank(const Budget_Data& budget) {
  if (budget.remarks.find_first_not_of(" \r\n") != std::string::npos) return false;
  Budget_Data rest = budget;
  rest.remarks.clear();
  return rest == Budget_Data{};
}

}  // namespace core
