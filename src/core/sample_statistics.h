#pragma once
// The statistics of up to 50 repeated readings, and the texts the
// sample-statistics window builds from its readings and shown results.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace core {

inline constexpr int kMeas_Boxes = 50;
/// The texts of the 50 reading boxes, box 1 first; an empty text is no reading.
using Meas_Readings = std::array<std::string, kMeas_Boxes>;

enum class Stats_Error {
  None,
  No_Readings,   // no box holds a reading
  One_Reading,   // one reading has no spread
  Out_Of_Range,  // a reading (too large, or nonzero and too small), or a result, is beyond the double range
};

struct Sample_Stats {
  int n = 0;
  double min = 0;
  double max = 0;
  double mean = 0;
  double std_dev = 0;   // sample standard deviation, n - 1
  double variance = 0;  // std_dev squared, from the unrounded std_dev
};

struct Sample_Stats_Result {
  Stats_Error error = Stats_Error::None;
  Sample_Stats stats;  // meaningful only without an error
};

/// Each non-empty box counts with the leading number of its text (0 when no
/// number leads). Every value of a result without an error is finite.
Sample_Stats_Result Sample_Statistics(const Meas_Readings& readings);

/// Coefficient of variation in percent, s / mean x 100, from the computed
/// values (not their shown texts, which a format may have rounded to nothing);
/// nullopt when the mean is zero or the quotient lies beyond the double range.
std::optional<double> Coefficient_Of_Variation(double std_dev, double mean);

/// Standard error of the mean, s / sqrt(N), from the computed s; nullopt
/// when N is not a positive finite number, or the quotient lies beyond the
/// double range (too large, or not 0 and too small to hold).
std::optional<double> Standard_Error(double std_dev, double n);

/// What the statistics text holds: the reading parts chosen and the nine
/// shown result texts, in the order n, Min, Max, Mean, s, variance,
/// coefficient, N, standard error.
struct Stats_Text_Parts {
  bool numbered = false;
  bool bare = false;
  bool statistics = false;
  std::array<std::string, 9> values;
};

/// The statistics text shared by the scratch-pad block and the printout;
/// lines end with LF alone.
std::string Stats_Text(const Meas_Readings& readings, const Stats_Text_Parts& parts);

/// The scratch-pad block: the statistics text and one more LF.
std::string Stats_Pad_Block(const Meas_Readings& readings, const Stats_Text_Parts& parts);

/// The printed lines of a statistics text: each LF ends a line, and the
/// print item's own line end ends the last, so "" prints one empty line.
std::vector<std::string> Stats_Print_Lines(std::string_view text);

/// The window's Read Me message.
std::string Meas_Stats_Read_Me();

}  // namespace core
