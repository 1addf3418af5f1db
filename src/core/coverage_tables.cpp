/*
 * Holds the coverage-factor tables of the distribution screen and maps the screen's option and
 * list indexes to a divisor and its text. Lists_For supplies the items and default selections of
 * the two lists, and Dist_Divisor looks up the value at the chosen indexes. The indexes passed to
 * Dist_Divisor must therefore be positions in the lists that Lists_For gave for the same choice.
 * The three fixed divisors ignore both indexes.
 */
#include "core/coverage_tables.h"

#include <charconv>

namespace core {

// For i below 50, index i stands for i + 1 degrees of freedom. From index 50 the list steps by
// five, from "55" up to "100" at index 59, so DF 60 is index 51.
const std::array<std::string_view, DF_Count> DF_List = {
    "1",  "2",  "3",  "4",  "5",  "6",  "7",  "8",  "9",  "10",
    "11", "12", "13", "14", "15", "16", "17", "18", "19", "20",
    "21", "22", "23", "24", "25", "26", "27", "28", "29", "30",
    "31", "32", "33", "34", "35", "36", "37", "38", "39", "40",
    "41", "42", "43", "44", "45", "46", "47", "48", "49", "50",
    "55", "60", "65", "70", "75", "80", "85", "90", "95", "100",
    ">100"};

// Gives the order of T_Table's outer index.
const std::array<std::string_view, T_Level_Count> T_Levels = {
    "50", "68.27", "75", "90", "95", "95.45", "99", "99.73"};

// Parallel to Z_Table: Z_Levels[i] names the level of Z_Table[i].
const std::array<std::string_view, Z_Level_Count> Z_Levels = {
    "50", "55", "60", "65", "68.27", "70", "75", "80", "85", "90", "91", "92",
    "93", "94", "95", "95.45", "96", "97", "98", "99", "99.73", "99.9", "99.99", "99.999"};

// Each entry is the quantile of order (1 + L/100)/2, correctly rounded to four
// significant digits, so that small degrees of freedom agree with the published
// tables of the method; rows of ten: 1-10, ..., 41-50, 55-100, then ">100".
const std::array<std::array<double, DF_Count>, T_Level_Count> T_Table = {{
    // 50 %
    {1, 0.8165, 0.7649, 0.7407, 0.7267, 0.7176, 0.7111, 0.7064, 0.7027, 0.6998,
     0.6974, 0.6955, 0.6938, 0.6924, 0.6912, 0.6901, 0.6892, 0.6884, 0.6876, 0.687,
     0.6864, 0.6858, 0.6853, 0.6848, 0.6844, 0.684, 0.6837, 0.6834, 0.683, 0.6828,
     0.6825, 0.6822, 0.682, 0.6818, 0.6816, 0.6814, 0.6812, 0.681, 0.6808, 0.6807,
     0.6805, 0.6804, 0.6802, 0.6801, 0.68, 0.6799, 0.6797, 0.6796, 0.6795, 0.6794,
     0.679, 0.6786, 0.6783, 0.678, 0.6778, 0.6776, 0.6774, 0.6772, 0.6771, 0.677,
     0.6745},
    // 68.27 %
    {1.837, 1.321, 1.197, 1.142, 1.111, 1.091, 1.077, 1.067, 1.059, 1.053,
     1.048, 1.043, 1.04, 1.037, 1.034, 1.032, 1.03, 1.029, 1.027, 1.026,
     1.024, 1.023, 1.022, 1.021, 1.02, 1.02, 1.019, 1.018, 1.018, 1.017,
     1.016, 1.016, 1.015, 1.015, 1.015, 1.014, 1.014, 1.013, 1.013, 1.013,
     1.012, 1.012, 1.012, 1.012, 1.011, 1.011, 1.011, 1.011, 1.01, 1.01,
     1.009, 1.008, 1.008, 1.007, 1.007, 1.006, 1.006, 1.006, 1.005, 1.005,
     1},
    // 75 %
    {2.414, 1.604, 1.423, 1.344, 1.301, 1.273, 1.254, 1.24, 1.23, 1.221,
     1.214, 1.209, 1.204, 1.2, 1.197, 1.194, 1.191, 1.189, 1.187, 1.185,
     1.183, 1.182, 1.18, 1.179, 1.178, 1.177, 1.176, 1.175, 1.174, 1.173,
     1.172, 1.172, 1.171, 1.17, 1.17, 1.169, 1.169, 1.168, 1.168, 1.167,
     1.167, 1.166, 1.166, 1.166, 1.165, 1.165, 1.165, 1.164, 1.164, 1.164,
     1.163, 1.162, 1.161, 1.16, 1.159, 1.159, 1.158, 1.158, 1.157, 1.157,
     1.15},
    // 90 %
    {6.314, 2.92, 2.353, 2.132, 2.015, 1.943, 1.895, 1.86, 1.833, 1.812,
     1.796, 1.782, 1.771, 1.761, 1.753, 1.746, 1.74, 1.734, 1.729, 1.725,
     1.721, 1.717, 1.714, 1.711, 1.708, 1.706, 1.703, 1.701, 1.699, 1.697,
     1.696, 1.694, 1.692, 1.691, 1.69, 1.688, 1.687, 1.686, 1.685, 1.684,
     1.683, 1.682, 1.681, 1.68, 1.679, 1.679, 1.678, 1.677, 1.677, 1.676,
     1.673, 1.671, 1.669, 1.667, 1.665, 1.664, 1.663, 1.662, 1.661, 1.66,
     1.645},
    // 95 %
    {12.71, 4.303, 3.182, 2.776, 2.571, 2.447, 2.365, 2.306, 2.262, 2.228,
     2.201, 2.179, 2.16, 2.145, 2.131, 2.12, 2.11, 2.101, 2.093, 2.086,
     2.08, 2.074, 2.069, 2.064, 2.06, 2.056, 2.052, 2.048, 2.045, 2.042,
     2.04, 2.037, 2.035, 2.032, 2.03, 2.028, 2.026, 2.024, 2.023, 2.021,
     2.02, 2.018, 2.017, 2.015, 2.014, 2.013, 2.012, 2.011, 2.01, 2.009,
     2.004, 2, 1.997, 1.994, 1.992, 1.99, 1.988, 1.987, 1.985, 1.984,
     1.96},
    // 95.45 %
    {13.97, 4.527, 3.307, 2.869, 2.649, 2.517, 2.429, 2.366, 2.32, 2.284,
     2.255, 2.231, 2.212, 2.195, 2.181, 2.169, 2.158, 2.149, 2.14, 2.133,
     2.126, 2.12, 2.115, 2.11, 2.105, 2.101, 2.097, 2.093, 2.09, 2.087,
     2.084, 2.081, 2.079, 2.076, 2.074, 2.072, 2.07, 2.068, 2.066, 2.064,
     2.063, 2.061, 2.06, 2.058, 2.057, 2.056, 2.055, 2.053, 2.052, 2.051,
     2.046, 2.043, 2.039, 2.036, 2.034, 2.032, 2.03, 2.028, 2.027, 2.025,
     2},
    // 99 %
    {63.66, 9.925, 5.841, 4.604, 4.032, 3.707, 3.499, 3.355, 3.25, 3.169,
     3.106, 3.055, 3.012, 2.977, 2.947, 2.921, 2.898, 2.878, 2.861, 2.845,
     2.831, 2.819, 2.807, 2.797, 2.787, 2.779, 2.771, 2.763, 2.756, 2.75,
     2.744, 2.738, 2.733, 2.728, 2.724, 2.719, 2.715, 2.712, 2.708, 2.704,
     2.701, 2.698, 2.695, 2.692, 2.69, 2.687, 2.685, 2.682, 2.68, 2.678,
     2.668, 2.66, 2.654, 2.648, 2.643, 2.639, 2.635, 2.632, 2.629, 2.626,
     2.576},
    // 99.73 %
    {235.8, 19.21, 9.219, 6.62, 5.507, 4.904, 4.53, 4.277, 4.094, 3.957,
     3.85, 3.764, 3.694, 3.636, 3.586, 3.544, 3.507, 3.475, 3.447, 3.422,
     3.4, 3.38, 3.361, 3.345, 3.33, 3.316, 3.303, 3.291, 3.28, 3.27,
     3.261, 3.252, 3.244, 3.236, 3.229, 3.222, 3.216, 3.21, 3.204, 3.199,
     3.194, 3.189, 3.184, 3.18, 3.175, 3.171, 3.168, 3.164, 3.16, 3.157,
     3.142, 3.13, 3.12, 3.111, 3.103, 3.096, 3.091, 3.085, 3.081, 3.077,
     3},
}};

// Each level that T_Levels shares with this list has the same value here as in the ">100" column
// of T_Table, for example 1.96 at 95 % and 3 at 99.73 %.
const std::array<double, Z_Level_Count> Z_Table = {
    0.6745, 0.7554, 0.8416, 0.9346, 1,     1.036, 1.15,  1.282,
    1.44,   1.645,  1.695,  1.751,  1.812, 1.881, 1.96,  2,
    2.054,  2.17,   2.326,  2.576,  3,     3.291, 3.891, 4.417};

namespace {

// Student-t and normal lists open on ">100" and "95.45".
constexpr int Default_Deg_Index = DF_Count - 1;
// T_Levels[5] and Z_Levels[15] are both "95.45", so these indexes must change if a level is
// inserted before that one.
constexpr int Default_T_Level_Index = 5;
constexpr int Default_Z_Level_Index = 15;

// Copies views of the static arrays into owned strings for the screen's lists.
template <typename Items>
std::vector<std::string> To_Strings(const Items& items) {
    return std::vector<std::string>(items.begin(), items.end());
}

bool In_Range(int index, int count) { return index >= 0 && index < count; }

}  // namespace

std::optional<Dist_Choice> Dist_Choice_From_Index(int option_index) {
    // 5 is the number of Dist_Choice options, and the cast relies on their values running from 0
    // to 4 without gaps.
    if (!In_Range(option_index, 5)) return std::nullopt;
    return static_cast<Dist_Choice>(option_index);
}

Dist_Lists Lists_For(Dist_Choice choice) {
    switch (choice) {
        case Dist_Choice::Students_T:
            return {To_Strings(DF_List), Default_Deg_Index, To_Strings(T_Levels), Default_T_Level_Index};
        case Dist_Choice::Normal:
            // The normal distribution offers only the ">100" degrees item.
            return {{">100"}, 0, To_Strings(Z_Levels), Default_Z_Level_Index};
        case Dist_Choice::Rectangular:
        case Dist_Choice::Triangular:
        case Dist_Choice::U_Shape:
            break;
    }
    // Reached by the fixed divisors and by any value outside the enum: each list then holds one
    // placeholder item, and both are selected.
    return {{">100"}, 0, {"N/A"}, 0};
}

std::string_view Dist_Code(Dist_Choice choice) {
    switch (choice) {
        case Dist_Choice::Students_T: return "t";
        case Dist_Choice::Normal: return "Norm";
        case Dist_Choice::Rectangular: return "Rec";
        case Dist_Choice::Triangular: return "Tri";
        case Dist_Choice::U_Shape: return "U";
    }
    return "";
}

std::optional<double> Dist_Divisor(Dist_Choice choice, int conf_index, int deg_index) {
    switch (choice) {
        case Dist_Choice::Rectangular: return Rectangular_Divisor;
        case Dist_Choice::Triangular: return Triangular_Divisor;
        case Dist_Choice::U_Shape: return U_Shape_Divisor;
        case Dist_Choice::Students_T:
            // Example: conf_index 4 ("95") with deg_index 9 (DF 10) gives T_Table[4][9] = 2.228.
            if (!In_Range(conf_index, T_Level_Count) || !In_Range(deg_index, DF_Count)) return std::nullopt;
            return T_Table[conf_index][deg_index];
        case Dist_Choice::Normal:
            // The normal table does not read deg_index.
            if (!In_Range(conf_index, Z_Level_Count)) return std::nullopt;
            return Z_Table[conf_index];
    }
    return std::nullopt;
}

std::optional<std::string> Dist_Divisor_Text(Dist_Choice choice, int conf_index, int deg_index) {
    const auto value = Dist_Divisor(choice, conf_index, deg_index);
    if (!value) return std::nullopt;
    // For example, Triangular gives "2.4495", and Students_T at 50 % with DF 1 gives "1".
    return Shortest_Decimal_Text(*value);
}

std::string Shortest_Decimal_Text(double value) {
    // Fixed notation without a precision gives the fewest digits that read back
    // as the same double, which is the decimal the table was written with.
    char buffer[400];
    // At the extremes, near 1e308 or 5e-324, the fixed form of a double runs to a few hundred
    // characters, which still fits in the 400-byte buffer.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    // An empty string is returned when the conversion fails.
    if (result.ec != std::errc{}) return {};
    return std::string(buffer, result.ptr);
}

}  // namespace core
