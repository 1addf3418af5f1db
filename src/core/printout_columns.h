#pragma once
// How the TABs of a printout's lines stand on the page. A printed line holds
// its fields between TABs (the budget listing's header lines and component
// lines); stops every eight characters would put a short field's next value
// on an earlier stop than a long one's, and every later column of that row
// would shift. So the lines that hold TABs are set as a table instead.
#include <string>
#include <vector>

namespace core {

/// Blanks between the widest text of a column and the next column.
inline constexpr std::size_t Printout_Column_Gap = 2;

/// The lines with their TABs turned into blanks. Each run of consecutive
/// lines that hold a TAB is one block: in it, the n-th field of every line
/// starts at the same place, Printout_Column_Gap past the widest n-th field
/// (of the lines that have a field after it). A line without a TAB stands as
/// it is, and ends a block; blanks left at the end of a set line are dropped.
std::vector<std::string> Printout_Columns(const std::vector<std::string>& lines);

}  // namespace core
