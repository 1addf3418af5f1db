/*
 * Tests the sensitivity-coefficient calculator. Sen_Compute takes a method and the texts of four
 * boxes and returns either the coefficient text or an error with the 1-based box to focus;
 * Sen_Message turns an error into the screen's words, empty for none. Tables of worked entries and
 * of refusals drive the main tests, and numerical derivatives check the model-based methods. The
 * rest covers Sen_Type_Check, the index-to-method mapping, each method's captions and info text,
 * the entry filter and the eight-character number format.
 */
#include "core/sensitivity_methods.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>

namespace {

using core::Sen_Error;
using core::Sen_Method;
using Boxes = std::array<std::string, 4>;

// One worked entry: the method, the four box texts in screen order, and the exact text Sen_Compute
// must return for them.
struct Written_Row {
    Sen_Method method;
    Boxes boxes;
    std::string_view text;
};

// The coefficients the screen writes for the worked entries of the method.
const Written_Row Written_Rows[] = {
    {Sen_Method::One, {"abc", "7", "", ""}, "1"},
    {Sen_Method::Typed_Value, {"2.5e-3", "", "", ""}, "2.5e-3"},
    {Sen_Method::Repeatability, {"4", "", "", ""}, "0.5"},
    {Sen_Method::Repeatability, {"10", "", "", ""}, "3.16E-01"},
    {Sen_Method::Reproducibility, {"4", "", "", ""}, "0.5"},
    // The test parameter over the reference: a 500 g weight against 1000 g.
    {Sen_Method::Reference_Standard, {"500", "1000", "", ""}, "0.5"},
    {Sen_Method::Reference_Standard, {"1", "3", "", ""}, "3.33E-01"},
    {Sen_Method::Reference_Standard, {"-1", "3", "", ""}, "-3.33E-1"},
    {Sen_Method::Reference_Standard, {"3", "1", "", ""}, "3"},
    {Sen_Method::Experimental, {"1", "3", "2", "3"}, "0.5"},
    {Sen_Method::Experimental, {"2", "4", "1", "3"}, "1"},
    {Sen_Method::Linear, {"1", "9", "", ""}, "3.33E-01"},
    {Sen_Method::Square, {"5", "2", "", ""}, "7.07E00"},
    {Sen_Method::Natural_Log, {"2", "4", "", ""}, "0.25"},
    {Sen_Method::Ratio, {"1", "4", "", ""}, "0.125"},
    {Sen_Method::Square_Root, {"4", "4", "", ""}, "0.125"},
    {Sen_Method::Exponential, {"1", "4", "", ""}, "1.36E00"},
    // Far below 1 but not zero: still a coefficient, while a double holds all its digits.
    {Sen_Method::Exponential, {"-700", "1", "", ""}, "9.9E-305"},
    // x x N below the double range, its square root inside it.
    {Sen_Method::Square_Root, {"1e-300", "1e-300", "", ""}, "5E+299"},
    {Sen_Method::Square_Root, {"1e300", "1e300", "", ""}, "5E-301"},
    // Only the method's own boxes are read.
    {Sen_Method::Reference_Standard, {"1", "2", "junk", "0"}, "0.5"},
};

TEST(SenCompute, WritesTheCoefficientText) {
    for (const auto& row : Written_Rows) {
        // Square_Root at 1e-300, 1e-300 must give 5E+299 even though X x N, 1e-600, lies below the
        // double range, so the result cannot come from that product as a plain double.
        const core::Sen_Result result = core::Sen_Compute(row.method, row.boxes);
        EXPECT_EQ(result.error, Sen_Error::None) << static_cast<int>(row.method) << " " << row.boxes[0];
        EXPECT_EQ(result.text, row.text) << static_cast<int>(row.method) << " " << row.boxes[0];
    }
}

// One refusal: the words Sen_Message must give for the error, and the 1-based box the screen is to
// focus.
struct Refusal_Row {
    Sen_Method method;
    Boxes boxes;
    std::string_view message;
    int focus;
};

// Boxes are checked from the first, so the first failing box sets message and focus: Experimental
// with Y1 = 1 and Y2 empty refuses on box 2 though X1 and X2 are fine. Results that are not
// finite, exactly zero, or below full double precision are refused with focus on box 1.
// Reference_Standard 1e300 over 1e-300 overflows and is not finite, while 1e-300 over 1e300 is not
// zero yet lies below the smallest full double, so it is out of range rather than zero.
const Refusal_Row Refusal_Rows[] = {
    {Sen_Method::Typed_Value, {"", "", "", ""}, "Value needed for Sensitivity Coefficient.", 1},
    {Sen_Method::Repeatability, {"", "", "", ""}, "Value needed for number of measurements (N) made on the test item.", 1},
    {Sen_Method::Repeatability, {"1", "", "", ""}, "Number of measurements (N) made on the test item must be > 1.", 1},
    {Sen_Method::Repeatability, {"0.5", "", "", ""}, "Number of measurements (N) made on the test item must be > 1.", 1},
    {Sen_Method::Reproducibility, {"", "", "", ""},
     "Value needed for number of Days (M) measurements were made on the test item.", 1},
    {Sen_Method::Reproducibility, {"-3", "", "", ""},
     "Number of Days (M) measurements were made on the test item must be > 1.", 1},
    {Sen_Method::Reference_Standard, {"", "", "", ""}, "Value needed for test parameter.", 1},
    {Sen_Method::Reference_Standard, {"0", "", "", ""}, "Test parameter value cannot equal zero.", 1},
    {Sen_Method::Reference_Standard, {"3", "", "", ""}, "Value needed for Reference Standard.", 2},
    {Sen_Method::Reference_Standard, {"3", "0.0", "", ""}, "Reference Standard cannot equal zero.", 2},
    {Sen_Method::Experimental, {"", "", "", ""}, "Value needed for Y1.", 1},
    {Sen_Method::Experimental, {"0", "1", "1", "1"}, "Y1 value cannot equal zero.", 1},
    {Sen_Method::Experimental, {"1", "", "1", "1"}, "Value needed for Y2.", 2},
    {Sen_Method::Experimental, {"1", "0", "1", "1"}, "Y2 value cannot equal zero.", 2},
    {Sen_Method::Experimental, {"1", "2", "", "1"}, "Value needed for X1.", 3},
    {Sen_Method::Experimental, {"1", "2", "0", "1"}, "X1 value cannot equal zero.", 3},
    {Sen_Method::Experimental, {"1", "2", "1", ""}, "Value needed for X2", 4},
    {Sen_Method::Experimental, {"1", "2", "1", "0"}, "X2 value cannot equal zero.", 4},
    {Sen_Method::Natural_Log, {"", "", "", ""}, "Value needed for X (Average Value).", 1},
    {Sen_Method::Linear, {"0", "4", "", ""}, "X (Average Value) cannot equal zero.", 1},
    {Sen_Method::Square, {"2", "", "", ""}, "Value for N (# Measurements) needed.", 2},
    {Sen_Method::Exponential, {"2", "0", "", ""}, "N (# Measurements) value cannot equal zero.", 2},
    // A number typed beyond the double range, too large or too small to be
    // anything but 0, is refused in its own box before its zero check.
    {Sen_Method::Typed_Value, {"9E999", "", "", ""}, "Value out of range.", 1},
    {Sen_Method::Typed_Value, {"1e-400", "", "", ""}, "Value out of range.", 1},
    {Sen_Method::Repeatability, {"1e400", "", "", ""}, "Value out of range.", 1},
    {Sen_Method::Reference_Standard, {"3", "-1e-400", "", ""}, "Value out of range.", 2},
    {Sen_Method::Experimental, {"1", "2", "1", "1e999"}, "Value out of range.", 4},
    {Sen_Method::Square, {"2", "1e999", "", ""}, "Value out of range.", 2},
    // Inputs for which the formula has no finite real value: the focus goes to the first box.
    // No change in Y has no ratio, whether X changed or not.
    {Sen_Method::Experimental, {"5", "5", "1", "2"}, "No finite Sensitivity Coefficient for these entries.", 1},
    {Sen_Method::Experimental, {"5", "5", "7", "7"}, "No finite Sensitivity Coefficient for these entries.", 1},
    {Sen_Method::Experimental, {"-1e308", "1e308", "1", "2"}, "No finite Sensitivity Coefficient for these entries.", 1},
    {Sen_Method::Experimental, {"1", "2", "-1e308", "1e308"}, "No finite Sensitivity Coefficient for these entries.", 1},
    {Sen_Method::Experimental, {"1", "1.0000000000000002", "1", "1e300"},
     "No finite Sensitivity Coefficient for these entries.", 1},
    {Sen_Method::Reference_Standard, {"1e300", "1e-300", "", ""}, "No finite Sensitivity Coefficient for these entries.", 1},
    // The logarithm needs an average above zero.
    {Sen_Method::Natural_Log, {"-2", "4", "", ""}, "No finite Sensitivity Coefficient for these entries.", 1},
    {Sen_Method::Natural_Log, {"-1e-300", "4", "", ""}, "No finite Sensitivity Coefficient for these entries.", 1},
    // A coefficient of exactly zero is refused here with the main window's
    // words; one that is not zero but below the smallest double that keeps
    // every digit, 0 or a few digits, is out of range. The focus goes to the first box.
    {Sen_Method::Experimental, {"1", "3", "2", "2"}, "Sensitivity can not equal zero.", 1},
    {Sen_Method::Experimental, {"-1", "3", "1e-300", "1e-300"}, "Sensitivity can not equal zero.", 1},
    {Sen_Method::Exponential, {"-800", "1", "", ""}, "Computed value out of range - check Sensitivity Coefficient entries.", 1},
    {Sen_Method::Exponential, {"-740", "1", "", ""}, "Computed value out of range - check Sensitivity Coefficient entries.", 1},
    {Sen_Method::Reference_Standard, {"1e-300", "1e300", "", ""},
     "Computed value out of range - check Sensitivity Coefficient entries.", 1},
    {Sen_Method::Experimental, {"1", "1e300", "1e-300", "2e-300"},
     "Computed value out of range - check Sensitivity Coefficient entries.", 1},
    {Sen_Method::Square, {"1e-200", "1e300", "", ""}, "Computed value out of range - check Sensitivity Coefficient entries.", 1},
    {Sen_Method::Ratio, {"-1", "4", "", ""}, "No finite Sensitivity Coefficient for these entries.", 1},
    {Sen_Method::Linear, {"1", "-4", "", ""}, "No finite Sensitivity Coefficient for these entries.", 1},
    {Sen_Method::Square, {"1", "-4", "", ""}, "No finite Sensitivity Coefficient for these entries.", 1},
    {Sen_Method::Natural_Log, {"1", "-4", "", ""}, "No finite Sensitivity Coefficient for these entries.", 1},
    {Sen_Method::Ratio, {"1", "-4", "", ""}, "No finite Sensitivity Coefficient for these entries.", 1},
    {Sen_Method::Exponential, {"1", "-4", "", ""}, "No finite Sensitivity Coefficient for these entries.", 1},
    // The square root model needs X >= 0 and N >= 0 each, not only their product.
    {Sen_Method::Square_Root, {"-4", "-4", "", ""}, "No finite Sensitivity Coefficient for these entries.", 1},
    {Sen_Method::Square_Root, {"-4", "4", "", ""}, "No finite Sensitivity Coefficient for these entries.", 1},
    {Sen_Method::Square_Root, {"4", "-4", "", ""}, "No finite Sensitivity Coefficient for these entries.", 1},
    // Values and intermediates beyond the double range.
    {Sen_Method::Exponential, {"1000", "4", "", ""}, "No finite Sensitivity Coefficient for these entries.", 1},
    {Sen_Method::Square, {"1e308", "1", "", ""}, "No finite Sensitivity Coefficient for these entries.", 1},
    {Sen_Method::Natural_Log, {"1e-300", "1e-300", "", ""}, "No finite Sensitivity Coefficient for these entries.", 1},
    {Sen_Method::Natural_Log, {"1e300", "1e300", "", ""}, "No finite Sensitivity Coefficient for these entries.", 1},
    {Sen_Method::Ratio, {"1e200", "1", "", ""}, "No finite Sensitivity Coefficient for these entries.", 1},
};

// Besides the message and the focus, a refusal must carry no coefficient text.
TEST(SenCompute, RefusesWithTheFirstFailingCheck) {
    for (const auto& row : Refusal_Rows) {
        const core::Sen_Result result = core::Sen_Compute(row.method, row.boxes);
        const std::string where = std::to_string(static_cast<int>(row.method)) + " " + row.boxes[0] + " " + row.boxes[1];
        EXPECT_EQ(core::Sen_Message(result.error), row.message) << where;
        EXPECT_EQ(result.focus_box, row.focus) << where;
        EXPECT_EQ(result.text, "") << where;
    }
}

// The partial-derivative methods against a numerical derivative of their model.
struct Model_Row {
    Sen_Method method;
    // The function whose derivative at X, divided by sqrt(N), the method must give.
    std::function<double(double)> model;
};

// Natural_Log at X = 2, N = 4 gives (1/2)/2 = 0.25, the same as its worked row above.
const Model_Row Model_Rows[] = {
    {Sen_Method::Linear, [](double x) { return x; }},
    {Sen_Method::Square, [](double x) { return x * x; }},
    {Sen_Method::Natural_Log, [](double x) { return std::log(x); }},
    {Sen_Method::Ratio, [](double x) { return x / (1 + x); }},
    {Sen_Method::Square_Root, [](double x) { return std::sqrt(x); }},
    {Sen_Method::Exponential, [](double x) { return std::exp(x); }},
};

TEST(SenCompute, PartialDerivativesFollowTheirModelOverTheRootOfN) {
    // Includes negative X and N = 1, where sqrt(N) = 1 and the coefficient is the bare derivative;
    // N = 100 divides it by 10.
    const std::pair<double, double> inputs[] = {{0.3, 2}, {1.7, 5}, {12.5, 3}, {2, 100}, {-0.4, 7}, {-3, 1}};
    for (const auto& row : Model_Rows) {
        for (const auto& [x, n] : inputs) {
            // Square root and logarithm have no real value below zero (refused above).
            if ((row.method == Sen_Method::Square_Root || row.method == Sen_Method::Natural_Log) && x < 0) continue;
            // A step relative to |X| keeps the central difference accurate at both 0.3 and 12.5;
            // no input has X = 0, which would make h zero and the quotient 0/0.
            const double h = 1e-5 * std::fabs(x);
            // Central difference (f(x+h) - f(x-h)) / 2h, then divided by sqrt(n) as the method
            // does.
            const double expected = (row.model(x + h) - row.model(x - h)) / (2 * h) / std::sqrt(n);
            // std::to_string writes six decimals, 0.3 as "0.300000", so every input here reaches
            // the boxes with its exact decimal value.
            const Boxes boxes = {std::to_string(x), std::to_string(n), "", ""};
            const core::Sen_Result result = core::Sen_Compute(row.method, boxes);
            // ASSERT stops at the first refused input, since the text comparison after it would
            // have nothing to read.
            ASSERT_EQ(result.error, Sen_Error::None) << static_cast<int>(row.method) << " X " << x << " N " << n;
            // The text keeps three significant digits at least.
            EXPECT_NEAR(std::strtod(result.text.c_str(), nullptr), expected, 6e-3 * std::fabs(expected))
                << static_cast<int>(row.method) << " X " << x << " N " << n << " text " << result.text;
        }
    }
}

// Repeatability and Reproducibility both give 1/sqrt(count); 1.5 is accepted since only counts not
// above 1 are refused, and 36 gives exactly 1/6.
TEST(SenCompute, CountMethodsGiveTheRootOfTheReciprocal) {
    for (const Sen_Method method : {Sen_Method::Repeatability, Sen_Method::Reproducibility}) {
        for (const double count : {1.5, 2.0, 7.0, 36.0, 1e6}) {
            const core::Sen_Result result = core::Sen_Compute(method, {std::to_string(count), "", "", ""});
            ASSERT_EQ(result.error, Sen_Error::None);
            const double expected = 1 / std::sqrt(count);
            EXPECT_NEAR(std::strtod(result.text.c_str(), nullptr), expected, 6e-3 * expected) << count;
        }
    }
}

TEST(SenCompute, ExperimentalIsChangeInXOverChangeInY) {
    // Rows include negative Y1 and X1, a falling X ({-2, 7, 3, 2} gives -1/9) and a small change
    // in Y ({0.1, 0.2, 100, 300} gives 200/0.1 = 2000).
    const std::array<double, 4> rows[] = {{1, 3, 2, 3}, {10, 12.5, -4, 6}, {-2, 7, 3, 2}, {0.1, 0.2, 100, 300}};
    for (const auto& v : rows) {
        const Boxes boxes = {std::to_string(v[0]), std::to_string(v[1]), std::to_string(v[2]), std::to_string(v[3])};
        const core::Sen_Result result = core::Sen_Compute(Sen_Method::Experimental, boxes);
        ASSERT_EQ(result.error, Sen_Error::None) << boxes[0];
        const double expected = (v[3] - v[2]) / (v[1] - v[0]);
        EXPECT_NEAR(std::strtod(result.text.c_str(), nullptr), expected, 6e-3 * std::fabs(expected)) << result.text;
    }
}

// For one method index, the words expected for a Type A and for a Type B uncertainty; empty means
// the method is allowed.
struct Type_Row {
    int index;
    std::string_view refused_for_a;
    std::string_view refused_for_b;
};

// Only indices 2 and 3 are refused for Type B and only 5 for Type A; the loop below holds every
// other index to no refusal for either.
constexpr Type_Row Type_Rows[] = {
    {2, "", "Can not compute a Type A sensitivity coefficient for a Type B uncertainty."},
    {3, "", "Can not compute Type A sensitivity coefficient for Type B uncertainty."},
    {5, "Can not compute Type B sensitivity coefficient for Type A uncertainty.", ""},
};

TEST(SenTypeCheck, OnlyTheTypedNumericalMethodsAreRefused) {
    // Walks every index that maps to a method, skipping those with none.
    for (int index = 0; index <= 12; ++index) {
        const auto method = core::Sen_Method_From_Index(index);
        if (!method) continue;
        std::string_view for_a;
        std::string_view for_b;
        for (const auto& row : Type_Rows) {
            if (row.index == index) {
                for_a = row.refused_for_a;
                for_b = row.refused_for_b;
            }
        }
        EXPECT_EQ(core::Sen_Message(core::Sen_Type_Check(*method, "A")), for_a) << index;
        EXPECT_EQ(core::Sen_Message(core::Sen_Type_Check(*method, "B")), for_b) << index;
        // Only the exact texts "A" and "B" are checked: lowercase, empty, other letters and longer
        // text all give no error.
        for (const std::string_view other : {"C", "", "a", "b", "Type B"}) {
            EXPECT_EQ(core::Sen_Type_Check(*method, other), Sen_Error::None) << index << " " << other;
        }
    }
}

TEST(SenMethodFromIndex, ThereIsNoMethodFour) {
    for (int index = -1; index <= 13; ++index) {
        const auto method = core::Sen_Method_From_Index(index);
        // Valid indices are 0 to 12 without 4, and each method's enum value equals its index, so
        // static_cast<int> inverts the mapping.
        EXPECT_EQ(method.has_value(), index >= 0 && index <= 12 && index != 4) << index;
        if (method) {
            EXPECT_EQ(static_cast<int>(*method), index);
        }
    }
}

// For a sample of methods: the number of boxes used, the caption of the last one, whether the
// previous value is shown, and the info text, whose lines are split by \r\n.
TEST(SenInfo, BoxesAndTextsOfTheMethods) {
    const struct {
        Sen_Method method;
        int boxes;
        std::string_view last_caption;
        bool previous;
        std::string_view info;
    } rows[] = {
        {Sen_Method::One, 0, "", false, "Use a sensitivity coefficient value equal to one."},
        {Sen_Method::Typed_Value, 1, "A", false, "A = Sensitivity Coefficient value."},
        {Sen_Method::Repeatability, 1, "N", true, "N = # of readings taken on the TEST ITEM (N must be > 1)."},
        {Sen_Method::Reproducibility, 1, "M", true, "M = Enter # of days readings taken on TEST ITEM (M must be > 1)."},
        {Sen_Method::Reference_Standard, 2, "R", true,
         "T = Test Parameter nominal or actual value. \r\nR = Reference Standard nominal or actual value."},
        {Sen_Method::Experimental, 4, "X2", true,
         "Enter Y values where: Y1 = nominal (starting) value and Y2 = changed (ending) value\r\n"
         "Enter corresponding X values where: X1 = value of X for Y at Y1 and X2 = value of X for Y at Y2"},
        {Sen_Method::Square_Root, 2, "N", true,
         "X = Average value of the test parameter. \r\nN = Number of measurements used to compute the average value."},
    };
    for (const auto& row : rows) {
        const core::Sen_Method_Info& info = core::Sen_Info(row.method);
        EXPECT_EQ(info.box_count, row.boxes);
        if (row.boxes > 0) {
            EXPECT_EQ(info.captions[row.boxes - 1], row.last_caption);
        }
        // Captions of the boxes a method does not use must be empty.
        for (int i = row.boxes; i < 4; ++i) EXPECT_EQ(info.captions[i], "");
        EXPECT_EQ(info.shows_previous, row.previous);
        EXPECT_EQ(info.info, row.info);
    }
}

TEST(SenEntryCheck, TrimsBlanksAndRefusesOtherCharacters) {
    // Only spaces are trimmed and the rest must be digits, signs, points or E and e; the text need
    // not be a well-formed number ("E" and "1-2" pass), a tab or inner space is refused, and blank
    // input gives an empty string rather than nullopt.
    const std::pair<std::string_view, std::optional<std::string>> rows[] = {
        {" 12 ", "12"}, {"1-2", "1-2"},     {"E", "E"},           {"+1.5e-3", "+1.5e-3"}, {"", ""},
        {"   ", ""},    {"1a", std::nullopt}, {"1a2", std::nullopt}, {"1,5", std::nullopt}, {"*2", std::nullopt},
        {"1 2", std::nullopt}, {"\t1", std::nullopt},
    };
    for (const auto& [text, expected] : rows) EXPECT_EQ(core::Sen_Entry_Check(text), expected) << "'" << text << "'";
    EXPECT_EQ(core::Sen_Message(Sen_Error::Invalid_Entry), "Valid # Required");
}

TEST(FormatSensitivity, ShortTextsStayLongOnesGoScientificWithinEightCharacters) {
    // Text that fits as a plain decimal stays (12345678 has eight digits); otherwise it takes
    // three significant digits in E form, with the exponent and then the mantissa shortened to
    // stay within eight characters: -1/3 gives -3.33E-1, -1/(3e12) gives -3.3E-13 and -1.5e-100
    // gives -2.E-100, while 123456789 gives 1.23E08.
    const std::pair<double, std::string_view> rows[] = {
        {0.5, "0.5"}, {0.25, "0.25"}, {1 / std::sqrt(10.0), "3.16E-01"}, {2 * 5 / std::sqrt(2.0), "7.07E00"},
        {-1.0 / 3, "-3.33E-1"}, {-1.0 / 30000, "-3.33E-5"}, {-1.0 / 3e12, "-3.3E-13"}, {1.234e-100, "1.2E-100"}, {-1.5e-100, "-2.E-100"}, {12345678, "12345678"}, {123456789, "1.23E08"}};
    for (const auto& [value, text] : rows) EXPECT_EQ(core::Format_Sensitivity(value), text) << value;
}

}  // namespace
