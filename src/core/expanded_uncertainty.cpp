#include "core/expanded_uncertainty.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "core/budget_line.h"
#include "core/format_mask.h"
#include "core/line_text.h"
#include "core/number_text.h"
#include "core/scaled_arithmetic.h"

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

// The numbers of one grid that its root-sum-squares take: the values, and
// the standard uncertainties (normalised when asked). A normalised product
// beyond the double range spoils them.
struct Type_Numbers {
  std::vector<double> values;
  std::vector<double> std_uncerts;
  bool beyond_range = false;
};

Type_Numbers type_numbers(const Budget_Lines& lines, bool normalize) {
  Type_Numbers numbers;
  for (const auto& line : lines) {
    if (!Line_Counted(line)) continue;
    if (auto x = line_value(line)) numbers.values.push_back(*x);
    auto s = Whole_Number(line[kStdUncert]);
    if (!s) continue;
    if (normalize)
      if (auto d = Whole_Number(line[kDiv])) {
        const bool nonzero = *s != 0 && *d != 0;
        *s *= *d;
        numbers.beyond_range = numbers.beyond_range || Computed_Beyond_Range(*s, nonzero);
      }
    numbers.std_uncerts.push_back(*s);
  }
  return numbers;
}

}  // namespace

Coverage_Factor Read_Coverage_Factor(std::string_view text) {
  if (Whole_Number_Beyond_Range(text)) return {Coverage_Reading::Out_Of_Range, 0};
  const std::optional<double> k = Whole_Number(text);
  if (!k) return {Coverage_Reading::Not_A_Number, 0};
  if (*k <= 0) return {Coverage_Reading::Not_Above_Zero, 0};
  return {Coverage_Reading::Ok, *k};
}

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
  const Coverage_Factor k = Read_Coverage_Factor(k_text);
  if (k.reading == Coverage_Reading::Not_A_Number || k.reading == Coverage_Reading::Not_Above_Zero) {
    result.check = Expanded_Check::No_Coverage_Factor;
    return result;
  }
  if (k.reading == Coverage_Reading::Out_Of_Range || holds_number_beyond_range(type_a, normalize) ||
      holds_number_beyond_range(type_b, normalize)) {
    result.check = Expanded_Check::Out_Of_Range;
    return result;
  }

  const Type_Numbers a = type_numbers(type_a, normalize);
  const Type_Numbers b = type_numbers(type_b, normalize);
  if (a.beyond_range || b.beyond_range) {
    result.check = Expanded_Check::Out_Of_Range;
    return result;
  }

  // Combined: never normalised. Every standard uncertainty is divided by one
  // power of two first, so that no square or product of numbers far from 1
  // leaves the double range while u_c stays inside it; the quotient changes
  // no digit.
  std::vector<double> all_values;
  struct Std_Entry {
    double s;  // 0 for a line without one: it adds nothing to the sums
    bool correlated;
  };
  std::vector<Std_Entry> all_std;
  std::string r;
  double largest = 0;
  for (const Budget_Lines* lines : grids)
    for (const auto& line : *lines) {
      if (!Line_Counted(line)) continue;
      if (auto x = line_value(line)) all_values.push_back(*x);
      const double s = Whole_Number(line[kStdUncert]).value_or(0.0);
      const bool correlated = correlation_slot(line) >= 0;
      if (correlated) r = trim_blanks(line[kCor]);
      all_std.push_back({s, correlated});
      largest = std::max(largest, std::fabs(s));
    }
  const int scale = Scale_Exponent(largest);
  // The lines that do not form the pair add their squares; the pair adds
  // s1^2 + s2^2 + 2*r*s1*s2, formed as (s1 + r*s2)^2 + (1 - r^2)*s2^2, which
  // is the same sum without a subtraction: a pair that cancels (r = -1 and
  // equal values, or r = 1 and opposite signs) leaves the other lines' squares
  // whole instead of losing them in the rounding of a large sum.
  double others = 0;
  std::vector<double> pair;
  for (const Std_Entry& e : all_std) {
    const double scaled = std::ldexp(e.s, -scale);
    if (e.correlated)
      pair.push_back(scaled);
    else
      others += scaled * scaled;
  }
  std::optional<double> rv;
  if (const auto number = Whole_Number(r))
    for (double c : kCorrelations)
      if (*number == c) rv = c;
  double radicand = others;
  for (double s : pair) radicand += s * s;
  if (rv && pair.size() == 2) {
    const double near = pair[0] + *rv * pair[1];
    radicand = others + near * near + (1 - *rv * *rv) * pair[1] * pair[1];
  }
  const double u_c = std::ldexp(std::sqrt(radicand), scale);

  const double std_a = Root_Sum_Square(a.std_uncerts), std_b = Root_Sum_Square(b.std_uncerts);
  // Each variance is the square of the unrounded root-sum-square above it.
  const double values[3][3] = {
      {Root_Sum_Square(a.values), Root_Sum_Square(b.values), Root_Sum_Square(all_values)},
      {std_a, std_b, u_c},
      {std_a * std_a, std_b * std_b, u_c * u_c},
  };
  const double expanded = u_c * k.k;
  // A square or product of numbers that are not 0 is not 0: a 0 there, or a
  // number with fewer digits than a double's, lies below the range.
  bool beyond = Computed_Beyond_Range(expanded, u_c != 0);
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 3; ++col)
      beyond = beyond || Computed_Beyond_Range(values[row][col], row == 2 && values[1][col] != 0);
  if (beyond) {
    result.check = Expanded_Check::Out_Of_Range;
    return result;
  }
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 3; ++col) result.cells[row][col] = Format_Resolution(values[row][col], resolution_index);
  result.expanded = Format_Resolution(expanded, resolution_index);
  return result;
}

}  // namespace core
