#pragma once
// Effective degrees of freedom by the Welch-Satterthwaite formula,
// nu_eff = u^4 / sum(u_i^4 / nu_i), and the short report the degrees-of-freedom
// screen prints and puts on the scratch pad. Everything here works on the
// texts the screen shows, so a window only copies cells in and out.
#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace core {

inline constexpr int kWs_Lines = 20;

/// Whose effective degrees of freedom are computed.
enum class Ws_Choice { Type_A, Type_B, Combined };

/// Degrees of freedom of a Type A line's Deg text: a text that begins with ">"
/// (">100") stands for 10000, anything else is its leading number.
double Ws_Type_A_Degrees(std::string_view deg_text);

/// What a relative uncertainty in percent gives a Type B line: nu = 1 / (2 r^2)
/// with r = percent / 100, 10000 for a zero percent. The text is ">100" above
/// 100, else nu to three decimals ("0.000"); the value the sum uses is nu
/// itself above 100 and the shown three-decimal value otherwise. A percent so
/// small that nu has no finite value counts as infinitely many degrees of
/// freedom (">100", value +inf, the line brings no term).
struct Ws_Rel_Degrees {
  std::string text;
  double value = 0;
};
Ws_Rel_Degrees Ws_Type_B_Degrees(std::string_view percent_text);

struct Ws_Line {
  std::string std_uncert;  // the line's standard uncertainty; empty: no term
  std::string second;      // Type A: its Deg text; Type B: its percent text
};

struct Ws_Inputs {
  std::array<Ws_Line, kWs_Lines> type_a{};
  std::array<Ws_Line, kWs_Lines> type_b{};
  /// "N (Population)": one degree of freedom is taken off each Type A line.
  bool population = false;
  Ws_Choice choice = Ws_Choice::Combined;
  /// The combined standard uncertainty, with the correlation term that the
  /// lines alone cannot give. The Type A and Type B uncertainties come from
  /// the lines themselves.
  double u_combined = 0;
  /// The text it was read from is a number no double holds ("1E-400" reads as 0).
  bool u_combined_beyond_range = false;
};

enum class Ws_Error {
  None,
  No_Type_A,     // "Type A" chosen and no Type A term
  No_Type_B,     // "Type B" chosen and no Type B term
  No_Values,     // "Combined" and no term at all
  Out_Of_Range,  // a standard uncertainty, a sum or the result lies beyond a number
  // Terms exist, but the combined uncertainty to divide is 0.
  No_Combined_Uncert,
};

struct Ws_Dof_Outcome {
  /// "Rel. Deg. of Freedom" of each Type B line that has a standard
  /// uncertainty; nullopt leaves the cell as it is.
  std::array<std::optional<std::string>, kWs_Lines> rel_degrees{};
  double sum_a = 0, sum_b = 0;
  Ws_Error error = Ws_Error::None;
  double nu_eff = 0;
  std::string result_text;  // set only when error is None
};

/// The computation. A term whose divisor is not positive (a Type A line with
/// Deg 0 or less, or 1 or less with `population`) drops out of its sum.
/// "Type A" and "Type B" divide the root-sum-square of their lines' own
/// standard uncertainties (every line with one, as the budget sums them),
/// so the terms and the whole come from the same figures whatever the
/// results show; "Combined" divides `u_combined`.
/// The fourth powers are taken of the standard uncertainties divided by a
/// power of two near the largest that brings a term, so the result is the
/// same at any scale (1E-80 as 1 as 1E80).
/// Refusals, in the order they are checked: a standard uncertainty or a sum
/// beyond a number, no term for the chosen option, a zero combined
/// uncertainty to divide; then a result beyond a number (too large, or not
/// 0 and too small to hold).
Ws_Dof_Outcome Compute_Welch_Satterthwaite(const Ws_Inputs& in);

/// ">100" above 100, else "###.000": 12.3456 -> "12.346", 100 -> "100.000", 0.5 -> ".500".
std::string Ws_Result_Text(double nu_eff);

/// The screen's report: CR LF after every line.
struct Ws_Report {
  bool with_file_name = true;
  std::string file_name;
  Ws_Choice choice = Ws_Choice::Combined;
  bool population = false;
  /// "Copy Rel. Uncert %": every row with a percent instead of the percent box.
  bool copy_rows = true;
  std::string percent_text;
  /// Columns 1 and 2 of the relative-uncertainty grid, rows 1 to 20.
  std::array<std::array<std::string, 2>, kWs_Lines> rows{};
  std::string computed_text;
};
std::string Degree_Report_Text(const Ws_Report& report);

}  // namespace core
