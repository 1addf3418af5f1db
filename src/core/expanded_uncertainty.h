#pragma once
// The results block from the budget lines: root-sum-squares of the values and
// the standard uncertainties per type and combined (with at most one
// correlated pair), the variances and the expanded uncertainty.
#include <array>
#include <string>
#include <string_view>

#include "core/budget_data.h"

namespace core {

enum class Expanded_Check {
  Ok,
  No_Lines,             // no line has a description
  Only_One_Correlated,  // one summed line alone at `correlation`
  More_Pairs_At,        // three or more summed lines at `correlation`
  More_Pairs,           // more than one pair over all correlation values
  No_Coverage_Factor,   // the k text reads as no number above 0
  Out_Of_Range,         // k, a summed cell or a result is beyond a double
};

struct Expanded_Result {
  Expanded_Check check = Expanded_Check::Ok;
  /// The correlation value a refusal names: "1", "-1", "0.5" or "-0.5".
  std::string correlation;
  /// Rows UNCERT, STD UNCERT, VARIANCE by columns Type A, Type B, Combined:
  /// cells[row - 1][col - 1] of the results grid, formatted.
  std::array<std::array<std::string, 3>, 3> cells;
  /// The expanded uncertainty, formatted.
  std::string expanded;
};

/// How the text of a coverage factor reads. The coverage screen takes a k
/// and the expanded uncertainty computes with it by this one rule, so no k
/// is written that the computation could not read.
enum class Coverage_Reading {
  Ok,
  Not_A_Number,    // not a number as a whole: "5-", "2e", ".", "*2", ""
  Not_Above_Zero,  // 0 or less: it expands nothing
  Out_Of_Range,    // a number no double holds: "1e999", "1e-400"
};
struct Coverage_Factor {
  Coverage_Reading reading = Coverage_Reading::Not_A_Number;
  double k = 0;  // when Ok
};
/// A number as a whole (outer blanks allowed, as Whole_Number reads every
/// results cell) that is above 0.
Coverage_Factor Read_Coverage_Factor(std::string_view text);

/// Combines the lines of both budget grids. Only lines with an UNCERT take
/// part; of them, the ones whose correlation reads 1, -1, 0.5 or -0.5 form
/// the pair. A cell text that is not a number adds nothing to its sum.
Expanded_Result Compute_Expanded_Uncertainty(const Budget_Lines& type_a, const Budget_Lines& type_b,
                                             const std::string& k_text, bool normalize, int resolution_index);

}  // namespace core
