#pragma once
// The reading list of the sample statistics: one reading per line, the
// non-empty boxes in box order, no header and no count.
#include <string>
#include <string_view>
#include <vector>

#include "core/sample_statistics.h"

namespace core {

/// The lines a save writes: the text of each non-empty box, unchanged.
std::vector<std::string> Meas_Stats_Lines(const Meas_Readings& readings);

/// The boxes a list's lines fill: line j into box j, unchanged; an empty line
/// empties its box, lines after the 50th are dropped, boxes past the last line
/// stay empty.
Meas_Readings Read_Meas_Stats_Lines(const std::vector<std::string>& lines);

}  // namespace core
