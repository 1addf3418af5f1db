#include "core/chart_data.h"

#include <cmath>

#include "core/budget_line.h"
#include "core/number_text.h"

namespace core {

namespace {
double Column_Total(const std::vector<std::string>& cells) {
  double total = 0;
  for (const std::string& cell : cells)
    if (!cell.empty()) total += Chart_Cell_Value(cell);
  return total;
}

// A cell whose number is nonzero but too small for a double (a budget file
// may hold "1E-400") would count as 0 and draw no bar: the plot stops instead.
bool Below_The_Range(const std::vector<std::string>& cells) {
  for (const std::string& cell : cells) {
    const auto number = Without_Direct_Mark(cell);
    if (!cell.empty() && Leading_Number_Beyond_Range(number) && !std::isinf(Leading_Number(number))) return true;
  }
  return false;
}
}  // namespace

double Chart_Cell_Value(std::string_view cell) { return std::fabs(Leading_Number(Without_Direct_Mark(cell))); }

int Chart_Column(Chart_Quantity quantity) {
  switch (quantity) {
    case Chart_Quantity::Uncert: return 2;
    case Chart_Quantity::Std: return 9;
    case Chart_Quantity::Variance: return 10;
  }
  return 2;
}

std::string Chart_Title(Chart_Quantity quantity, char type, bool combined) {
  std::string head = "Uncertainty Values";
  if (quantity == Chart_Quantity::Std) head = "STD Uncertainties";
  if (quantity == Chart_Quantity::Variance) head = "Variances";
  const std::string tail = combined ? "Combined Type AB" : std::string("Type ") + type;
  return head + " as % of Total " + tail;
}

int Count_Filled(const std::vector<std::string>& cells) {
  int count = 0;
  for (const std::string& cell : cells)
    if (!cell.empty()) ++count;
  return count;
}

std::string Chart_Refusal(char type) {
  return std::string("At least two Type ") + type + " computed results required for plotting.";
}

Chart_Bars Chart_Plot_Bars(const std::vector<std::string>& own, const std::vector<std::string>& other,
                           bool combined, int count, char type) {
  Chart_Bars result;
  auto fail = [&result](const char* description) {
    result = Chart_Bars{};
    result.failure = description;
    return result;
  };
  if (Below_The_Range(own) || (combined && Below_The_Range(other))) return fail("Value out of range.");
  const double divisor = Column_Total(own) + (combined ? Column_Total(other) : 0.0);
  result.shares.assign(static_cast<std::size_t>(count > 0 ? count : 0), std::nullopt);
  std::size_t n = 0;
  for (std::size_t line = 0; line < own.size(); ++line) {
    const std::string& cell = own[line];
    if (cell.empty()) continue;
    if (n >= result.shares.size()) return fail("Subscript out of range");
    if (divisor == 0) return fail("Division by zero");
    const double share = Chart_Cell_Value(cell) / divisor * 100;
    // A huge value (or a total that overflowed) must not reach the chart as inf or nan.
    if (!std::isfinite(share) || !std::isfinite(divisor)) return fail("Overflow");
    result.shares[n++] = share;
    // The bar is named after its budget line, not its place among the bars.
    result.labels.push_back(type + std::to_string(line + 1));
  }
  return result;
}

}  // namespace core
