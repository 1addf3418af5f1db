#include "core/sample_statistics.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/number_text.h"
#include "core/scaled_arithmetic.h"

namespace core {

Sample_Stats_Result Sample_Statistics(const Meas_Readings& readings) {
  Sample_Stats_Result r;
  Sample_Stats& s = r.stats;
  double sum = 0;
  // A reading no double holds ("1e999", or "1e-999", which would count as 0).
  bool in_range = true;
  for (const std::string& text : readings) {
    if (text.empty()) continue;
    const double v = Leading_Number(text);
    in_range = in_range && !Leading_Number_Beyond_Range(text);
    if (s.n == 0) {
      s.min = v;
      s.max = v;
    }
    s.min = std::min(s.min, v);
    s.max = std::max(s.max, v);
    sum += v;
    ++s.n;
  }
  if (s.n == 0) {
    r.error = Stats_Error::No_Readings;
    return r;
  }
  if (s.n == 1) {
    r.error = Stats_Error::One_Reading;
    return r;
  }
  // Equal readings have no spread; sum / n would leave a rounding residue
  // (0.1 three times gives a mean of 0.10000000000000002) that shows as a
  // standard deviation of 1.7E-17.
  s.mean = s.min == s.max ? s.min : sum / s.n;
  // The deviations of readings close together square below the smallest
  // double (1E-200 and 2E-200 differ by 1E-200): taken as they stand they
  // would give a spread of 0. They are squared divided by a power of two
  // near the largest of them, which changes no digit of the result.
  std::vector<double> deviations;
  for (const std::string& text : readings)
    if (!text.empty()) deviations.push_back(Leading_Number(text) - s.mean);
  const int scale = Scale_Exponent(deviations);
  s.std_dev = std::ldexp(std::sqrt(Scaled_Square_Sum(deviations, scale) / (s.n - 1)), scale);
  s.variance = s.std_dev * s.std_dev;
  // Such a reading, or readings whose squares pass the double range, or a
  // spread or variance below the smallest number a double holds with all its
  // digits (readings that differ are never 0 apart), leave nothing that could
  // be shown as the number it is.
  const bool spread = s.min != s.max;
  if (!in_range || Computed_Beyond_Range(s.mean, false) ||
      Computed_Beyond_Range(s.std_dev, spread) || Computed_Beyond_Range(s.variance, spread))
    r.error = Stats_Error::Out_Of_Range;
  return r;
}

std::optional<double> Coefficient_Of_Variation(double std_dev, double mean) {
  if (mean == 0) return std::nullopt;
  Scaled_Number cv(std_dev);
  cv /= mean;
  cv *= 100;
  if (Computed_Beyond_Range(cv.value(), std_dev != 0)) return std::nullopt;
  return cv.value();
}

std::optional<double> Standard_Error(double std_dev, double n) {
  if (!(n > 0) || !std::isfinite(n)) return std::nullopt;
  const double e = std_dev / std::sqrt(n);
  if (Computed_Beyond_Range(e, std_dev != 0)) return std::nullopt;
  return e;
}

namespace {
constexpr const char* kLabels[9] = {
    "n ...................... ", "Min .................... ", "Max .................... ",
    "Mean ................... ", "Sample StdDev .......... ", "Sample Variance ........ ",
    "Coefficient of Variation ", "Std Error of Mean (n) .. ", "Std Error of Mean ...... ",
};
constexpr int kCoefficient = 6;
}  // namespace

std::string Stats_Text(const Meas_Readings& readings, const Stats_Text_Parts& parts) {
  std::string text;
  if (parts.numbered) {
    // Numbered by the readings present, not by box, so each reading starts in column 5.
    int k = 0;
    for (const std::string& reading : readings) {
      if (reading.empty()) continue;
      const std::string number = std::to_string(++k);
      text += number + ")" + std::string(number.size() < 3 ? 3 - number.size() : 0, ' ') + reading + "\n";
    }
  }
  if (parts.bare)
    for (const std::string& reading : readings)
      if (!reading.empty()) text += reading + "\n";
  if (parts.statistics)
    for (int i = 0; i < 9; ++i)
      text += kLabels[i] + parts.values[static_cast<std::size_t>(i)] + (i == kCoefficient ? "%" : "") + "\n";
  return text;
}

std::string Stats_Pad_Block(const Meas_Readings& readings, const Stats_Text_Parts& parts) {
  return Stats_Text(readings, parts) + "\n";
}

std::vector<std::string> Stats_Print_Lines(std::string_view text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) {
      lines.emplace_back(text.substr(start));
      return lines;
    }
    lines.emplace_back(text.substr(start, end - start));
    start = end + 1;
  }
}

std::string Meas_Stats_Read_Me() {
  const std::string blank = "\r\n\r\n";
  const std::string end = "\r\n";
  return "Sample Standard Deviation (s) and Sample Variance (v)" + blank +
         "s = Sqrt [Summation (Xj - X_Mean) / n - 1 ]" + blank + "where:" + blank +
         "Xj = Measurement value at a particular iteration (j = iteration number)" + blank +
         "X_Mean = Mean for all iterations of X " + blank + "n = Total number of iterations" + blank +
         "Sample Variance (v) is the square of the Sample Standard Deviation (s)" + blank +
         "Population Standard Deviation and Population Variance use only 'n' in the denominator." + blank +
         "Note: Double Mouse click on a measurement value will delete it." + end +
         "Note: Right Mouse click on a measurement value or statistic to copy and paste." + "    " + blank +
         "Measurement Statistic Files are Tab De-Limited values in a single column. This format" + end +
         "can be be used by Excel as well as Excel files imported via this format.";
}

}  // namespace core
