/*
 * Checks the help-topic table in core against a fixed list of titles: each title appears once, the
 * sorted titles come out in the listed order, and each text opens as expected and fits the
 * viewer's 20-line, 136-character limits. Texts are split on CR LF by lines_of and rebuilt by
 * joined, so some topics are compared byte for byte against given lines. Further cases check
 * shared and twin texts, counted lists, required fragments, the "NOT Found" result Help_Text_For
 * gives for titles the table lacks, and help_title_for_number's mapping of numbered labels to
 * titles.
 */
#include "core/help_topics.h"
#include "../test_case_names.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace {

using core::Help_Text_For;
using core::topic_text;

// Every title, in the order the topic list shows them.
const std::vector<std::string> kListedTitles = {
    "ABOUT",
    "AUTO SEQUENCE ENTRIES (ENTERING DATA)",
    "BAYESIAN METHOD",
    "CALCULATOR % AND dB FORMULAS",
    "COEFFICIENT OF VARIATION",
    "COLUMN CHANGES",
    "COMBINED RESULTS",
    "COMPUTE ACTIVE LINE",
    "COMPUTE EXPANDED UNCERT",
    "COMPUTING EFF. DEG. OF FREEDOM VIA WELCH-SATTERTHWAITE METHOD",
    "COPY / PASTING A LINE",
    "COPY UNCERTAINTY DESCRIPTIONS",
    "CORRELATED COEFFICIENTS",
    "COVERAGE FACTOR",
    "DEGREES OF FREEDOM",
    "DETERMINE AN UNCERTAINTY FROM A STD UNCERTAINTY",
    "DIVISOR",
    "EDIT ACTIVE LINE",
    "EFFECTIVE DEGREES OF FREEDOM",
    "ENTERING ONLY A STD UNCERTAINTY",
    "EQUATION WRITER",
    "EXCEL TEXT FILE FILTER",
    "EXPANDED UNCERTAINTY",
    "FIRST TIME SETUP",
    "FUNCTION KEYS",
    "HEADER",
    "IMPORTING AN EXCEL TEXT FILE",
    "MANUAL",
    "MODEL EQUATION",
    "NUMERICAL METHODS",
    "ON-LINE MANUAL",
    "ON-LINE TUTORIAL",
    "OPTIONS",
    "OPTIONS FILE",
    "PARTIAL DERIVATIVES",
    "PLOT",
    "PREPROCESSING WORKSHEET",
    "PREPROCESSING WORKSHEET STEPS",
    "PROBABILITY DISTRIBUTION",
    "QUANDOR EXAMPLES",
    "RECTANGULAR DISTRIBUTION",
    "REFERENCES",
    "RELATIVE STANDARD UNCERTAINTY",
    "REMARKS",
    "SAMPLE STANDARD DEVIATION & SAMPLE VARIANCE",
    "SAMPLE STATISTICS WORKSHEET",
    "SCRATCH PAD",
    "SENSITIVITY COEFFICIENT",
    "SENSITIVITY COEFFICIENT - DAY TO DAY VARABILITY",
    "SENSITIVITY COEFFICIENT - EXPERIMENTAL",
    "SENSITIVITY COEFFICIENT - REFERENCE STD",
    "SENSITIVITY COEFFICIENT - SHORT TERM VARABILITY",
    "SENSITIVITY COEFFICIENT OF 1",
    "SHORTCUTS",
    "STANDARD ERROR OF THE MEAN",
    "STANDARD UNCERTAINTY",
    "STUDENT'S DISTRIBUTION",
    "SUMMARY FILES - DIRECTORY LISTING",
    "SUMMARY FILES LISTING",
    "SYSTEM FILE",
    "TRIANGULAR DISTRIBUTION",
    "TUTORIAL",
    "TYPE A UNCERTAINTY",
    "TYPE B - EFFECTIVE DEGREES OF FREEDOM",
    "TYPE B UNCERTAINTY",
    "UNCERTAINTY - DEGREES OF FREEDOM",
    "UNCERTAINTY UNITS",
    "USER DEFINED APPLICATION",
    "U-SHAPED DISTRIBUTION",
    "VARIANCE",
    "WELCH-SATTERTHWAITE METHOD",
};

// Splits only on CR LF, so a lone CR or LF stays inside a line. A text with n separators gives n +
// 1 lines, so "A\r\n\r\nB" gives {"A", "", "B"}, and a text ending in CR LF gives a final empty
// line.
std::vector<std::string> lines_of(std::string_view text) {
    std::vector<std::string> lines;
    size_t start = 0;
    // Each match moves start past both separator bytes, and the loop stops once no further CR LF
    // is found.
    for (size_t end; (end = text.find("\r\n", start)) != std::string_view::npos; start = end + 2) {
        lines.emplace_back(text.substr(start, end - start));
    }
    // The part after the last separator is always appended, so the result is never empty, even for
    // an empty text.
    lines.emplace_back(text.substr(start));
    return lines;
}

// This is the inverse of lines_of: CR LF goes between lines but not after the last one, so
// joined(lines_of(t)) equals t for any t.
std::string joined(const std::vector<std::string>& lines) {
    std::string text;
    for (size_t i = 0; i < lines.size(); ++i) text += (i ? "\r\n" : "") + lines[i];
    return text;
}

// A title the table lacks reads "(missing)", so later comparisons fail visibly instead of reading
// an empty optional.
std::string text_of(std::string_view title) { return std::string(topic_text(title).value_or("(missing)")); }

// Texts after their first line.
std::string body_of(std::string_view title) {
    std::string text = text_of(title);
    // When there is no CR LF, find returns npos and min clamps it to the size, giving an empty
    // body. Otherwise the body starts with the first CR LF itself.
    return text.substr(std::min(text.size(), text.find("\r\n")));
}

// Both sides are multisets, so a title that appears twice in the table shows up as a mismatch
// instead of collapsing the way it would in a set.
TEST(HelpTopicTable, HoldsTheSeventyOneListedTitlesOnce) {
    std::vector<std::string> titles;
    for (const auto& entry : core::Topic_Table()) titles.emplace_back(entry.title);
    std::multiset<std::string> table(titles.begin(), titles.end());
    std::multiset<std::string> listed(kListedTitles.begin(), kListedTitles.end());
    EXPECT_EQ(titles.size(), 71u);
    EXPECT_EQ(table, listed);
}

// The expected order is not plain byte order: "U-SHAPED DISTRIBUTION" follows "USER DEFINED
// APPLICATION" even though '-' sorts before 'S', so sorted_topic_titles must reproduce exactly
// this list.
TEST(HelpTopicTable, SortsAsTheListShowsIt) {
    std::vector<std::string_view> sorted = core::sorted_topic_titles();
    EXPECT_EQ(std::vector<std::string>(sorted.begin(), sorted.end()), kListedTitles);
}

// The set compares string contents, so 71 entries giving 70 distinct texts, together with
// SHORTCUTS equalling FUNCTION KEYS, means that pair is the only shared text.
TEST(HelpTopicTable, HasSeventyTextsTheFunctionKeysTextServingTwoTitles) {
    std::set<std::string_view> texts;
    for (const auto& entry : core::Topic_Table()) texts.insert(entry.text);
    EXPECT_EQ(texts.size(), 70u);
    EXPECT_EQ(text_of("SHORTCUTS"), text_of("FUNCTION KEYS"));
    EXPECT_EQ(lines_of(text_of("SHORTCUTS")).size(), 19u);
}

// The lines a text opens with; its first paragraph follows them at once.
using Opening = std::vector<std::string>;

// Most texts open with their title and then an empty line; for example, "DIVISOR" expects
// {"DIVISOR", ""}. The map lists the texts that open differently: with a longer heading, with no
// blank line, or with a leading empty line.
Opening opening_of(const std::string& title) {
    static const std::map<std::string, Opening> exceptions = {
        {"AUTO SEQUENCE ENTRIES (ENTERING DATA)",
         {"ENTERING DATA (Auto Sequence ON) - The following is the automatic screen sequence for entering data.", ""}},
        {"COMPUTING EFF. DEG. OF FREEDOM VIA WELCH-SATTERTHWAITE METHOD",
         {"STEPS FOR COMPUTING EFFECTIVE DEGREES OF FREEDOM VIA WELCH-SATTERTHWAITE METHOD", ""}},
        {"EXCEL TEXT FILE FILTER", {"EXCEL TEXT FILE FILTER SETUP", ""}},
        {"FUNCTION KEYS", {"FUNCTION KEYS:"}},
        {"SHORTCUTS", {"FUNCTION KEYS:"}},
        {"PREPROCESSING WORKSHEET STEPS", {"", "WORKSHEET STEPS", ""}},
        {"SAMPLE STANDARD DEVIATION & SAMPLE VARIANCE", {"SAMPLE STANDARD DEVIATION (s) & SAMPLE VARIANCE (v)", ""}},
        {"SYSTEM FILE", {"SYSTEM FILE"}},
        {"TYPE A UNCERTAINTY", {"TYPE A UNCERTAINTY"}},
        {"TYPE B UNCERTAINTY", {"", "TYPE B UNCERTAINTY"}},
    };
    auto found = exceptions.find(title);
    return found != exceptions.end() ? found->second : Opening{title, ""};
}

class EveryTopic : public testing::TestWithParam<std::string> {};

TEST_P(EveryTopic, OpensItsTextAndFollowsTheLayout) {
    const std::string& title = GetParam();
    // The test stops here for a title missing from the table, since the later checks would only
    // compare the "(missing)" placeholder.
    ASSERT_TRUE(topic_text(title).has_value());
    // For a listed title, Help_Text_For must return the table text unchanged.
    EXPECT_EQ(Help_Text_For(title), text_of(title));

    std::vector<std::string> lines = lines_of(text_of(title));
    Opening opening = opening_of(title);
    // The check is strictly greater, so lines[opening.size()] below is in range: a paragraph must
    // follow the opening.
    ASSERT_GT(lines.size(), opening.size());
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + opening.size()), opening);
    // The first paragraph must start right after the opening, with no extra empty line in between.
    EXPECT_FALSE(lines[opening.size()].empty());
}

TEST_P(EveryTopic, KeepsWithinTheViewersLimits) {
    std::string text = text_of(GetParam());
    std::vector<std::string> lines = lines_of(text);
    // Each text may have at most 20 lines, each at most 136 bytes.
    EXPECT_LE(lines.size(), 20u);
    for (const std::string& line : lines) {
        EXPECT_LE(line.size(), 136u) << line;
        // lines_of has already removed every CR LF pair, so any CR or LF still inside a line is a
        // lone break.
        EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos) << "a line break other than CR LF: " << line;
    }
}

// Each listed title runs as one instance of every EveryTopic test.
INSTANTIATE_TEST_SUITE_P(HelpTopics, EveryTopic, testing::ValuesIn(kListedTitles),
                         test_names::named_by([](const std::string& title) { return title; }));

// A topic title paired with the exact lines its text must consist of.
struct GivenText {
    std::string title;
    std::vector<std::string> lines;
};

// Google Test finds this overload by argument-dependent lookup and uses it to print a failing
// parameter.
void PrintTo(const GivenText& given, std::ostream* os) {
    *os << test_names::quoted(given.title) << " reads " << test_names::quoted_list(given.lines);
}

class GivenInFull : public testing::TestWithParam<GivenText> {};

// The whole text is compared, so trailing blanks and a final empty line count: STANDARD
// UNCERTAINTY's last "" means its text ends with CR LF.
TEST_P(GivenInFull, IsByteExact) { EXPECT_EQ(text_of(GetParam().title), joined(GetParam().lines)); }

// Shared by FUNCTION KEYS and SHORTCUTS; its 19 lines match the line count checked above, and the
// blanks at the end of shortcut 1 are part of the text.
const std::vector<std::string> kFunctionKeysLines = {
    "FUNCTION KEYS:",
    "    F1 - Compute Active Line",
    "    F2 - User Application #1",
    "    F3 - User Application #2",
    "    F4 - Compute Expanded Uncert",
    "    F5 - Coverage Factor",
    "    F6 - Effective Degrees of Freedom",
    "    F7 - Header Information",
    "    F8 - Remarks / Scratch Pad",
    "    F9 - Edit Active Line",
    "    F11 - Copy Highlighted Line(s)",
    "    F12 - Paste to Highlighted Line(s)",
    "",
    "SHORTCUTS:",
    "    1) Click a shaded header box (above an Entry box) to bring up its selection screen.   ",
    "    2) Click a Type A or Type B line to make it the Active Line (see Options).",
    "    3) Click a Results Field to copy it to Windows Clipboard.",
    "    4) Double Click a Type A or Type B line to copy it to Entry boxes.",
    "    5) Double Click an Entry box to clear it.",
};

INSTANTIATE_TEST_SUITE_P(
    HelpTopics, GivenInFull,
    testing::Values(
        GivenText{"COMPUTE ACTIVE LINE",
                  {"COMPUTE ACTIVE LINE", "",
                   "Computes individual Type 'A' or 'B' Std Uncert. and their associated",
                   "variances and copies entries and results to appropriate grid (Type A or Type B)."}},
        GivenText{"ENTERING ONLY A STD UNCERTAINTY",
                  {"ENTERING ONLY A STD UNCERTAINTY", "",
                   "NOTE: To enter only a Std Uncert, enter  ' * ' followed by the Std Uncert for the Uncert Value.",
                   "Example: Enter a Uncert Value of *1.12 for STD Uncert = 1.12"}},
        GivenText{"STANDARD UNCERTAINTY",
                  {"STANDARD UNCERTAINTY", "",
                   "The uncertainty of a measurement value expressed as a standard deviation.", "(EAL-R2 04/97, B22).",
                   ""}},
        GivenText{"U-SHAPED DISTRIBUTION",
                  {"U-SHAPED DISTRIBUTION", "",
                   "This distribution reflects cyclic (periodic) influences such as temperature ",
                   "variation. U-shaped distribution divisor = SQRT(2)."}},
        GivenText{"FUNCTION KEYS", kFunctionKeysLines}, GivenText{"SHORTCUTS", kFunctionKeysLines}),
    test_names::named_by(&GivenText::title));

// Topics whose text is another topic's under their own first line.
TEST(HelpTopicTable, TwinTopicsDifferInTheirFirstLineOnly) {
    // Each pair must have the same body but a different first line.
    const std::pair<std::string, std::string> twins[] = {
        {"MANUAL", "ON-LINE MANUAL"},
        {"TUTORIAL", "ON-LINE TUTORIAL"},
        {"IMPORTING AN EXCEL TEXT FILE", "EXCEL TEXT FILE FILTER"},
    };
    for (const auto& [title, twin] : twins) {
        // body_of keeps everything from the first CR LF onward, so equal bodies with unequal texts
        // mean only the first line differs.
        EXPECT_EQ(body_of(title), body_of(twin)) << title;
        EXPECT_NE(text_of(title), text_of(twin)) << title;
    }
}

TEST(HelpTopicTable, SensitivityCoefficientOfOneBeginsWithTheSensitivityCoefficientText) {
    // The specific body must start with the whole general body, including its leading CR LF, and
    // must add something after it.
    std::string general = body_of("SENSITIVITY COEFFICIENT");
    std::string of_one = body_of("SENSITIVITY COEFFICIENT OF 1");
    EXPECT_EQ(of_one.substr(0, general.size()), general);
    EXPECT_GT(of_one.size(), general.size());
}

// Returns the lines of the topic's text that begin with prefix, in text order. A missing topic is
// searched as the single line "(missing)".
std::vector<std::string> lines_starting(std::string_view title, std::string_view prefix) {
    std::vector<std::string> found;
    for (const std::string& line : lines_of(text_of(title))) {
        if (line.starts_with(prefix)) found.push_back(line);
    }
    return found;
}

TEST(HelpTopicTable, BothWelchSatterthwaiteTopicsGiveTheSameSevenSteps) {
    std::vector<std::string> steps = lines_starting("WELCH-SATTERTHWAITE METHOD", "#");
    // The assert stops the test before indexing if the count is wrong. It also guarantees at least
    // seven lines, so the slice at indices 2 to 3 below is in range.
    ASSERT_EQ(steps.size(), 7u);
    for (int n = 1; n <= 7; ++n) EXPECT_TRUE(steps[n - 1].starts_with("#" + std::to_string(n))) << steps[n - 1];
    // The other topic must hold the same step lines in the same order.
    EXPECT_EQ(lines_starting("COMPUTING EFF. DEG. OF FREEDOM VIA WELCH-SATTERTHWAITE METHOD", "#"), steps);
    // Its two heading lines belong to this topic alone.
    std::vector<std::string> lines = lines_of(text_of("WELCH-SATTERTHWAITE METHOD"));
    // Indices 2 and 3 follow the title and its empty line.
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 2, lines.begin() + 4),
              (std::vector<std::string>{"STEPS FOR COMPUTING EFFECTIVE DEGREES OF FREEDOM",
                                        "(from Effective Degrees of Freedom Screen)"}));
}

TEST(HelpTopicTable, CountedListsHaveTheirCounts) {
    struct Row {
        std::string title;
        std::string prefix;
        size_t count;
    };
    // Only OPTIONS counts every bullet. The other rows look for the prefix of a list's last item,
    // such as "9. ", and expect exactly one line with it, so the list reaches that item without
    // repeating it.
    const Row rows[] = {
        {"OPTIONS", "* ", 12},
        {"PREPROCESSING WORKSHEET STEPS", "TO RE-COMPUTE STEPS FOR VARIABLE VALUE CHANGES", 1},
        {"AUTO SEQUENCE ENTRIES (ENTERING DATA)", "9. ", 1},
        {"EXCEL TEXT FILE FILTER", "6) ", 1},
        {"COPY / PASTING A LINE", "4) ", 1},
        {"DETERMINE AN UNCERTAINTY FROM A STD UNCERTAINTY", "5. ", 1},
    };
    for (const Row& row : rows) EXPECT_EQ(lines_starting(row.title, row.prefix).size(), row.count) << row.title;
    // Steps 1 to 9 each need a line starting with "n #"; the prefix "1 #" does not match "10 #".
    for (int n = 1; n <= 9; ++n) {
        EXPECT_FALSE(lines_starting("PREPROCESSING WORKSHEET STEPS", std::to_string(n) + " #").empty()) << n;
    }
    size_t formulas = 0;
    for (const std::string& line : lines_of(text_of("CALCULATOR % AND dB FORMULAS"))) {
        // A line counts once however many " = " it holds, so 12 means twelve lines carrying a
        // formula.
        if (line.find(" = ") != std::string::npos) ++formulas;
    }
    EXPECT_EQ(formulas, 12u);
}

// References, formulas and names each topic must carry.
TEST(HelpTopicTable, CarriesItsReferencesAndFormulas) {
    // Each fragment may appear anywhere in its text, and a title listed twice must carry both of
    // its fragments.
    const std::pair<std::string, std::string> rows[] = {
        {"ABOUT", "Quandor3.2 (Win 2000)"},
        {"BAYESIAN METHOD", "Sqrt [(n-1)/(n-3)] * [s/(Sqrt n)]"},
        {"COVERAGE FACTOR", "(NCSL RP-12, 04/1995, 4.5)"},
        {"COVERAGE FACTOR", "NIST Technical Note 1297 (Jan. 1993)"},
        {"DEGREES OF FREEDOM", "(ANSI/NCSL Z540-2-1997, C.2.31)"},
        {"EXPANDED UNCERTAINTY", "(NCSL RP-12, 04/1995, 4.15.3)"},
        {"FIRST TIME SETUP", "QD_Manual.rtf"},
        {"FIRST TIME SETUP", "QD_Tutorial.xls"},
        {"PARTIAL DERIVATIVES", "Vol. 70C, No. 4, p. 263-273"},
        {"PARTIAL DERIVATIVES", "SC = 1 / [SQRT(N) * (1 + X Bar)^2]"},
        {"PARTIAL DERIVATIVES", "SC = e^X Bar / SQRT(N)"},
        {"PROBABILITY DISTRIBUTION", "(EAL-R2 04/97, B17)"},
        {"RECTANGULAR DISTRIBUTION", "(ANSI/NCSL Z540-2-1997, 4.3.7)"},
        {"RECTANGULAR DISTRIBUTION", "SQRT(3)"},
        {"REFERENCES", "NIST Technical Note 1297"},
        {"REFERENCES", "ANSI/NCSL Z540-2-1996"},
        {"REFERENCES", "NAMAS M 3003"},
        {"REFERENCES", "RP-12"},
        {"RELATIVE STANDARD UNCERTAINTY", "(EAL-R2 04/97, B19)"},
        {"RELATIVE STANDARD UNCERTAINTY", "0.33333 = 33.333% = 1/3 = 1 part in 3"},
        {"SENSITIVITY COEFFICIENT", "(EAL-R2 04/97, B20)"},
        {"SENSITIVITY COEFFICIENT", "(ANSI/NCSL Z-540-2-1997, 5.1.3)"},
        {"SENSITIVITY COEFFICIENT - DAY TO DAY VARABILITY", "SQRT(1/M)"},
        {"SENSITIVITY COEFFICIENT - EXPERIMENTAL", "(NIS 3003 05/95, 5.2)"},
        {"SENSITIVITY COEFFICIENT - EXPERIMENTAL", "( X2 - X1 ) / (Y2 - Y1)"},
        {"SENSITIVITY COEFFICIENT - REFERENCE STD", "500/1000"},
        {"SENSITIVITY COEFFICIENT - SHORT TERM VARABILITY", "SQRT(1/N)"},
        {"STUDENT'S DISTRIBUTION", "(ANSI/NCSL Z540-2-1997, G.3.1)"},
        {"SYSTEM FILE", "Vornex3.exe"},
        {"TRIANGULAR DISTRIBUTION", "SQRT(6)"},
        {"TYPE A UNCERTAINTY", "(EAL-R2 04/97, B23)"},
        {"TYPE B - EFFECTIVE DEGREES OF FREEDOM", "U@20"},
        {"TYPE B UNCERTAINTY", "(EAL-R2 04/97, B24)"},
        {"VARIANCE", "(EAL-R2 04/97, B26)"},
    };
    for (const auto& [title, fragment] : rows) {
        EXPECT_NE(text_of(title).find(fragment), std::string::npos) << title << ": " << fragment;
    }
}

// A title absent from the table, paired with the exact text Help_Text_For returns for it.
struct Stored {
    std::string help_topic;
    std::string shown;
};

void PrintTo(const Stored& stored, std::ostream* os) {
    *os << test_names::quoted(stored.help_topic) << " shows " << test_names::quoted(stored.shown);
}

class UnknownTitle : public testing::TestWithParam<Stored> {};

TEST_P(UnknownTitle, ShowsNotFoundFollowedByTheStoredValue) {
    EXPECT_EQ(Help_Text_For(GetParam().help_topic), GetParam().shown);
}

// Matching is exact: a different letter case ("About", "DB" for "dB"), a leading or trailing
// blank, or a number all miss. The result is "NOT Found" with the input appended verbatim, and
// just "NOT Found" for an empty title.
INSTANTIATE_TEST_SUITE_P(HelpTopics, UnknownTitle,
                         testing::Values(Stored{"", "NOT Found"}, Stored{"About", "NOT FoundAbout"},
                                         Stored{"ABOUT ", "NOT FoundABOUT "}, Stored{" ABOUT", "NOT Found ABOUT"},
                                         Stored{"CALCULATOR % AND DB FORMULAS",
                                                "NOT FoundCALCULATOR % AND DB FORMULAS"},
                                         Stored{"47", "NOT Found47"}),
                         test_names::named_by(&Stored::help_topic));

TEST(HelpTopicNumbers, NumberedLabelsOpenTheirTopics) {
    // Different numbers may open the same topic, as 31 and 56 both do.
    EXPECT_EQ(core::help_title_for_number(47), "PARTIAL DERIVATIVES");
    EXPECT_EQ(core::help_title_for_number(31), "SYSTEM FILE");
    EXPECT_EQ(core::help_title_for_number(56), "SYSTEM FILE");
    // A number with no mapping comes back as its decimal text, which then matches no title and
    // gives the "NOT Found" result.
    EXPECT_EQ(core::help_title_for_number(5), "5");
    EXPECT_EQ(Help_Text_For(core::help_title_for_number(5)), "NOT Found5");
}

}  // namespace
