/*
 * Maps the Type B screen's option index and relative-uncertainty text to the distribution code,
 * divisor and degrees-of-freedom texts of its entry line. Options is indexed by the Type_B_Dist
 * value, so its order must follow the enum; Type_B_Compute joins Type_B_Dist_Code, the option's
 * divisor and Type_B_Degrees_Text, taking the percent as the leading number of the list text.
 */
#include "core/type_b_dof.h"

#include <cmath>
#include <limits>

#include "core/coverage_tables.h"
#include "core/format_mask.h"
#include "core/number_text.h"

namespace core {

namespace {

// The three decimals are the ones the distribution screen uses as well.
constexpr std::array<Type_B_Option, Type_B_Dist_Count> Options = {{
    {"Normal 1 Sigma", "N@", "Norm", 1},
    {"Normal 2 Sigma", "N@", "Norm", 2},
    {"Normal 3 Sigma", "N@", "Norm", 3},
    {"Rectangular (Uniform)", "R@", "Rec", Rectangular_Divisor},
    {"Triangular", "T@", "Tri", Triangular_Divisor},
    {"U Shape", "U@", "U", U_Shape_Divisor},
}};

constexpr double Many_Degrees = 100;  // above this the screen writes ">100"

}  // namespace

std::optional<Type_B_Dist> Type_B_Dist_From_Index(int option_index) {
    // Checked before the cast, so no Type_B_Dist outside the six options is made from an index.
    if (option_index < 0 || option_index >= Type_B_Dist_Count) return std::nullopt;
    return static_cast<Type_B_Dist>(option_index);
}

const Type_B_Option& Type_B_Option_For(Type_B_Dist dist) {
    const auto index = static_cast<std::size_t>(dist);
    // A value outside the table falls back to the first option.
    return Options[index < Options.size() ? index : 0];
}

std::vector<std::string> Rel_Uncert_Items() {
    std::vector<std::string> items;
    items.reserve(Rel_Uncert_Item_Count);
    for (int percent = 1; percent <= Rel_Uncert_Item_Count; ++percent) items.push_back(std::to_string(percent));
    return items;
}

double Type_B_Degrees(double rel_uncert_percent) {
    // 33 % gives 0.5 / 0.1089 = 4.59; 10 % gives 50; 7 % gives about 102.04, which is then written
    // ">100".
    const double fraction = 0.01 * rel_uncert_percent;
    if (fraction == 0) return std::numeric_limits<double>::infinity();
    return 0.5 * std::pow(fraction, -2.0);
}

std::string Type_B_Degrees_Text(double rel_uncert_percent) {
    const double nu = Type_B_Degrees(rel_uncert_percent);
    // A value known exactly (0 %) or beyond the double range has more than 100
    // degrees of freedom; the mask is never asked to write an infinity.
    if (!std::isfinite(nu)) return ">100";
    std::string text = Format_Decimal(nu, 2);
    // The decision is taken on the shown text, so 100.004 stays "100.".
    if (Leading_Number(text) > Many_Degrees) return ">100";
    return text;
}

std::string Type_B_Dist_Code(Type_B_Dist dist, std::string_view rel_uncert_text, bool include_rel_uncert) {
    const Type_B_Option& option = Type_B_Option_For(dist);
    if (!include_rel_uncert) return std::string(option.code);
    // The list text is appended as given: "R@" with "33" gives "R@33".
    return std::string(option.prefix) + std::string(rel_uncert_text);
}

std::string_view Type_B_Message(Type_B_Error error) {
    switch (error) {
        case Type_B_Error::None: return "";
        case Type_B_Error::Rel_Uncert_Required: return "Entry for Relative Uncert. % required.";
    }
    return "";
}

Type_B_Result Type_B_Compute(Type_B_Dist dist, std::string_view rel_uncert_text, bool include_rel_uncert) {
    Type_B_Result result;
    // Only an empty text is refused; the other result texts then stay empty.
    if (rel_uncert_text.empty()) {
        result.error = Type_B_Error::Rel_Uncert_Required;
        return result;
    }
    result.dist = Type_B_Dist_Code(dist, rel_uncert_text, include_rel_uncert);
    result.divisor = Number_Text(Type_B_Option_For(dist).divisor);
    result.degrees = Type_B_Degrees_Text(Leading_Number(rel_uncert_text));
    return result;
}

}  // namespace core
