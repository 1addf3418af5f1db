#include "core/line_evaluation.h"
#include "../test_case_names.h"

#include <gtest/gtest.h>

namespace {

using core::Line_Check;
using core::Line_Entries;
using core::Line_Field;

// A complete line: description "Cal", value 1, sensitivity 1, "Rec", ">100", divisor 2.
Line_Entries line(std::string uncert = "1", std::string sens = "1", std::string div = "2", std::string units = "",
                  std::string deg = ">100") {
  return Line_Entries{"Cal", std::move(uncert), std::move(units), std::move(sens), "Rec", std::move(deg),
                      std::move(div)};
}

// The boxes that differ from line(), as "uncert *0 sens 0"; "complete" for none.
std::string changes(const Line_Entries& e) {
  const Line_Entries usual = line();
  std::string text;
  const auto note = [&text](const char* box, const std::string& value, const std::string& usual_value) {
    if (value == usual_value) return;
    text += (text.empty() ? "" : " ") + std::string(box) + " " + (value.empty() ? "empty" : value);
  };
  note("description", e.description, usual.description);
  note("uncert", e.uncert, usual.uncert);
  note("units", e.units, usual.units);
  note("sens", e.sens, usual.sens);
  note("dist", e.dist, usual.dist);
  note("deg", e.deg, usual.deg);
  note("div", e.div, usual.div);
  return text.empty() ? "complete" : text;
}

void print_entries(const Line_Entries& e, std::ostream* os) {
  *os << "description " << test_names::quoted(e.description) << ", uncert " << test_names::quoted(e.uncert)
      << ", units " << test_names::quoted(e.units) << ", sens " << test_names::quoted(e.sens) << ", dist "
      << test_names::quoted(e.dist) << ", deg " << test_names::quoted(e.deg) << ", div " << test_names::quoted(e.div);
}

// ---- computed lines ---------------------------------------------------------

struct ComputedRow {
  Line_Entries entries;
  bool stddev_multiplies;
  int resolution;
  const char* std_uncert;
  const char* variance;
};

void PrintTo(const ComputedRow& row, std::ostream* os) {
  print_entries(row.entries, os);
  *os << (row.stddev_multiplies ? ", STDDEV multiplies" : ", STDDEV divides") << ", resolution " << row.resolution
      << ": " << test_names::quoted(row.std_uncert) << " and " << test_names::quoted(row.variance);
}

std::string computed_text(const ComputedRow& row) {
  return changes(row.entries) + " resolution " + std::to_string(row.resolution) +
         (row.stddev_multiplies ? "" : " STDDEV divides");
}

class ComputedLineTest : public testing::TestWithParam<ComputedRow> {};

TEST_P(ComputedLineTest, WritesTheShownStandardUncertaintyAndTheSquareOfIt) {
  const ComputedRow& row = GetParam();
  const auto e = core::Evaluate_Line(row.entries, row.stddev_multiplies, row.resolution);
  ASSERT_EQ(e.check, Line_Check::Ok);
  EXPECT_EQ(e.std_uncert, row.std_uncert);
  EXPECT_EQ(e.variance, row.variance);
}

INSTANTIATE_TEST_SUITE_P(
    WorkedLines, ComputedLineTest,
    testing::Values(
        ComputedRow{line(), true, 0, "0.5", "0.25"},
        // The variance squares the shown 3.3333E-01, not the exact third.
        ComputedRow{line("1", "1", "3"), true, 0, "3.3333E-01", "1.1111E-01"},
        ComputedRow{line("5", "1", "1"), true, 1, "5.", "25."},
        ComputedRow{line("1", "-2", "4"), true, 2, "-.5", ".25"},
        ComputedRow{line("0"), true, 0, "0", "0"},
        // A shown value without digits cannot be squared: the variance repeats it.
        ComputedRow{line("0"), true, 1, ".", "."},
        // A direct standard uncertainty is never rounded; its variance is.
        ComputedRow{line("*0.035"), true, 0, "0.035", "0.001225"},
        ComputedRow{line("*0.035"), true, 1, "0.035", "."},
        ComputedRow{line("*-0.5", "9", "7"), true, 0, "-0.5", "0.25"},
        // Far from 1, yet the value and its square are doubles of every digit.
        ComputedRow{line("*1e-150"), true, 0, "1E-150", "1E-300"},
        ComputedRow{line("1e-150", "1e-150", "1e-150"), true, 0, "1E-150", "1E-300"},
        // No step may leave the range that the standard uncertainty stays in.
        ComputedRow{line("1e-200", "1e-200", "1e-300"), true, 0, "1E-100", "1E-200"},
        ComputedRow{line("1e200", "1e100", "1e300"), true, 0, "1", "1"},
        // STDDEV units in any letter case make the divisor a multiplier, when the option says so.
        ComputedRow{line("2", "1", "2", "stddev"), true, 0, "4", "16"},
        ComputedRow{line("2", "1", "2", "StdDev"), true, 0, "4", "16"},
        ComputedRow{line("2", "1", "2", "STDDEV"), true, 0, "4", "16"},
        ComputedRow{line("2", "1", "2", "STDDEV"), false, 0, "1", "1"},
        ComputedRow{line("2", "1", "2", "Std"), true, 0, "1", "1"},
        // Negative degrees of freedom pass; blanks are an entry.
        ComputedRow{line("1", "1", "2", "", "-3"), true, 0, "0.5", "0.25"},
        ComputedRow{Line_Entries{" ", "1", "", "1", " ", "5", "2"}, true, 0, "0.5", "0.25"}),
    test_names::named_by(computed_text));

// ---- refusals -----------------------------------------------------------------

struct RefusalRow {
  Line_Entries entries;
  Line_Check check;
  Line_Field field;
};

const char* check_name(Line_Check check) {
  switch (check) {
    case Line_Check::Ok: return "Ok";
    case Line_Check::Required: return "Required";
    case Line_Check::Star_Alone: return "Star_Alone";
    case Line_Check::Entry_Out_Of_Range: return "Entry_Out_Of_Range";
    case Line_Check::Direct_Zero: return "Direct_Zero";
    case Line_Check::Sens_Zero: return "Sens_Zero";
    case Line_Check::Div_Zero: return "Div_Zero";
    case Line_Check::Deg_Zero: return "Deg_Zero";
    case Line_Check::Out_Of_Range: return "Out_Of_Range";
  }
  return "?";
}

const char* field_name(Line_Field field) {
  switch (field) {
    case Line_Field::Description: return "Description";
    case Line_Field::Uncert: return "Uncert";
    case Line_Field::Sens: return "Sens";
    case Line_Field::Dist: return "Dist";
    case Line_Field::Deg: return "Deg";
    case Line_Field::Div: return "Div";
  }
  return "?";
}

bool names_a_box(Line_Check check) {
  return check == Line_Check::Required || check == Line_Check::Entry_Out_Of_Range;
}

void PrintTo(const RefusalRow& row, std::ostream* os) {
  print_entries(row.entries, os);
  *os << ": " << check_name(row.check);
  if (names_a_box(row.check)) *os << " " << field_name(row.field);
}

class RefusedLineTest : public testing::TestWithParam<RefusalRow> {};

TEST_P(RefusedLineTest, NamesTheFirstFailingCheck) {
  const RefusalRow& row = GetParam();
  const auto e = core::Evaluate_Line(row.entries, true, 0);
  EXPECT_EQ(e.check, row.check);
  if (names_a_box(row.check)) {
    EXPECT_EQ(e.field, row.field);
  }
  EXPECT_TRUE(e.std_uncert.empty());
  EXPECT_TRUE(e.variance.empty());
}

Line_Entries with(Line_Entries e, std::string Line_Entries::*member, std::string text) {
  e.*member = std::move(text);
  return e;
}

INSTANTIATE_TEST_SUITE_P(
    Checks, RefusedLineTest,
    testing::Values(
        RefusalRow{with(line(), &Line_Entries::description, ""), Line_Check::Required, Line_Field::Description},
        RefusalRow{with(with(line(), &Line_Entries::description, ""), &Line_Entries::div, ""), Line_Check::Required,
                   Line_Field::Description},
        RefusalRow{with(line(), &Line_Entries::uncert, ""), Line_Check::Required, Line_Field::Uncert},
        RefusalRow{with(line(), &Line_Entries::sens, ""), Line_Check::Required, Line_Field::Sens},
        RefusalRow{with(line(), &Line_Entries::dist, ""), Line_Check::Required, Line_Field::Dist},
        RefusalRow{with(line(), &Line_Entries::deg, ""), Line_Check::Required, Line_Field::Deg},
        RefusalRow{with(line(), &Line_Entries::div, ""), Line_Check::Required, Line_Field::Div},
        RefusalRow{line("*"), Line_Check::Star_Alone, {}},
        RefusalRow{line("*0"), Line_Check::Direct_Zero, {}},
        RefusalRow{line("*."), Line_Check::Direct_Zero, {}},
        RefusalRow{line("**5"), Line_Check::Direct_Zero, {}},
        // The zero checks come in the order value, sensitivity, divisor, degrees.
        RefusalRow{line("*0", "0", "0", "", "0"), Line_Check::Direct_Zero, {}},
        RefusalRow{line("1", "0", "0", "", "0"), Line_Check::Sens_Zero, {}},
        RefusalRow{line("1", ".", "2"), Line_Check::Sens_Zero, {}},
        RefusalRow{line("1", "1", "0", "", "0"), Line_Check::Div_Zero, {}},
        RefusalRow{line("1", "1", "2", "", "0"), Line_Check::Deg_Zero, {}},
        RefusalRow{line("1", "1", "2", "", "."), Line_Check::Deg_Zero, {}},
        // Values beyond a double, or whose square is, are refused instead of written.
        RefusalRow{line("1e300", "1e300", "1"), Line_Check::Out_Of_Range, {}},
        RefusalRow{line("1e200", "1", "1"), Line_Check::Out_Of_Range, {}},
        RefusalRow{line("*1e200"), Line_Check::Out_Of_Range, {}},
        // So are a standard uncertainty or a variance that are not 0 but too
        // small for a double to hold with all its digits: never shown as 0.
        RefusalRow{line("1e-300", "1e-300", "1"), Line_Check::Out_Of_Range, {}},
        RefusalRow{line("1", "1", "1e308"), Line_Check::Out_Of_Range, {}},
        RefusalRow{line("*1e-300"), Line_Check::Out_Of_Range, {}},
        RefusalRow{line("*1e-160"), Line_Check::Out_Of_Range, {}},
        RefusalRow{line("1e-160", "1", "1"), Line_Check::Out_Of_Range, {}},
        // A typed number no double holds, too large or nonzero and too small,
        // is refused in its own box before its zero check (never read as
        // infinity or 0); the value's box comes first.
        RefusalRow{line("1", "1", "1e400"), Line_Check::Entry_Out_Of_Range, Line_Field::Div},
        RefusalRow{line("1", "1", "1e-400"), Line_Check::Entry_Out_Of_Range, Line_Field::Div},
        RefusalRow{line("1", "1", "1e-320"), Line_Check::Entry_Out_Of_Range, Line_Field::Div},
        RefusalRow{line("0", "1", "1e-320"), Line_Check::Entry_Out_Of_Range, Line_Field::Div},
        RefusalRow{line("1e-400"), Line_Check::Entry_Out_Of_Range, Line_Field::Uncert},
        RefusalRow{line("*1e999", "0"), Line_Check::Entry_Out_Of_Range, Line_Field::Uncert},
        RefusalRow{line("*-1e-999"), Line_Check::Entry_Out_Of_Range, Line_Field::Uncert},
        RefusalRow{line("1", "-1e999", "0"), Line_Check::Entry_Out_Of_Range, Line_Field::Sens},
        RefusalRow{line("1", "1", "2", "", "1e400"), Line_Check::Entry_Out_Of_Range, Line_Field::Deg},
        // A zero written with a huge exponent is a zero, not out of range.
        RefusalRow{line("1", "1", "0e999"), Line_Check::Div_Zero, {}}),
    test_names::named_by([](const RefusalRow& row) { return changes(row.entries); }));

TEST(TopRowForActiveLine, KeepsTheLineSecondFromTheTopPastLineEight) {
  const std::pair<int, int> rows[] = {{1, 1}, {7, 1}, {8, 1}, {9, 8}, {12, 11}, {20, 19}};
  for (auto [line_number, top] : rows) EXPECT_EQ(core::Top_Row_For_Active_Line(line_number), top) << line_number;
}

}  // namespace
