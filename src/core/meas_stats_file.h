#pragma once
// The reading list of the sample statistics: one reading per line, the
// non-empty boxes in box order, no header and no count.
#include <cstddef>
#include <string>
#include <vector>

#include "core/sample_statistics.h"

namespace core {

/// The lines a save writes: the text of each non-empty box, unchanged.
std::vector<std::string> Meas_Stats_Lines(const Meas_Readings& readings);

/// A reading list taken line by line: line j goes into box j, unchanged; an
/// empty line empties its box, boxes past the last line stay empty. A line
/// after the 50th finds no box; those that hold a reading (are not empty) are
/// counted, so that the user can be told how many were left out.
class Meas_Stats_List {
 public:
  /// True when the line went into a box.
  bool Take(std::string line);
  const Meas_Readings& readings() const { return readings_; }
  std::size_t left_out() const { return left_out_; }

 private:
  Meas_Readings readings_{};
  std::size_t lines_ = 0;
  std::size_t left_out_ = 0;
};

/// The message for a list whose readings did not all fit: the count, and that
/// the first 50 lines were kept.
std::string Meas_Stats_Left_Out_Message(const std::string& name, std::size_t left_out);

}  // namespace core
