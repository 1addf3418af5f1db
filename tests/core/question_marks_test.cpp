// How far the "?" of a file read go, for each reader that tells of them: a
// "?" is told only where it reaches a window, the state or the summary table,
// and said to be saved only where a save writes it.
#include "core/question_marks.h"
#include "../test_case_names.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "core/eff_degrees_file.h"
#include "core/filter_file.h"
#include "core/settings_files.h"
#include "core/summary_file.h"
#include "core/uncert_file.h"

namespace {

using core::Question_Mark_Reach;
using Reach_Of = Question_Mark_Reach (*)(const std::vector<std::string>&, const std::vector<int>&);

// A degrees-of-freedom file with the screen's first choices, its path and
// its combined standard uncertainty.
std::vector<std::string> Degrees_File() {
  std::vector<std::string> lines = core::Eff_Degrees_Lines({});
  for (const auto& [number, text] : {std::pair{2, "/data/ohm.deg"}, {3, "C"}, {4, "N"}, {5, "A"}, {248, "0.2"}})
    lines[static_cast<std::size_t>(number - 1)] = text;
  return lines;
}

// A budget file as the program writes it, or one of the older layout, for the
// budget's own open.
std::vector<std::string> Budget_File() { return core::Uncert_File_Lines({}); }
std::vector<std::string> Old_File() { return std::vector<std::string>(190, "x"); }
Question_Mark_Reach Budget_Open(const std::vector<std::string>& lines, const std::vector<int>& marked) {
  return core::Question_Mark_Reaches_Budget(lines, marked) ? Question_Mark_Reach::Saved_Back
                                                            : Question_Mark_Reach::Nowhere;
}
const std::string kTen_Fields = "a\tb\tc\td\te\tf\tg\th\ti\tj";

// A tagged budget file as far as the table reads it: its header on line 2 and
// its results on line 46; an older one of 190 lines.
std::vector<std::string> Tagged_Budget() {
  std::vector<std::string> lines(46, "x\tx");
  lines[0] = "QD_3.0";
  lines[1] = "Name\tLength\t25 mm\tGauge\tJ. Smith\t1/2/2024\tmm";
  lines[45] = "2.00\t50\t0.35\tum";
  return lines;
}

struct Reach_Case {
  const char* what;
  Reach_Of reach_of;
  std::vector<std::string> file;
  std::vector<std::pair<int, std::string>> lines;  // (number from 1, text) put into the file
  std::vector<int> marked;                         // lines whose characters became "?"
  Question_Mark_Reach expected;
};

void PrintTo(const Reach_Case& c, std::ostream* os) { *os << c.what; }

class Question_Marks : public testing::TestWithParam<Reach_Case> {};

TEST_P(Question_Marks, GoAsFarAsTheReaderTakesThem) {
  const Reach_Case& c = GetParam();
  std::vector<std::string> file = c.file;
  for (const auto& [number, text] : c.lines) file[static_cast<std::size_t>(number - 1)] = text;
  EXPECT_EQ(c.reach_of(file, c.marked), c.expected);
}

constexpr auto Nowhere = Question_Mark_Reach::Nowhere;
constexpr auto Shown = Question_Mark_Reach::Shown;
constexpr auto Saved_Back = Question_Mark_Reach::Saved_Back;
const Reach_Of Degrees = core::Eff_Degrees_Question_Marks;
const Reach_Of Summary = core::Summary_Question_Marks;

INSTANTIATE_TEST_SUITE_P(
    Readers, Question_Marks,
    testing::Values(
        // A budget: what the readers keep is what a save writes.
        Reach_Case{"budget eighth header field", Budget_Open, Budget_File(), {{2, "N\tP\t1 V\tE\tJ\tD\tV\t?"}}, {2},
                   Nowhere},
        Reach_Case{"budget header field", Budget_Open, Budget_File(), {{2, "N\tP\t1 ?\tE\tJ\tD\tV\tx"}}, {2},
                   Saved_Back},
        Reach_Case{"budget line", Budget_Open, Budget_File(), {{5, "Ohm ?" + kTen_Fields.substr(1)}}, {5}, Saved_Back},
        Reach_Case{"budget equation", Budget_Open, Budget_File(), {{4, "Y = ?"}}, {4}, Saved_Back},
        Reach_Case{"budget remark line", Budget_Open, Budget_File(), {{60, "is it ?"}}, {60}, Saved_Back},
        Reach_Case{"budget line after the one the reader stopped at", Budget_Open, Budget_File(),
                   {{5, kTen_Fields + "\tk"}, {6, "?" + kTen_Fields.substr(1)}}, {6}, Nowhere},
        Reach_Case{"budget own question mark on a line not marked", Budget_Open, Budget_File(), {{2, "N?"}, {3, "x"}},
                   {3}, Nowhere},
        Reach_Case{"budget unused line of the older layout", Budget_Open, Old_File(), {{7, "?"}}, {7}, Nowhere},
        Reach_Case{"budget name in the older layout", Budget_Open, Old_File(), {{1, "Ohm ?"}}, {1}, Saved_Back},
        Reach_Case{"budget STD UNCERT under a star in the older layout", Budget_Open, Old_File(),
                   {{17, " * "}, {22, "?"}}, {22}, Saved_Back},
        // The degrees-of-freedom file: line 1 is never looked at, a code the
        // screen does not know selects nothing, the path only shows.
        Reach_Case{"deg title", Degrees, Degrees_File(), {{1, "Welch ?"}}, {1}, Nowhere},
        Reach_Case{"deg choice code", Degrees, Degrees_File(), {{3, "C?"}}, {3}, Nowhere},
        Reach_Case{"deg format code of a NUL alone", Degrees, Degrees_File(), {{4, "?"}}, {4}, Nowhere},
        Reach_Case{"deg stored path", Degrees, Degrees_File(), {{2, "/data/?.deg"}}, {2}, Shown},
        Reach_Case{"deg Type A cell", Degrees, Degrees_File(), {{48, "Length ?"}}, {48}, Saved_Back},
        Reach_Case{"deg combined uncertainty", Degrees, Degrees_File(), {{248, "0.2 ?"}}, {248}, Saved_Back},
        Reach_Case{"deg path and a cell", Degrees, Degrees_File(), {{2, "/?.deg"}, {6, "?"}}, {2, 6}, Saved_Back},
        Reach_Case{"deg own question mark on a line not marked", Degrees, Degrees_File(), {{1, "?"}, {48, "L?"}},
                   {1}, Nowhere},
        Reach_Case{"deg file cut short", Degrees, std::vector<std::string>(247, "?"), {}, {48}, Nowhere},
        // The options and filter files: boxes and lists take numbers only.
        Reach_Case{"options number", core::Options_Question_Marks, std::vector<std::string>(12, " 1 "), {{1, " 1 ?"}},
                   {1}, Nowhere},
        Reach_Case{"options line of a NUL alone", core::Options_Question_Marks, std::vector<std::string>(12, " 1 "),
                   {{12, "?"}}, {12}, Nowhere},
        Reach_Case{"filter index", core::Filter_Question_Marks, std::vector<std::string>(14, " 1 "),
                   {{14, " 10 ?"}}, {14}, Nowhere},
        Reach_Case{"filter number before a NUL", core::Filter_Question_Marks, std::vector<std::string>(14, " 1 "),
                   {{3, "7?"}}, {3}, Nowhere},
        // The summary table takes four header fields and two results fields
        // of a tagged file, six lines of an older one.
        Reach_Case{"summary header name", Summary, Tagged_Budget(),
                   {{2, "N?\tLength\t25 mm\tGauge\tJ. Smith\t1/2/2024\tmm"}}, {2}, Nowhere},
        Reach_Case{"summary header personnel", Summary, Tagged_Budget(),
                   {{2, "Name\tLength\t25 mm\tGauge\t?\t1/2/2024\tmm"}}, {2}, Nowhere},
        Reach_Case{"summary header parameter", Summary, Tagged_Budget(),
                   {{2, "Name\tLen?th\t25 mm\tGauge\tJ. Smith\t1/2/2024\tmm"}}, {2}, Shown},
        Reach_Case{"summary effective degrees of freedom", Summary, Tagged_Budget(), {{46, "2.00\t5?\t0.35\tum"}},
                   {46}, Nowhere},
        Reach_Case{"summary expanded uncertainty units", Summary, Tagged_Budget(), {{46, "2.00\t50\t0.35\t?m"}},
                   {46}, Shown},
        Reach_Case{"summary budget line between", Summary, Tagged_Budget(), {{5, "?"}}, {5}, Nowhere},
        Reach_Case{"summary older layout nominal", Summary, Old_File(), {{3, "25 ?"}}, {3}, Shown},
        Reach_Case{"summary older layout line 5", Summary, Old_File(), {{5, "?"}}, {5}, Nowhere},
        Reach_Case{"summary line past the file", Summary, Tagged_Budget(), {}, {0, 47}, Nowhere}),
    test_names::named_by(&Reach_Case::what));

}  // namespace
