#include "core/sensitivity_methods.h"

#include <cmath>
#include <utility>

#include "core/format_mask.h"
#include "core/line_text.h"
#include "core/number_text.h"

namespace core {

namespace {

constexpr std::string_view Partial_Info =
    "X = Average value of the test parameter. \r\n"
    "N = Number of measurements used to compute the average value.";

constexpr Sen_Method_Info Partial_Method = {2, {"X", "N", "", ""}, Partial_Info, true, ""};

// By option index; index 4 has no method and is never handed out.
constexpr std::array<Sen_Method_Info, 13> Methods = {{
    {0, {"", "", "", ""}, "Use a sensitivity coefficient value equal to one.", false, ""},
    {1, {"A", "", "", ""}, "A = Sensitivity Coefficient value.", false, ""},
    {1, {"N", "", "", ""}, "N = # of readings taken on the TEST ITEM (N must be > 1).", true, "B"},
    {1, {"M", "", "", ""}, "M = Enter # of days readings taken on TEST ITEM (M must be > 1).", true, "B"},
    {},
    {2, {"T", "R", "", ""},
     "T = Test Parameter nominal or actual value. \r\nR = Reference Standard nominal or actual value.", true, "A"},
    {4, {"Y1", "Y2", "X1", "X2"},
     "Enter Y values where: Y1 = nominal (starting) value and Y2 = changed (ending) value\r\n"
     "Enter corresponding X values where: X1 = value of X for Y at Y1 and X2 = value of X for Y at Y2",
     true, ""},
    Partial_Method, Partial_Method, Partial_Method, Partial_Method, Partial_Method, Partial_Method,
}};

constexpr std::string_view Entry_Characters = ".0123456789-+Ee";
constexpr std::size_t Sensitivity_Width = 8;  // Text_Sens holds eight characters

Sen_Result Refuse(Sen_Error error, int box) { return {error, {}, box}; }

// A number no double holds would read as infinity, or as 0 and be called zero.
std::optional<Sen_Result> Check_Range(const std::string& text, int box) {
    if (Leading_Number_Beyond_Range(text)) return Refuse(Sen_Error::Value_Out_Of_Range, box);
    return std::nullopt;
}

// The first failing check of one box: empty, beyond a double, or a value the method forbids.
std::optional<Sen_Result> Check_Box(const std::string& text, int box, Sen_Error needed, Sen_Error zero) {
    if (text.empty()) return Refuse(needed, box);
    if (auto r = Check_Range(text, box)) return r;
    if (Leading_Number(text) == 0) return Refuse(zero, box);
    return std::nullopt;
}

// An intermediate value beyond the double range gives no finite coefficient.
std::optional<Sen_Result> Check_Finite(double value, int box) {
    if (!std::isfinite(value)) return Refuse(Sen_Error::No_Finite_Result, box);
    return std::nullopt;
}

// A zero coefficient would take the line out of the budget; the line's own
// computation refuses it too, but only here can the entries be mended. Only
// where the formula is 0 for these entries is a 0 a zero coefficient; any
// other 0, or a coefficient with fewer digits than a double's, is one too
// small to hold, which the line would refuse as out of range.
Sen_Result Finish(double coefficient, int box, bool formula_is_zero = false) {
    if (!std::isfinite(coefficient)) return Refuse(Sen_Error::No_Finite_Result, box);
    if (coefficient == 0 && formula_is_zero) return Refuse(Sen_Error::Coefficient_Zero, box);
    if (Computed_Beyond_Range(coefficient, true)) return Refuse(Sen_Error::Coefficient_Out_Of_Range, box);
    return {Sen_Error::None, Format_Sensitivity(coefficient), 0};
}

Sen_Result Count_Method(const std::array<std::string, 4>& boxes, Sen_Error needed, Sen_Error not_above_one) {
    if (boxes[0].empty()) return Refuse(needed, 1);
    if (auto r = Check_Range(boxes[0], 1)) return *r;
    const double count = Leading_Number(boxes[0]);
    if (count <= 1) return Refuse(not_above_one, 1);
    return Finish(std::sqrt(1 / count), 1);
}

Sen_Result Reference_Standard(const std::array<std::string, 4>& boxes) {
    if (auto r = Check_Box(boxes[0], 1, Sen_Error::Test_Parameter_Needed, Sen_Error::Test_Parameter_Zero)) return *r;
    if (auto r = Check_Box(boxes[1], 2, Sen_Error::Reference_Needed, Sen_Error::Reference_Zero)) return *r;
    const double test = Leading_Number(boxes[0]);
    const double reference = Leading_Number(boxes[1]);
    // The factor that carries the reference's uncertainty to the value under
    // test: a 500 g weight against a 1000 g reference gives 0.5.
    return Finish(test / reference, 1);
}

Sen_Result Experimental(const std::array<std::string, 4>& boxes) {
    if (auto r = Check_Box(boxes[0], 1, Sen_Error::Y1_Needed, Sen_Error::Y1_Zero)) return *r;
    if (auto r = Check_Box(boxes[1], 2, Sen_Error::Y2_Needed, Sen_Error::Y2_Zero)) return *r;
    if (auto r = Check_Box(boxes[2], 3, Sen_Error::X1_Needed, Sen_Error::X1_Zero)) return *r;
    if (auto r = Check_Box(boxes[3], 4, Sen_Error::X2_Needed, Sen_Error::X2_Zero)) return *r;
    std::array<double, 4> v{};
    for (int i = 0; i < 4; ++i) v[i] = Leading_Number(boxes[i]);
    const double change_y = v[1] - v[0];
    const double change_x = v[3] - v[2];
    if (auto r = Check_Finite(change_y, 2)) return *r;
    if (auto r = Check_Finite(change_x, 4)) return *r;
    // Without a change in Y there is no ratio, whether X changed or not (0/0).
    if (change_y == 0) return Refuse(Sen_Error::No_Finite_Result, 2);
    // Equal changes mean a coefficient of exactly 1.
    if (change_y == change_x) return {Sen_Error::None, "1", 0};
    return Finish(change_x / change_y, 2, change_x == 0);
}

// dY/dX at X divided by sqrt(N); every intermediate must stay finite too.
Sen_Result Partial_Derivative(Sen_Method method, const std::array<std::string, 4>& boxes) {
    if (auto r = Check_Box(boxes[0], 1, Sen_Error::Average_Needed, Sen_Error::Average_Zero)) return *r;
    if (auto r = Check_Box(boxes[1], 2, Sen_Error::Count_Needed, Sen_Error::Count_Zero)) return *r;
    const double x = Leading_Number(boxes[0]);
    const double n = Leading_Number(boxes[1]);
    // The square root of a negative average and the logarithm of one <= 0
    // have no real value, whatever N is.
    if (method == Sen_Method::Square_Root && x < 0) return Refuse(Sen_Error::No_Finite_Result, 1);
    if (method == Sen_Method::Natural_Log && x <= 0) return Refuse(Sen_Error::No_Finite_Result, 1);
    if (method == Sen_Method::Ratio && 1 + x == 0) return Refuse(Sen_Error::No_Finite_Result, 1);
    if (n < 0) return Refuse(Sen_Error::No_Finite_Result, 2);

    const double root_n = std::sqrt(n);
    double inner = 1;  // the denominator or numerator built before the division
    switch (method) {
        case Sen_Method::Linear: return Finish(1 / root_n, 1);
        case Sen_Method::Square: inner = 2 * x; break;
        case Sen_Method::Natural_Log: inner = x * root_n; break;
        case Sen_Method::Ratio: inner = (1 + x) * (1 + x) * root_n; break;
        case Sen_Method::Square_Root:
            // x x N may leave the range its square root stays in (1E-200 x 1E-200).
            inner = !Computed_Beyond_Range(x * n, true) ? 2 * std::sqrt(x * n) : 2 * (std::sqrt(x) * root_n);
            break;
        case Sen_Method::Exponential: inner = std::exp(x); break;
        default: return Refuse(Sen_Error::No_Finite_Result, 1);
    }
    if (auto r = Check_Finite(inner, 1)) return *r;
    const bool numerator = method == Sen_Method::Square || method == Sen_Method::Exponential;
    return Finish(numerator ? inner / root_n : 1 / inner, 1);
}

}  // namespace

std::optional<Sen_Method> Sen_Method_From_Index(int option_index) {
    if (option_index < 0 || option_index > 12 || option_index == 4) return std::nullopt;
    return static_cast<Sen_Method>(option_index);
}

const Sen_Method_Info& Sen_Info(Sen_Method method) {
    const auto index = static_cast<std::size_t>(method);
    return Methods[index < Methods.size() ? index : 0];
}

std::string_view Sen_Message(Sen_Error error) {
    switch (error) {
        case Sen_Error::None: return "";
        case Sen_Error::Type_A_Method_For_Type_B:
            return "Can not compute a Type A sensitivity coefficient for a Type B uncertainty.";
        case Sen_Error::Type_A_Days_For_Type_B:
            return "Can not compute Type A sensitivity coefficient for Type B uncertainty.";
        case Sen_Error::Type_B_Method_For_Type_A:
            return "Can not compute Type B sensitivity coefficient for Type A uncertainty.";
        case Sen_Error::Invalid_Entry: return "Valid # Required";
        case Sen_Error::Value_Needed: return "Value needed for Sensitivity Coefficient.";
        case Sen_Error::Readings_Needed:
            return "Value needed for number of measurements (N) made on the test item.";
        case Sen_Error::Readings_Not_Above_One:
            return "Number of measurements (N) made on the test item must be > 1.";
        case Sen_Error::Days_Needed:
            return "Value needed for number of Days (M) measurements were made on the test item.";
        case Sen_Error::Days_Not_Above_One:
            return "Number of Days (M) measurements were made on the test item must be > 1.";
        case Sen_Error::Test_Parameter_Needed: return "Value needed for test parameter.";
        case Sen_Error::Test_Parameter_Zero: return "Test parameter value cannot equal zero.";
        case Sen_Error::Reference_Needed: return "Value needed for Reference Standard.";
        case Sen_Error::Reference_Zero: return "Reference Standard cannot equal zero.";
        case Sen_Error::Y1_Needed: return "Value needed for Y1.";
        case Sen_Error::Y1_Zero: return "Y1 value cannot equal zero.";
        case Sen_Error::Y2_Needed: return "Value needed for Y2.";
        case Sen_Error::Y2_Zero: return "Y2 value cannot equal zero.";
        case Sen_Error::X1_Needed: return "Value needed for X1.";
        case Sen_Error::X1_Zero: return "X1 value cannot equal zero.";
        case Sen_Error::X2_Needed: return "Value needed for X2";
        case Sen_Error::X2_Zero: return "X2 value cannot equal zero.";
        case Sen_Error::Average_Needed: return "Value needed for X (Average Value).";
        case Sen_Error::Average_Zero: return "X (Average Value) cannot equal zero.";
        case Sen_Error::Count_Needed: return "Value for N (# Measurements) needed.";
        case Sen_Error::Count_Zero: return "N (# Measurements) value cannot equal zero.";
        case Sen_Error::Value_Out_Of_Range: return "Value out of range.";
        case Sen_Error::No_Finite_Result: return "No finite Sensitivity Coefficient for these entries.";
        // The main window's own words for the same refusal.
        case Sen_Error::Coefficient_Zero: return "Sensitivity can not equal zero.";
        case Sen_Error::Coefficient_Out_Of_Range:
            return "Computed value out of range - check Sensitivity Coefficient entries.";
    }
    return "";
}

Sen_Error Sen_Type_Check(Sen_Method method, std::string_view uncert_type_code) {
    if (Sen_Info(method).refused_for.empty() || Sen_Info(method).refused_for != uncert_type_code) {
        return Sen_Error::None;
    }
    switch (method) {
        case Sen_Method::Repeatability: return Sen_Error::Type_A_Method_For_Type_B;
        case Sen_Method::Reproducibility: return Sen_Error::Type_A_Days_For_Type_B;
        default: return Sen_Error::Type_B_Method_For_Type_A;
    }
}

std::optional<std::string> Sen_Entry_Check(std::string_view text) {
    std::string trimmed = trim_blanks(text);
    if (trimmed.find_first_not_of(Entry_Characters) != std::string::npos) return std::nullopt;
    return trimmed;
}

namespace {

Sen_Result Compute_Method(Sen_Method method, const std::array<std::string, 4>& boxes) {
    switch (method) {
        case Sen_Method::One: return {Sen_Error::None, "1", 0};
        case Sen_Method::Typed_Value:
            if (boxes[0].empty()) return Refuse(Sen_Error::Value_Needed, 1);
            // Written as typed, but a number beyond the double range is no coefficient.
            if (auto r = Check_Range(boxes[0], 1)) return *r;
            return {Sen_Error::None, boxes[0], 0};
        case Sen_Method::Repeatability:
            return Count_Method(boxes, Sen_Error::Readings_Needed, Sen_Error::Readings_Not_Above_One);
        case Sen_Method::Reproducibility:
            return Count_Method(boxes, Sen_Error::Days_Needed, Sen_Error::Days_Not_Above_One);
        case Sen_Method::Reference_Standard: return Reference_Standard(boxes);
        case Sen_Method::Experimental: return Experimental(boxes);
        case Sen_Method::Linear:
        case Sen_Method::Square:
        case Sen_Method::Natural_Log:
        case Sen_Method::Ratio:
        case Sen_Method::Square_Root:
        case Sen_Method::Exponential: return Partial_Derivative(method, boxes);
    }
    return Refuse(Sen_Error::No_Finite_Result, 1);
}

}  // namespace

Sen_Result Sen_Compute(Sen_Method method, const std::array<std::string, 4>& boxes) {
    Sen_Result result = Compute_Method(method, boxes);
    // No single box is to blame when the formula has no usable value; the user starts again at the first.
    if (result.error == Sen_Error::No_Finite_Result || result.error == Sen_Error::Coefficient_Zero ||
        result.error == Sen_Error::Coefficient_Out_Of_Range)
        result.focus_box = 1;
    return result;
}

std::string Format_Sensitivity(double value) {
    std::string text = Format_Sen_Trash(value);
    // The entry line's box keeps eight characters; a cut "-3.33E-01" would read
    // ten times too large, so a longer text gives up its exponent's leading
    // zero first, then decimals.
    constexpr std::pair<int, int> Shorter[] = {{2, 1}, {1, 1}, {0, 1}};  // decimals, exponent digits
    for (const auto& [decimals, exponent_digits] : Shorter) {
        if (text.size() <= Sensitivity_Width) break;
        text = Format_Scientific(value, decimals, exponent_digits);
    }
    return text;
}

}  // namespace core
