#pragma once
// Divisors and coverage factors of the distribution screen: the fixed
// divisors, the Student-t table and the normal table, indexed by the list
// indexes of the screen's two drop-down lists.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace core {

// The distribution options of the screen, by their option index.
enum class Dist_Choice { Students_T = 0, Normal = 1, Rectangular = 2, Triangular = 3, U_Shape = 4 };

inline constexpr int DF_Count = 61;       // "1" .. "50", "55" .. "100", ">100"
inline constexpr int T_Level_Count = 8;   // confidence levels of "Students T"
inline constexpr int Z_Level_Count = 24;  // confidence levels of "Normal (DF > 100)"

// The decimals the method prints for these distributions, not computed roots.
inline constexpr double Rectangular_Divisor = 1.732;
inline constexpr double Triangular_Divisor = 2.4495;
inline constexpr double U_Shape_Divisor = 1.414;

// Items of the degrees-of-freedom list; the last stands for more than 100.
extern const std::array<std::string_view, DF_Count> DF_List;
// Items of the confidence-level list with "Students T" (also T_Table's columns).
extern const std::array<std::string_view, T_Level_Count> T_Levels;
// Items of the confidence-level list with "Normal (DF > 100)".
extern const std::array<std::string_view, Z_Level_Count> Z_Levels;

// T_Table[level index][degrees-of-freedom list index]: two-sided Student-t
// coverage factor, four significant digits; the ">100" entry is the normal one.
extern const std::array<std::array<double, DF_Count>, T_Level_Count> T_Table;
// Z_Table[level index]: two-sided normal coverage factor, four significant digits.
extern const std::array<double, Z_Level_Count> Z_Table;

// Items and default selections of both lists for one distribution choice.
struct Dist_Lists {
    std::vector<std::string> deg_items;
    int deg_index = 0;
    std::vector<std::string> conf_items;
    int conf_index = 0;
};

// The option of an option index 0..4; nullopt for any other index.
std::optional<Dist_Choice> Dist_Choice_From_Index(int option_index);

// The lists the screen shows after the choice of a distribution.
Dist_Lists Lists_For(Dist_Choice choice);

// The distribution code the divisor screen writes: "t", "Norm", "Rec", "Tri", "U".
std::string_view Dist_Code(Dist_Choice choice);

// The divisor or coverage factor of a choice by the lists' indexes (read only
// where the choice uses them); nullopt when a used index lies outside its list.
std::optional<double> Dist_Divisor(Dist_Choice choice, int conf_index, int deg_index);

// The same value as "Compute Dist. Divisor" shows it ("2", "1.2", "0.677").
std::optional<std::string> Dist_Divisor_Text(Dist_Choice choice, int conf_index, int deg_index);

// Shortest decimal text of a value: no exponent, no trailing zeros or point.
std::string Shortest_Decimal_Text(double value);

}  // namespace core
