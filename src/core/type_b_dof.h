#pragma once
// Type B degrees of freedom from how well the uncertainty value itself is
// known: nu = 1/2 x (RU / 100)^-2, with the distribution code and divisor that
// the Type B screen writes into the entry line.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace core {

// The six distributions of the Type B screen, by their option index.
enum class Type_B_Dist {
    Normal_1_Sigma = 0,
    Normal_2_Sigma = 1,
    Normal_3_Sigma = 2,
    Rectangular = 3,
    Triangular = 4,
    U_Shape = 5,
};

struct Type_B_Option {
    std::string_view caption;  // the option button's caption
    std::string_view prefix;   // code with the relative uncertainty appended ("N@")
    std::string_view code;     // code without it ("Norm")
    double divisor = 0;        // written as its Number_Text
};

inline constexpr int Type_B_Dist_Count = 6;
inline constexpr int Rel_Uncert_Item_Count = 100;
inline constexpr int Rel_Uncert_Default_Index = 32;  // item "33"

// The option of an option index 0..5; nullopt for any other index.
std::optional<Type_B_Dist> Type_B_Dist_From_Index(int option_index);

// Caption, codes and divisor of a distribution.
const Type_B_Option& Type_B_Option_For(Type_B_Dist dist);

// The relative-uncertainty list items "1" .. "100".
std::vector<std::string> Rel_Uncert_Items();

// nu for a relative uncertainty in percent; infinite for 0 %.
double Type_B_Degrees(double rel_uncert_percent);

// The Deg text: ">100" above 100 (and for 0 %), else nu under the mask "##.##".
std::string Type_B_Degrees_Text(double rel_uncert_percent);

// The distribution code: prefix + the item's text ("N@33") or the plain code.
std::string Type_B_Dist_Code(Type_B_Dist dist, std::string_view rel_uncert_text, bool include_rel_uncert);

enum class Type_B_Error { None, Rel_Uncert_Required };

// The message a refusal shows ("" for None).
std::string_view Type_B_Message(Type_B_Error error);

// The three entry-line texts of one Compute, or why it is refused.
struct Type_B_Result {
    Type_B_Error error = Type_B_Error::None;
    std::string dist;     // for Text_Dist
    std::string divisor;  // for Text_Div
    std::string degrees;  // for Text_Deg
};

// What Compute writes for the chosen distribution and list text; refuses an empty choice.
Type_B_Result Type_B_Compute(Type_B_Dist dist, std::string_view rel_uncert_text, bool include_rel_uncert);

}  // namespace core
