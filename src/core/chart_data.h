#pragma once
// What the bar chart plots: each computed line's share, in percent, of the
// total of its own type or of both types together, read from the budget grids.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace core {

enum class Chart_Quantity { Uncert, Std, Variance };

/// The budget grid column a quantity is read from (UNCERT 2, STD UNCERT 9, VARIANCE 10).
int Chart_Column(Chart_Quantity quantity);

/// The chart's title for a plot of type 'A' or 'B', against its own total or the combined one.
std::string Chart_Title(Chart_Quantity quantity, char type, bool combined);

/// The lines counted as computed: the cells that are not empty.
int Count_Filled(const std::vector<std::string>& cells);

/// The refusal shown when a type has fewer than two computed lines.
std::string Chart_Refusal(char type);

/// What a cell counts for in a total and a share: its number as the results
/// read it (a value entered with "*" at the number behind the mark), taken by
/// its magnitude, as the variances are; a text without a leading number is 0.
double Chart_Cell_Value(std::string_view cell);

/// One plot: `count` slots (empty when no bar reaches them) and the labels of
/// the bars that were filled, or the description of the failure that stopped it.
struct Chart_Bars {
  std::vector<std::optional<double>> shares;
  std::vector<std::string> labels;
  std::string failure;  // empty when the plot succeeded
};

/// The bars of the non-empty cells of `own` (type 'A' or 'B', cell i from
/// line i + 1), each divided by the total of `own` (plus the total of `other`
/// when combined), times 100, and labelled with its own line ("A3").
/// More non-empty cells than `count` slots, a zero divisor or a value beyond
/// the range of a double (too large, or nonzero and too small to be held)
/// stop the plot with a failure and no bars.
Chart_Bars Chart_Plot_Bars(const std::vector<std::string>& own, const std::vector<std::string>& other,
                           bool combined, int count, char type);

}  // namespace core
