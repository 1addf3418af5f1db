#include "core/list_sort.h"
#include "../test_case_names.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

namespace {

using core::sorted_list_less;

struct Pair {
    std::string first;   // comes first in a sorted list
    std::string second;
};

void PrintTo(const Pair& pair, std::ostream* os) {
    *os << test_names::quoted(pair.first) << " before " << test_names::quoted(pair.second);
}

class SortedListOrder : public testing::TestWithParam<Pair> {};

TEST_P(SortedListOrder, PutsTheFirstBeforeTheSecond) {
    EXPECT_TRUE(sorted_list_less(GetParam().first, GetParam().second));
    EXPECT_FALSE(sorted_list_less(GetParam().second, GetParam().first));
}

INSTANTIATE_TEST_SUITE_P(
    Texts, SortedListOrder,
    testing::Values(
        // Letters without regard to case.
        Pair{"abc", "ABD"}, Pair{"ABD", "abe"}, Pair{"CALCULATOR % AND dB", "COEFFICIENT"},
        // "-" and "'" are passed over.
        Pair{"USER DEFINED APPLICATION", "U-SHAPED DISTRIBUTION"}, Pair{"DONT", "DON'U"},
        Pair{"SENSITIVITY COEFFICIENT - SHORT TERM", "SENSITIVITY COEFFICIENT OF 1"},
        Pair{"SUMMARY FILES - DIRECTORY LISTING", "SUMMARY FILES LISTING"},
        Pair{"ON-LINE TUTORIAL", "OPTIONS"},
        // A shorter text before the texts it begins.
        Pair{"OPTIONS", "OPTIONS FILE"}, Pair{"", "A"},
        // Blanks and symbols, then digits, then letters.
        Pair{"a b", "ab"}, Pair{"COPY / PASTING", "COPY UNCERTAINTY"}, Pair{"_x", "0"}, Pair{"[", "A"},
        Pair{"9", "a"}, Pair{"Step 10", "Step 2"}, Pair{"%", "V1"},
        // Accented letters sort with their letters, superscript digits with their digits.
        Pair{"\xE9" "clair", "Zebra"}, Pair{"\xC9" "CLAIR", "ecluse"}, Pair{"Stra\xDF" "e", "Strast"},
        Pair{"\xC6" "on", "Af"}, Pair{"\xB2", "3"}, Pair{"\xD8", "P"},
        // Texts equal but for case, accent or the passed-over characters still have an order.
        Pair{"eclair", "\xE9" "clair"}, Pair{"abc", "ABC"}, Pair{"coop", "co-op"}),
    test_names::named_by([](const Pair& pair) { return pair.first + " before " + pair.second; }));

TEST(SortedList, NoTextComesBeforeItself) {
    for (const std::string text : {"", "ABOUT", "co-op", "'", "\xE9"}) {
        EXPECT_FALSE(sorted_list_less(text, text)) << text;
    }
}

TEST(SortedList, SortsUnitsAndStepsAsAListBoxDoes) {
    std::vector<std::string> items = {"V2",   "Step 1", "\xB0" "C", "ohm", "dBm", "Deg.",
                                      "% RH", "DCV",    "V1",       "Vp-p", "VpK"};
    std::sort(items.begin(), items.end(), sorted_list_less);
    EXPECT_EQ(items, (std::vector<std::string>{"% RH", "\xB0" "C", "dBm", "DCV", "Deg.", "ohm", "Step 1", "V1", "V2",
                                               "VpK", "Vp-p"}));
}

}  // namespace
