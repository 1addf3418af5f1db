#pragma once
// The degrees-of-freedom file: the Welch-Satterthwaite screen's whole working
// state, one value per line, 248 lines, without header or quoting.
#include <array>
#include <optional>
#include <string>
#include <vector>

namespace core {

inline constexpr int kEff_Degrees_Lines = 248;

struct Eff_Degrees_Data {
  std::string path;              // the full path the file was saved under
  std::string choice_code;       // "A", "B" or "C" (Type A, Type B, Combined)
  std::string format_code;       // "N" (N-1 sample) or "N1" (N population)
  std::string rel_option_code;   // "A" (all Type B rows) or "H" (highlighted rows)
  std::string percent;           // the relative uncertainty percent box
  std::string computed;          // the entered or computed effective degrees of freedom
  /// The relative-uncertainty grid, rows 1 to 20: percent, degrees of freedom.
  std::array<std::array<std::string, 2>, 20> rel{};
  /// The screen's copies of the budget lines, rows 1 to 20: description,
  /// STD Uncert, Deg, UNCERT, UNITS.
  std::array<std::array<std::string, 5>, 20> type_a{};
  std::array<std::array<std::string, 5>, 20> type_b{};
  std::string combined;          // the combined standard uncertainty as text
};

/// The 248 lines in file order (the caller ends each with CR LF).
std::vector<std::string> Eff_Degrees_Lines(const Eff_Degrees_Data& data);

/// The data of a file's lines; nullopt when the file is shorter than 248
/// lines, so that a cut file never passes for a whole one. Lines beyond the
/// 248th are not read.
std::optional<Eff_Degrees_Data> Read_Eff_Degrees_Lines(const std::vector<std::string>& lines);

}  // namespace core
