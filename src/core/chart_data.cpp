#include "core/chart_data.h"

#include <cmath>

#include "core/number_text.h"

namespace core {

namespace {
double Column_Total(const std::vector<std::string>& cells) {
  double total = 0;
  for (const std::string& cell : cells)
    if (!cell.empty()) total += Leading_Number(cell);
  return total;
}
}  // namespace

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
  const double divisor = Column_Total(own) + (combined ? Column_Total(other) : 0.0);
  result.shares.assign(static_cast<std::size_t>(count > 0 ? count : 0), std::nullopt);
  std::size_t n = 0;
  for (const std::string& cell : own) {
    if (cell.empty()) continue;
    if (n >= result.shares.size()) return fail("Subscript out of range");
    if (divisor == 0) return fail("Division by zero");
    const double share = Leading_Number(cell) / divisor * 100;
    // A huge value (or a total that overflowed) must not reach the chart as inf or nan.
    if (!std::isfinite(share) || !std::isfinite(divisor)) return fail("Overflow");
    result.shares[n++] = share;
    result.labels.push_back(type + std::to_string(n));
  }
  return result;
}

}  // namespace core
