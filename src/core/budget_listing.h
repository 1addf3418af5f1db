#pragma once
// The one-page printout of the open budget ("Quick Print"): a banner, the
// header information, the Active File name, the model equation, every line of
// both component grids and the results, as lines for the default printer.
#include <string>
#include <vector>

#include "core/budget_data.h"
#include "core/field_buffer.h"

namespace core {

// The printed lines, in order; fields are TAB-separated inside a line. The
// lines with values are assembled in `slots` (the shared field buffer), which
// keeps the values of the last line afterwards, as any later user expects.
// The variances are always printed and the equation whenever one is set;
// every line the results count is printed, with or without a description.
std::vector<std::string> Budget_Listing_Lines(const Budget_Data& budget, const std::string& active_file,
                                              Field_Buffer& slots);

}  // namespace core
