#pragma once
// The degrees-of-freedom file: the Welch-Satterthwaite screen's whole working
// state, one value per line, 248 lines, without header or quoting.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/question_marks.h"

namespace core {

inline constexpr int kEff_Degrees_Lines = 248;

// The codes of the three option groups, by member, compared exactly: any
// other text selects no member. Option_EDF (Type A, Type B, Combined);
// Option_N, Option_N1; Option_Rel_Uncert (all Type B rows, highlighted rows).
inline constexpr std::array<std::string_view, 3> Eff_Degrees_Choice_Codes = {"A", "B", "C"};
inline constexpr std::array<std::string_view, 2> Eff_Degrees_Format_Codes = {"N", "N1"};
inline constexpr std::array<std::string_view, 2> Eff_Degrees_Rel_Codes = {"A", "H"};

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

/// How far the "?" of the lines numbered (from 1) in `marked` go
/// (Question_Marks_Reach) when the screen opens the file: the title is never
/// looked at, and a code that is none of those the screen knows leaves its
/// choice as it was; the stored path is shown, but a save writes the path it
/// saves to; every other value goes into a box or cell that a save writes.
Question_Mark_Reach Eff_Degrees_Question_Marks(const std::vector<std::string>& lines, const std::vector<int>& marked);

}  // namespace core
