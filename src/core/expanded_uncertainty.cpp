#include "core/expanded_uncertainty.h"

#include <cmath>
#include <optional>

#include "core/budget_line.h"
#include "core/format_mask.h"
#include "core/line_text.h"
#include "core/number_text.h"

namespace core {

namespace {

// Columns of a budget line (Budget_Lines index = column - 1).
constexpr int kDescription = 0, kUncert = 1, kCor = 3, kDiv = 7, kStdUncert = 8;

constexpr double kCorrelations[4] = {1, -1, 0.5, -0.5};
const char* const kCorrelationNames[4] = {"1", "-1", "0.5", "-0.5"};

// Which of the four correlation values a line's COR text stands for, or -1.
int correlation_slot(const Budget_Line& line) {
  const double value = Leading_Number(trim_blanks(line[kCor]));
  for (int i = 0; i < 4; ++i)
    if (value == kCorrelations[i]) return i;
  return -1;
}

// The value of a line for the value sums: a direct "*" value without its mark.
std::optional<double> line_value(const Budget_Line& line) {
  return Whole_Number(Without_Direct_Mark(line[kUncert]));
}

// A counted line whose cell (as a file may hold it) is a number no double
// holds: it is out of range, neither a text that adds nothing nor a 0.
bool holds_number_beyond_range(const Budget_Lines& lines, bool normalize) {
  for (const auto& line : lines) {
    if (!Line_Counted(line)) continue;
    if (Whole_Number_Beyond_Range(Without_Direct_Mark(line[kUncert])) || Whole_Number_Beyond_Range(line[kStdUncert]) ||
        (normalize && Whole_Number_Beyond_Range(line[kDiv])))
      return true;
  }
  return false;
}

struct Sums {
  double values = 0;
  double std_uncerts = 0;
};

Sums type_sums(const Budget_Lines& lines, bool normalize) {
  Sums sums;
  for (const auto& line : lines) {
    if (!Line_Counted(line)) continue;
    if (auto x = line_value(line)) sums.values += *x * *x;
    auto s = Whole_Number(line[kStdUncert]);
    if (!s) continue;
    if (normalize)
      if (auto d = Whole_Number(line[kDiv])) *s *= *d;
    sums.std_uncerts += *s * *s;
  }
  return sums;
}

}  // namespace

Expanded_Result Compute_Expanded_Uncertainty(const Budget_Lines& type_a, const Budget_Lines& type_b,
                                             const std::string& k_text, bool normalize, int resolution_index) {
  Expanded_Result result;
  const Budget_Lines* grids[2] = {&type_a, &type_b};

  bool any_line = false;
  for (const Budget_Lines* lines : grids)
    for (const auto& line : *lines) any_line = any_line || !line[kDescription].empty();
  if (!any_line) {
    result.check = Expanded_Check::No_Lines;
    return result;
  }

  // Only lines that take part in the sums can form the pair: a correlation on
  // a line without a value would otherwise pair with nothing.
  int counts[4] = {0, 0, 0, 0};
  for (const Budget_Lines* lines : grids)
    for (const auto& line : *lines)
      if (Line_Counted(line))
        if (int slot = correlation_slot(line); slot >= 0) ++counts[slot];
  for (int i = 0; i < 4; ++i)
    if (counts[i] == 1) {
      result.check = Expanded_Check::Only_One_Correlated;
      result.correlation = kCorrelationNames[i];
      return result;
    }
  for (int i = 0; i < 4; ++i)
    if (counts[i] >= 3) {
      result.check = Expanded_Check::More_Pairs_At;
      result.correlation = kCorrelationNames[i];
      return result;
    }
  if (counts[0] + counts[1] + counts[2] + counts[3] >= 3) {
    result.check = Expanded_Check::More_Pairs;
    return result;
  }

  // A coverage factor of 0 or less expands nothing: the budget has no k yet.
  const std::optional<double> k = Whole_Number(k_text);
  const bool k_beyond_range = Whole_Number_Beyond_Range(k_text);
  if (!k_beyond_range && (!k || *k <= 0)) {
    result.check = Expanded_Check::No_Coverage_Factor;
    return result;
  }
  if (k_beyond_range || holds_number_beyond_range(type_a, normalize) || holds_number_beyond_range(type_b, normalize)) {
    result.check = Expanded_Check::Out_Of_Range;
    return result;
  }

  const Sums a = type_sums(type_a, normalize);
  const Sums b = type_sums(type_b, normalize);

  // Combined: never normalised; the pair's product P and its correlation r.
  double value_sum = 0, std_sum = 0, product = 1;
  std::string r;
  for (const Budget_Lines* lines : grids)
    for (const auto& line : *lines) {
      if (!Line_Counted(line)) continue;
      if (auto x = line_value(line)) value_sum += *x * *x;
      const auto s = Whole_Number(line[kStdUncert]);
      if (correlation_slot(line) >= 0) {
        // A partner without a standard uncertainty adds nothing to S, so it
        // adds nothing to the correlation term either.
        product *= s ? *s : 0.0;
        r = trim_blanks(line[kCor]);
      }
      if (s) std_sum += *s * *s;
    }
  double radicand = std_sum;
  if (const auto rv = Whole_Number(r))
    for (double c : kCorrelations)
      if (*rv == c) radicand = std_sum + 2 * c * product;
  // |r| <= 1 keeps the radicand at or above zero; what is left below is rounding.
  if (radicand < 0 && radicand >= -1e-12 * std_sum) radicand = 0;
  const double u_c = std::sqrt(radicand);

  const double std_a = std::sqrt(a.std_uncerts), std_b = std::sqrt(b.std_uncerts);
  // Each variance is the square of the unrounded root-sum-square above it.
  const double values[3][3] = {
      {std::sqrt(a.values), std::sqrt(b.values), std::sqrt(value_sum)},
      {std_a, std_b, u_c},
      {std_a * std_a, std_b * std_b, u_c * u_c},
  };
  const double expanded = u_c * *k;
  bool finite = std::isfinite(expanded);
  for (const auto& row : values)
    for (double v : row) finite = finite && std::isfinite(v);
  if (!finite) {
    result.check = Expanded_Check::Out_Of_Range;
    return result;
  }
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 3; ++col) result.cells[row][col] = Format_Resolution(values[row][col], resolution_index);
  result.expanded = Format_Resolution(expanded, resolution_index);
  return result;
}

}  // namespace core
