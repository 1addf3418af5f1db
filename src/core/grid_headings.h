#pragma once
// The heading row of a budget grid (row 0, columns 1 to 10), which the main
// window sets when it loads. The reports take their column names from it, so
// a report always names the columns as the grid on screen does.
#include <array>
#include <string>

#include "core/budget_data.h"

namespace core {

// Column c of the heading row is element [c - 1].
using Grid_Headings = std::array<std::string, Budget_Column_Count>;

}  // namespace core
