/*
 * Tests how budget lines become chart data and a picture. Chart_Plot_Bars is run over a table of
 * rows, and each row's shares, labels and failure text are compared. Further tests check the title
 * and grid column for each quantity, the count of filled cells, and the refusal text. The last
 * test renders a bar picture, samples its bar heights and checks the framing of its PNG encoding.
 */
#include "core/chart_data.h"
#include "../test_case_names.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/chart_picture.h"

namespace {

using core::Chart_Quantity;
using Cells = std::vector<std::string>;
using Slots = std::vector<std::optional<double>>;

// own holds the cells of the plotted type. other is added to the total only when combined is set.
// count is the number of slots. slots holds the expected percentage shares, with an empty optional
// for a slot that gets no bar. When failure is set, shares and labels are expected empty.
struct Row {
  const char* name;
  Cells own;
  Cells other;
  bool combined;
  int count;
  char type;
  Slots slots;
  std::vector<std::string> labels;
  std::string failure;
};

// Google Test uses this to print a failing row in readable form. A slot with no share is printed
// as "none".
void PrintTo(const Row& r, std::ostream* os) {
  *os << r.name << ": type " << r.type << ' ' << test_names::quoted_list(r.own) << (r.combined ? " with " : " without ")
      << test_names::quoted_list(r.other) << ", " << r.count << " slots, shares {";
  for (std::size_t i = 0; i < r.slots.size(); ++i)
    *os << (i ? ", " : "") << (r.slots[i] ? test_names::number(*r.slots[i]) : std::string("none"));
  *os << "}, labels " << test_names::quoted_list(r.labels) << ", failure " << test_names::quoted(r.failure);
}

class ChartBarsTest : public testing::TestWithParam<Row> {};

TEST_P(ChartBarsTest, SharesLabelsOrFailure) {
  const Row& row = GetParam();
  const core::Chart_Bars bars = core::Chart_Plot_Bars(row.own, row.other, row.combined, row.count, row.type);
  EXPECT_EQ(bars.failure, row.failure);
  EXPECT_EQ(bars.labels, row.labels);
  // The sizes are asserted first so that the loop never indexes past the returned shares. Presence
  // is also compared before the value.
  ASSERT_EQ(bars.shares.size(), row.slots.size());
  for (std::size_t i = 0; i < row.slots.size(); ++i) {
    ASSERT_EQ(bars.shares[i].has_value(), row.slots[i].has_value()) << i;
    if (row.slots[i]) {
      EXPECT_DOUBLE_EQ(*bars.shares[i], *row.slots[i]) << i;
    }
  }
}

// An empty optional: the expected share of a slot that gets no bar.
const std::optional<double> kEmpty;

// A worked example: own_total has the cells 1 and 3, a total of 4, and so shares of 25 and 75.
// With the other type's 4 added, the total is 8 and the shares are 12.5 and 37.5. In
// labels_by_line the empty cell gets no bar, so the shares fill the first three slots while the
// labels keep the line numbers A1, A3 and A4. Magnitudes 0.3, 0.4 and 0.5 sum to 1.2, which gives
// 25, 33.33 and 41.67.
INSTANTIATE_TEST_SUITE_P(
    Plots, ChartBarsTest,
    testing::Values(
        Row{"own_total", {"1", "3"}, {}, false, 2, 'A', {25.0, 75.0}, {"A1", "A2"}, ""},
        Row{"combined_total", {"1", "3"}, {"4"}, true, 2, 'A', {12.5, 37.5}, {"A1", "A2"}, ""},
        Row{"other_ignored_unless_combined", {"1", "3"}, {"4"}, false, 2, 'B', {25.0, 75.0}, {"B1", "B2"}, ""},
        // Each bar carries its own budget line, whatever lines stand empty between.
        Row{"labels_by_line", {"1", "", "2", "1"}, {}, false, 3, 'A', {25.0, 50.0, 25.0}, {"A1", "A3", "A4"}, ""},
        // A value entered with "*" counts at its number, as the results count it.
        Row{"direct_value_counts_its_number", {"1", "3", "*2"}, {}, false, 3, 'A', {100.0 / 6, 50.0, 100.0 / 3},
            {"A1", "A2", "A3"}, ""},
        Row{"no_leading_number_counts_zero", {"x", "2", "2"}, {}, false, 3, 'A', {0.0, 50.0, 50.0},
            {"A1", "A2", "A3"}, ""},
        Row{"fewer_cells_than_slots", {"1", "", "1"}, {}, false, 3, 'B', {50.0, 50.0, kEmpty}, {"B1", "B3"}, ""},
        // Shares and totals by magnitude: a negative coefficient gives a
        // negative standard uncertainty, never a negative share.
        Row{"negative_values_by_magnitude", {"0.3", "-0.4", "0.5"}, {}, false, 3, 'B', {25.0, 100.0 / 3, 125.0 / 3},
            {"B1", "B2", "B3"}, ""},
        Row{"opposite_values_share_half_each", {"", "0.5", "-0.5"}, {}, false, 2, 'B', {50.0, 50.0}, {"B2", "B3"}, ""},
        Row{"negative_other_total_by_magnitude", {"1", "-1"}, {"-2"}, true, 2, 'A', {25.0, 25.0}, {"A1", "A2"}, ""},
        Row{"more_cells_than_slots", {"1", "2", "3"}, {}, false, 2, 'A', {}, {}, "Subscript out of range"},
        Row{"zero_divisor", {"0", "-0", "x"}, {}, false, 3, 'A', {}, {}, "Division by zero"},
        Row{"sum_beyond_double", {"1e308", "1e308"}, {}, false, 2, 'A', {}, {}, "Overflow"},
        Row{"value_beyond_double", {"1e999", "1"}, {}, false, 2, 'B', {}, {}, "Overflow"},
        // A number too small for a double is no bar of 0: the plot stops, also
        // for a value entered with "*" and one of the other type in a combined plot.
        Row{"value_below_double", {"1E-400", "1"}, {}, false, 2, 'A', {}, {}, "Value out of range."},
        Row{"direct_value_below_double", {"*1E-400", "1"}, {}, false, 2, 'A', {}, {}, "Value out of range."},
        Row{"other_below_double_combined", {"1", "3"}, {"1E-400"}, true, 2, 'A', {}, {}, "Value out of range."},
        Row{"other_below_double_not_combined", {"1", "3"}, {"1E-400"}, false, 2, 'A', {25.0, 75.0}, {"A1", "A2"}, ""},
        Row{"zero_however_written", {"0e-999", "1"}, {}, false, 2, 'A', {0.0, 100.0}, {"A1", "A2"}, ""}),
    [](const testing::TestParamInfo<Row>& info) { return std::string(info.param.name); });

struct Title_Row {
  Chart_Quantity quantity;
  char type;
  bool combined;
  int column;
  const char* title;
};

// The column depends only on the quantity: 2, 9 or 10. A combined title reads "Combined Type AB"
// whichever type letter is passed.
TEST(ChartTitles, ColumnAndTitleOfEachChoice) {
  const Title_Row rows[] = {
      {Chart_Quantity::Uncert, 'A', false, 2, "Uncertainty Values as % of Total Type A"},
      {Chart_Quantity::Uncert, 'B', false, 2, "Uncertainty Values as % of Total Type B"},
      {Chart_Quantity::Uncert, 'B', true, 2, "Uncertainty Values as % of Total Combined Type AB"},
      {Chart_Quantity::Std, 'A', false, 9, "STD Uncertainties as % of Total Type A"},
      {Chart_Quantity::Std, 'A', true, 9, "STD Uncertainties as % of Total Combined Type AB"},
      {Chart_Quantity::Variance, 'B', false, 10, "Variances as % of Total Type B"},
      {Chart_Quantity::Variance, 'A', true, 10, "Variances as % of Total Combined Type AB"},
  };
  for (const Title_Row& r : rows) {
    EXPECT_EQ(core::Chart_Title(r.quantity, r.type, r.combined), r.title);
    EXPECT_EQ(core::Chart_Column(r.quantity), r.column);
  }
}

// Only empty cells are skipped: a blank and a non-number both count, so three of the five count.
TEST(ChartCounts, FilledCellsAndRefusals) {
  EXPECT_EQ(core::Count_Filled({"", "0.5", "", " ", "x"}), 3);
  EXPECT_EQ(core::Count_Filled({}), 0);
  EXPECT_EQ(core::Chart_Refusal('A'), "At least two Type A computed results required for plotting.");
  EXPECT_EQ(core::Chart_Refusal('B'), "At least two Type B computed results required for plotting.");
}

TEST(ChartPicture, BarsRiseWithTheirValuesAndEncodeAsPng) {
  const core::Rgb_Picture p = core::Render_Bar_Chart({25.0, std::nullopt, 75.0}, 90, 60);
  ASSERT_EQ(p.width, 90);
  ASSERT_EQ(p.height, 60);
  auto bar_height = [&p](int x) {
    int h = 0;
    for (int y = 0; y < p.height; ++y) h += p.pixel(x, y) == 0x3050C0;
    return h;
  };
  // The test takes the bar area as the width less 8, split into three slots starting at x = 4, and
  // samples each slot's centre. (90 - 8) / 3 = 27, which puts the samples at x = 17, 44 and 71. A
  // value of 75 against 25 should give about three times the height, within 2 pixels of rounding.
  const int step = (90 - 8) / 3;
  const int first = bar_height(4 + step / 2), empty = bar_height(4 + step + step / 2), third = bar_height(4 + 2 * step + step / 2);
  EXPECT_EQ(empty, 0);
  EXPECT_GT(first, 0);
  EXPECT_NEAR(third, 3 * first, 2);
  EXPECT_EQ(p.pixel(0, 0), 0xFFFFFFu);

  // The test checks the PNG signature, the IHDR type at offset 12, the width and height fields
  // after it (which match the 90 by 60 picture), and the IEND type just before the final CRC.
  const std::string png = core::Encode_Png(p);
  EXPECT_EQ(png.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
  EXPECT_EQ(png.substr(12, 4), "IHDR");
  EXPECT_EQ(png.substr(16, 8), std::string("\0\0\0\x5a\0\0\0\x3c", 8));
  EXPECT_EQ(png.substr(png.size() - 8, 4), "IEND");
  // Header, filter byte per row and the pixels, stored without compression.
  EXPECT_GT(png.size(), static_cast<std::size_t>(60 * (90 * 3 + 1)));
  // Too small a size still gives a drawable picture.
  EXPECT_EQ(core::Render_Bar_Chart({}, 0, -3).width, 8);
}

}  // namespace
