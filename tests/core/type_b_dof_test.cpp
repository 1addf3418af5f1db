/*
 * Checks the Type B distribution helpers. Type_B_Compute takes a distribution, a
 * relative-uncertainty percent given as text and an include flag. It returns a distribution code,
 * a divisor and a degrees-of-freedom text, or an error with all three left empty. The degrees text
 * is checked against 5000 / percent², shown to at most two decimals or as ">100". The option
 * lookup, the captions and the 1-to-100 percent list are checked for their order and default.
 */
#include "core/type_b_dof.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

namespace {

using core::Type_B_Dist;

// One expected output of Type_B_Compute. With include set, the code is the distribution letter,
// "@" and the percent, as in "N@33". Without it, the code is a fixed short name such as "Rec" or
// "Norm".
struct Compute_Row {
    Type_B_Dist dist;
    std::string_view percent;
    bool include;
    std::string_view dist_code;
    std::string_view divisor;
    std::string_view degrees;
};

// Degrees follow 5000 / percent²: 33 gives 4.591, shown as "4.59"; 25 gives exactly 8, shown as
// "8." with its point; 100 gives 0.5, shown as ".5" with no leading zero; 7 gives about 102, past
// 100, so ">100".
constexpr Compute_Row Compute_Rows[] = {
    {Type_B_Dist::Normal_1_Sigma, "33", true, "N@33", "1", "4.59"},
    {Type_B_Dist::Normal_2_Sigma, "25", true, "N@25", "2", "8."},
    {Type_B_Dist::Normal_3_Sigma, "7", true, "N@7", "3", ">100"},
    {Type_B_Dist::Rectangular, "10", false, "Rec", "1.732", "50."},
    {Type_B_Dist::Rectangular, "10", true, "R@10", "1.732", "50."},
    {Type_B_Dist::Triangular, "100", true, "T@100", "2.4495", ".5"},
    {Type_B_Dist::Triangular, "50", false, "Tri", "2.4495", "2."},
    {Type_B_Dist::U_Shape, "20", true, "U@20", "1.414", "12.5"},
    {Type_B_Dist::U_Shape, "1", false, "U", "1.414", ">100"},
    {Type_B_Dist::Normal_1_Sigma, "8", false, "Norm", "1", "78.13"},  // 78.125 rounds away from zero
};

TEST(TypeBCompute, WritesCodeDivisorAndDegrees) {
    for (const auto& row : Compute_Rows) {
        const core::Type_B_Result result = core::Type_B_Compute(row.dist, row.percent, row.include);
        EXPECT_EQ(result.error, core::Type_B_Error::None);
        EXPECT_EQ(result.dist, row.dist_code);
        EXPECT_EQ(result.divisor, row.divisor) << row.dist_code;
        EXPECT_EQ(result.degrees, row.degrees) << row.dist_code;
    }
}

TEST(TypeBCompute, AnEmptyChoiceIsRefusedAndWritesNothing) {
    // An empty percent text is refused with an error and a fixed message, and the code, divisor
    // and degrees all stay empty rather than half-filled.
    const core::Type_B_Result result = core::Type_B_Compute(Type_B_Dist::U_Shape, "", true);
    EXPECT_EQ(result.error, core::Type_B_Error::Rel_Uncert_Required);
    EXPECT_EQ(core::Type_B_Message(result.error), "Entry for Relative Uncert. % required.");
    EXPECT_EQ(result.dist, "");
    EXPECT_EQ(result.divisor, "");
    EXPECT_EQ(result.degrees, "");
}

// Every list item against the Guide's estimate 1/2 (RU/100)^-2 worked out here.
TEST(TypeBDegreesText, EveryItemOfTheListShowsItsDegreesToTwoDecimals) {
    for (int percent = 1; percent <= 100; ++percent) {
        // 8 gives 78.125 here, and the text must hold that to within 0.005.
        const double nu = 5000.0 / (percent * percent);
        const std::string text = core::Type_B_Degrees_Text(percent);
        if (nu > 100) {
            EXPECT_EQ(text, ">100") << percent;
            continue;
        }
        char* end = nullptr;
        const double shown = std::strtod(text.c_str(), &end);
        // strtod must consume the whole text, so nothing may follow the number.
        EXPECT_EQ(*end, '\0') << percent << " " << text;
        EXPECT_LE(std::fabs(shown - nu), 0.005 + 1e-12) << percent << " " << text;
        EXPECT_NE(text.find('.'), std::string::npos) << percent << " " << text;
        EXPECT_LE(text.size() - text.find('.') - 1, 2u) << percent << " " << text;
    }
}

TEST(TypeBDegreesText, ZeroAndTinyPercentsHaveMoreThanHundred) {
    // The percent is squared before dividing, so -7 behaves as 7 (about 102); a zero percent gives
    // infinite degrees, and the text still reads ">100".
    for (const double percent : {0.0, -0.0, 1e-200, 7.0, -7.0}) EXPECT_EQ(core::Type_B_Degrees_Text(percent), ">100") << percent;
    EXPECT_TRUE(std::isinf(core::Type_B_Degrees(0)));
    // 7.08² is 50.1264, and 5000 / 50.1264 is 99.748, just under 100, so the value is shown
    // rounded rather than as ">100".
    EXPECT_EQ(core::Type_B_Degrees_Text(7.08), "99.75");
}

TEST(TypeBOptions, CaptionsInOptionOrder) {
    const std::string_view captions[] = {"Normal 1 Sigma", "Normal 2 Sigma", "Normal 3 Sigma",
                                         "Rectangular (Uniform)", "Triangular", "U Shape"};
    // The index runs one past each end, so -1 and Type_B_Dist_Count must both give no
    // distribution.
    for (int index = -1; index <= core::Type_B_Dist_Count; ++index) {
        const auto dist = core::Type_B_Dist_From_Index(index);
        ASSERT_EQ(dist.has_value(), index >= 0 && index < core::Type_B_Dist_Count) << index;
        if (dist) {
            EXPECT_EQ(core::Type_B_Option_For(*dist).caption, captions[index]);
        }
    }
}

TEST(RelUncertItems, OneToHundredWithThirtyThreeChosen) {
    const std::vector<std::string> items = core::Rel_Uncert_Items();
    ASSERT_EQ(items.size(), 100u);
    for (std::size_t i = 0; i < items.size(); ++i) EXPECT_EQ(items[i], std::to_string(i + 1));
    // Item i holds i + 1, so "33" at the default index puts that index at 32.
    EXPECT_EQ(items.at(core::Rel_Uncert_Default_Index), "33");
}

}  // namespace
