// Every table entry is checked against quantiles worked out here from first
// principles, so a mistyped or mis-rounded entry cannot hide.
#include "core/coverage_tables.h"
#include "../test_case_names.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

using core::Dist_Choice;

// Kept in long double so the quantiles worked out below carry more digits than the double table
// entries they are rounded to and compared with.
constexpr long double Pi = 3.141592653589793238462643383279502884L;

// P(|T| <= t) for Student's t with an integral number of degrees of freedom,
// by the finite trigonometric series for odd and even degrees of freedom.
long double T_Central_Probability(long double t, int nu) {
    // With theta = atan(t / sqrt(nu)), both series below are finite sums in cos^2(theta). Example:
    // nu = 1, t = 1 gives theta = pi/4, and the odd branch with an empty sum returns 2/pi * pi/4 =
    // 0.5, which is why the 50 level at one degree of freedom reads 1.
    const long double theta = std::atan(t / std::sqrt(static_cast<long double>(nu)));
    const long double c2 = std::cos(theta) * std::cos(theta);
    // Odd nu: 2/pi * (theta + sin(theta) * (cos + cos * c2 * 2/3 + ...)). nu = 1 has no sum at all
    // and nu = 3 only the cos(theta) term, because the loop starts at k = 3 and needs k <= nu - 2.
    if (nu % 2 == 1) {
        long double term = std::cos(theta);
        long double sum = nu > 1 ? term : 0;
        for (int k = 3; k <= nu - 2; k += 2) {
            term *= c2 * (k - 1) / k;
            sum += term;
        }
        return 2 / Pi * (theta + std::sin(theta) * sum);
    }
    // Even nu: sin(theta) * (1 + c2/2 + c2^2 * 3/8 + ...). For nu = 2 the loop is empty and the
    // result is sin(theta) = t / sqrt(t^2 + 2); setting that to 0.5 gives t^2 = 2/3, t = 0.8165,
    // the 50 level entry at two degrees of freedom.
    long double term = 1;
    long double sum = 1;
    for (int k = 2; k <= nu - 2; k += 2) {
        term *= c2 * (k - 1) / k;
        sum += term;
    }
    return std::sin(theta) * sum;
}

// erf(z / sqrt 2) is P(|Z| <= z); z = 1 gives about 0.6827, so the 68.27 level has a quantile
// close to 1 that rounds to 1.
long double Normal_Central_Probability(long double z) { return std::erf(z / std::sqrt(2.0L)); }

// The t (or z) with central probability p, by bisection of a rising function.
template <typename Central>
long double Two_Sided_Quantile(long double p, Central central) {
    // Central probability is 0 at t = 0 and rises toward 1, so bisection on [0, 1e6] finds any
    // quantile below 1e6; the sampled entry 235.8 at one degree of freedom lies far inside.
    long double low = 0;
    long double high = 1e6L;
    // Stops once the bracket is narrower than 1e-18 of its upper end; where long double cannot
    // resolve that width, mid stops moving and the 400-step cap ends the loop.
    for (int i = 0; i < 400 && high - low > 1e-18L * high; ++i) {
        // central(mid) below p moves low up, otherwise high comes down, so p stays between
        // central(low) and central(high).
        const long double mid = (low + high) / 2;
        (central(mid) < p ? low : high) = mid;
    }
    return (low + high) / 2;
}

// Levels are percent texts: "95.45" becomes 0.9545.
long double Level_Fraction(std::string_view level) { return std::stold(std::string(level)) / 100; }

long double T_Quantile(std::string_view level, int nu) {
    return Two_Sided_Quantile(Level_Fraction(level), [nu](long double t) { return T_Central_Probability(t, nu); });
}

long double Z_Quantile(std::string_view level) {
    return Two_Sided_Quantile(Level_Fraction(level), Normal_Central_Probability);
}

// A quantile rounded to four significant digits, as the double that the
// decimal reads as; fails the test when the quantile lies too near a tie to
// decide the rounding.
double Four_Digits(long double q) {
    // Worked example: q = 12.706 gives exponent 1, scaled = q * 100 = 1270.6, rounded to 1271 and
    // returned as 1271 / 100 = 12.71; q = 0.67449 gives exponent -1, scaled 6744.9, and 6745 /
    // 10^4 = 0.6745.
    const int exponent = static_cast<int>(std::floor(std::log10(q)));
    const long double scaled = q * std::pow(10.0L, 3 - exponent);
    const long double fraction = scaled - std::floor(scaled);
    // A fraction within 1e-9 of one half means the last long double digits could flip the
    // rounding, so such a quantile cannot vouch for either neighbour and the test fails.
    EXPECT_GT(std::fabs(fraction - 0.5L), 1e-9L) << "quantile " << static_cast<double>(q) << " is at a tie";
    // An integer no larger than 10000, held exactly in a double.
    const double mantissa = static_cast<double>(std::round(scaled));
    // Division of two exact integers rounds once, as reading the decimal does.
    return exponent <= 3 ? mantissa / std::pow(10.0, 3 - exponent) : mantissa * std::pow(10.0, exponent - 3);
}

// Degrees of freedom of the list entries, built independently of DF_List.
std::vector<int> Degrees_Of_List() {
    // 50 single steps plus 55, 60, ..., 100 make 60 entries, one fewer than DF_List.
    std::vector<int> degrees;
    for (int nu = 1; nu <= 50; ++nu) degrees.push_back(nu);
    for (int nu = 55; nu <= 100; nu += 5) degrees.push_back(nu);
    return degrees;  // the 61st entry, ">100", is the normal limit
}

int Deg_Index(std::string_view text) {
    // An absent text yields DF_List.size(), one past the last index, which the lookups refuse.
    const auto found = std::find(core::DF_List.begin(), core::DF_List.end(), text);
    return static_cast<int>(found - core::DF_List.begin());
}

int Level_Index(std::string_view level) {
    const auto found = std::find(core::T_Levels.begin(), core::T_Levels.end(), level);
    return static_cast<int>(found - core::T_Levels.begin());
}

TEST(DegreesOfFreedomList, HoldsOneToFiftyThenStepsOfFiveThenMoreThanHundred) {
    const auto degrees = Degrees_Of_List();
    ASSERT_EQ(degrees.size() + 1, core::DF_List.size());
    for (std::size_t i = 0; i < degrees.size(); ++i) EXPECT_EQ(core::DF_List[i], std::to_string(degrees[i]));
    EXPECT_EQ(core::DF_List.back(), ">100");
}

class TTableColumn : public ::testing::TestWithParam<int> {};

TEST_P(TTableColumn, EveryEntryIsTheRoundedStudentQuantile) {
    const int column = GetParam();
    const std::string_view level = core::T_Levels[column];
    const auto degrees = Degrees_Of_List();
    for (std::size_t i = 0; i < degrees.size(); ++i) {
        // Exact equality holds only because Four_Digits returns the very double that a four-digit
        // decimal literal reads as.
        EXPECT_EQ(core::T_Table[column][i], Four_Digits(T_Quantile(level, degrees[i])))
            << "level " << level << ", " << degrees[i] << " degrees of freedom";
    }
    // The last row, index DF_Count - 1, is checked against the normal quantile at the same level
    // rather than any t quantile.
    EXPECT_EQ(core::T_Table[column][core::DF_Count - 1], Four_Digits(Z_Quantile(level))) << "level " << level << ", >100";
}

// Each column named by its confidence level ("level_95_45__6").
INSTANTIATE_TEST_SUITE_P(AllLevels, TTableColumn, ::testing::Range(0, core::T_Level_Count),
                         test_names::named_by([](int column) { return "level " + std::string(core::T_Levels[column]); }));

TEST(ZTable, EveryEntryIsTheRoundedNormalQuantile) {
    // Covers every Z level, including ones with no t column such as 99.999.
    for (int i = 0; i < core::Z_Level_Count; ++i) {
        EXPECT_EQ(core::Z_Table[i], Four_Digits(Z_Quantile(core::Z_Levels[i]))) << "level " << core::Z_Levels[i];
    }
}

TEST(ZTable, AgreesWithTheMoreThanHundredRowOfTheStudentTable) {
    for (int column = 0; column < core::T_Level_Count; ++column) {
        // Each t level must also be a z level; the ASSERT stops the test before found is used as
        // an index while it is end().
        const auto found = std::find(core::Z_Levels.begin(), core::Z_Levels.end(), core::T_Levels[column]);
        ASSERT_NE(found, core::Z_Levels.end()) << core::T_Levels[column];
        EXPECT_EQ(core::Z_Table[found - core::Z_Levels.begin()], core::T_Table[column][core::DF_Count - 1]);
    }
}

// Published rows of the method, in level order 50 .. 99.73.
struct Sample_Row {
    std::string_view degrees;
    // Expected texts, one per t column in T_Levels order, as Dist_Divisor_Text shortens them:
    // "2.92" and "1", not "2.920" and "1.000".
    std::array<std::string_view, core::T_Level_Count> texts;
};

constexpr Sample_Row Sample_Rows[] = {
    {"1", {"1", "1.837", "2.414", "6.314", "12.71", "13.97", "63.66", "235.8"}},
    {"2", {"0.8165", "1.321", "1.604", "2.92", "4.303", "4.527", "9.925", "19.21"}},
    {"10", {"0.6998", "1.053", "1.221", "1.812", "2.228", "2.284", "3.169", "3.957"}},
    {"20", {"0.687", "1.026", "1.185", "1.725", "2.086", "2.133", "2.845", "3.422"}},
    {"23", {"0.6853", "1.022", "1.18", "1.714", "2.069", "2.115", "2.807", "3.361"}},
    {"30", {"0.6828", "1.017", "1.173", "1.697", "2.042", "2.087", "2.75", "3.27"}},
    {"45", {"0.68", "1.011", "1.165", "1.679", "2.014", "2.057", "2.69", "3.175"}},
    {"50", {"0.6794", "1.01", "1.164", "1.676", "2.009", "2.051", "2.678", "3.157"}},
    {"55", {"0.679", "1.009", "1.163", "1.673", "2.004", "2.046", "2.668", "3.142"}},
    {"100", {"0.677", "1.005", "1.157", "1.66", "1.984", "2.025", "2.626", "3.077"}},
    {">100", {"0.6745", "1", "1.15", "1.645", "1.96", "2", "2.576", "3"}},
};

TEST(StudentsT, ComputeShowsThePublishedRows) {
    for (const auto& row : Sample_Rows) {
        for (int column = 0; column < core::T_Level_Count; ++column) {
            // Compares the shown text, not the double, so both the lookup and its trailing-zero
            // trimming are checked.
            EXPECT_EQ(core::Dist_Divisor_Text(Dist_Choice::Students_T, column, Deg_Index(row.degrees)),
                      std::string(row.texts[column]))
                << row.degrees << " degrees of freedom at " << core::T_Levels[column];
        }
    }
}

struct Lookup_Row {
    std::string_view level;
    std::string_view degrees;
    std::string_view text;
};

// Small degrees of freedom where older printed tables disagree, and results
// that lose their trailing zeros.
constexpr Lookup_Row Lookups[] = {
    {"90", "3", "2.353"},   {"95", "3", "3.182"},  {"95.45", "3", "3.307"}, {"99", "3", "5.841"},
    {"99.73", "3", "9.219"}, {"95", "4", "2.776"},  {"95.45", "4", "2.869"}, {"99", "4", "4.604"},
    {"99.73", "4", "6.62"},  {"99", "5", "4.032"},  {"99.73", "5", "5.507"}, {"99", "6", "3.707"},
    {"99.73", "6", "4.904"}, {"99", "7", "3.499"},  {"99", "8", "3.355"},    {"75", "14", "1.2"},
    {"95", "60", "2"},       {"50", "100", "0.677"}, {"95.45", ">100", "2"},  {"95", ">100", "1.96"},
};

TEST(StudentsT, LookupsByLevelAndDegrees) {
    for (const auto& row : Lookups) {
        // Level and degrees are found by text, so a level missing from T_Levels gives an index the
        // lookup refuses and the row fails.
        EXPECT_EQ(core::Dist_Divisor_Text(Dist_Choice::Students_T, Level_Index(row.level), Deg_Index(row.degrees)),
                  std::string(row.text))
            << row.degrees << " degrees of freedom at " << row.level;
    }
}

TEST(Normal, LookupsByLevelIgnoreTheDegreesList) {
    const std::pair<std::string_view, std::string_view> rows[] = {
        {"60", "0.8416"}, {"99.999", "4.417"}, {"68.27", "1"}, {"95.45", "2"}, {"50", "0.6745"}};
    for (const auto& [level, text] : rows) {
        const auto index = std::find(core::Z_Levels.begin(), core::Z_Levels.end(), level) - core::Z_Levels.begin();
        // -7 as the degrees index shows the normal lookup never reads it; the level index comes
        // from Z_Levels, not T_Levels.
        EXPECT_EQ(core::Dist_Divisor_Text(Dist_Choice::Normal, static_cast<int>(index), -7), std::string(text)) << level;
    }
}

TEST(FixedDivisors, AreTheDecimalsWhateverTheListsHold) {
    const std::pair<Dist_Choice, std::string_view> rows[] = {
        {Dist_Choice::Rectangular, "1.732"}, {Dist_Choice::Triangular, "2.4495"}, {Dist_Choice::U_Shape, "1.414"}};
    for (const auto& [choice, text] : rows) {
        // Rectangular, triangular and U-shape divisors ignore both indexes, even -1 and 99, which
        // lie outside every list.
        EXPECT_EQ(core::Dist_Divisor_Text(choice, 0, 0), std::string(text));
        EXPECT_EQ(core::Dist_Divisor_Text(choice, -1, 99), std::string(text));
    }
}

TEST(Lookup, RefusesIndexesOutsideTheLists) {
    // Each row breaks one bound, or uses a choice value that names no distribution.
    const struct {
        Dist_Choice choice;
        int conf;
        int deg;
    } rows[] = {
        {Dist_Choice::Students_T, -1, 0},
        {Dist_Choice::Students_T, core::T_Level_Count, 0},
        {Dist_Choice::Students_T, 0, -1},
        {Dist_Choice::Students_T, 0, core::DF_Count},
        {Dist_Choice::Normal, -1, 0},
        {Dist_Choice::Normal, core::Z_Level_Count, 0},
        {static_cast<Dist_Choice>(9), 0, 0},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(core::Dist_Divisor(row.choice, row.conf, row.deg), std::nullopt) << row.conf << " " << row.deg;
        EXPECT_EQ(core::Dist_Divisor_Text(row.choice, row.conf, row.deg), std::nullopt);
    }
    // The last valid indexes pass, so the accepted range is exactly 0 to count - 1.
    EXPECT_TRUE(core::Dist_Divisor(Dist_Choice::Students_T, core::T_Level_Count - 1, core::DF_Count - 1));
    EXPECT_TRUE(core::Dist_Divisor(Dist_Choice::Normal, core::Z_Level_Count - 1, 0));
}

struct Lists_Row {
    Dist_Choice choice;
    std::size_t deg_count;
    std::string_view deg_selected;
    std::size_t conf_count;
    std::string_view conf_selected;
    std::string_view code;
};

// Choices other than Student-t offer a single degrees item ">100", and all but normal a single
// "N/A" level; code is the short name Dist_Code returns.
constexpr Lists_Row Lists_Rows[] = {
    {Dist_Choice::Students_T, 61, ">100", 8, "95.45", "t"},
    {Dist_Choice::Normal, 1, ">100", 24, "95.45", "Norm"},
    {Dist_Choice::Rectangular, 1, ">100", 1, "N/A", "Rec"},
    {Dist_Choice::Triangular, 1, ">100", 1, "N/A", "Tri"},
    {Dist_Choice::U_Shape, 1, ">100", 1, "N/A", "U"},
};

TEST(Lists, EachChoiceGivesItsItemsAndSelection) {
    for (const auto& row : Lists_Rows) {
        const core::Dist_Lists lists = core::Lists_For(row.choice);
        ASSERT_EQ(lists.deg_items.size(), row.deg_count) << row.code;
        ASSERT_EQ(lists.conf_items.size(), row.conf_count) << row.code;
        // at() throws on a default index outside the list, failing the test instead of reading
        // past it.
        EXPECT_EQ(lists.deg_items.at(lists.deg_index), row.deg_selected) << row.code;
        EXPECT_EQ(lists.conf_items.at(lists.conf_index), row.conf_selected) << row.code;
        EXPECT_EQ(core::Dist_Code(row.choice), row.code);
    }
    // The Student-t and normal lists are the tables' own indexing.
    const core::Dist_Lists t = core::Lists_For(Dist_Choice::Students_T);
    // std::equal reads as many items from the table lists as the built lists hold; those sizes
    // were asserted in the loop above.
    EXPECT_TRUE(std::equal(t.deg_items.begin(), t.deg_items.end(), core::DF_List.begin()));
    EXPECT_TRUE(std::equal(t.conf_items.begin(), t.conf_items.end(), core::T_Levels.begin()));
    const core::Dist_Lists z = core::Lists_For(Dist_Choice::Normal);
    EXPECT_TRUE(std::equal(z.conf_items.begin(), z.conf_items.end(), core::Z_Levels.begin()));
}

TEST(Lists, DefaultsComputeToTwo) {
    const core::Dist_Lists lists = core::Lists_For(Dist_Choice::Students_T);
    // The default selections, ">100" and "95.45", give divisor 2 for both Student-t and normal.
    EXPECT_EQ(core::Dist_Divisor_Text(Dist_Choice::Students_T, lists.conf_index, lists.deg_index), "2");
    const core::Dist_Lists normal = core::Lists_For(Dist_Choice::Normal);
    EXPECT_EQ(core::Dist_Divisor_Text(Dist_Choice::Normal, normal.conf_index, normal.deg_index), "2");
}

TEST(Choice, OnlyOptionIndexesZeroToFourAreDistributions) {
    for (int index = -2; index <= 6; ++index) {
        const auto choice = core::Dist_Choice_From_Index(index);
        EXPECT_EQ(choice.has_value(), index >= 0 && index <= 4) << index;
        if (choice) {
            EXPECT_EQ(static_cast<int>(*choice), index);
        }
    }
}

TEST(ShortestDecimalText, DropsTrailingZerosAndNeverUsesAnExponent) {
    const std::pair<double, std::string_view> rows[] = {
        {1.2, "1.2"}, {2, "2"}, {0.677, "0.677"}, {235.8, "235.8"}, {2.4495, "2.4495"}, {1e20, "100000000000000000000"}};
    for (const auto& [value, text] : rows) EXPECT_EQ(core::Shortest_Decimal_Text(value), text);
}

}  // namespace
