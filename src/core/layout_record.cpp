#include "core/layout_record.h"

#include <cmath>

namespace core {

std::int32_t Normalize_Left(std::int32_t x) { return x < 0 ? x + 75000 : x; }

std::int32_t Round_Half_Even(double value) {
  return static_cast<std::int32_t>(std::nearbyint(value));  // default rounding mode: to even
}

std::int32_t Scale_Percent(double current, std::int32_t recorded) {
  if (recorded == 0) return 100;
  const double scaled = std::nearbyint(current * 100.0);
  return static_cast<std::int32_t>(std::trunc(scaled / recorded));
}

std::int32_t Scale_By_Percent(std::int32_t value, std::int32_t percent) {
  const std::int64_t product = static_cast<std::int64_t>(value) * percent;
  return static_cast<std::int32_t>(product / 100);  // C++ division truncates toward zero
}

std::int32_t Center_Offset(double screen, double window) {
  const std::int32_t difference = Round_Half_Even(screen - window);
  return difference / 2;
}

std::int32_t Column_Width(double screen_width_twips, double factor) {
  // Half away from zero: the widths are plain rounded products.
  return static_cast<std::int32_t>(std::llround(screen_width_twips * factor / 12.5));
}

}  // namespace core
