#pragma once
// The records that keep every window's controls in proportion: the geometry of
// each window and control the first time the window was laid out.
#include <cstdint>
#include <string>
#include <vector>

namespace core {

struct Layout_Record {
  std::string Name;
  std::int32_t Index = 0;
  std::string Form_Name;
  std::int32_t Top = 0;
  std::int32_t Left = 0;
  std::int32_t Height = 0;
  std::int32_t Width = 0;
  std::int32_t Scale_Height = 0;
  std::int32_t Scale_Width = 0;
};

/// The module's tables; records are appended and never removed or replaced.
struct Layout_Tables {
  std::vector<Layout_Record> Form_Records;
  std::vector<Layout_Record> Control_Records;
  bool Resize_Busy = false;
};

/// x + 75000 for a control parked left of a hidden tab page, else x.
std::int32_t Normalize_Left(std::int32_t x);

/// The whole percentage of a current inner measure against the recorded one:
/// current x 100 rounded (halves to even), divided by the record with the
/// fraction dropped. A recorded measure of 0 scales at 100 %.
std::int32_t Scale_Percent(double current, std::int32_t recorded);

/// value x percent / 100, the fraction dropped toward zero.
std::int32_t Scale_By_Percent(std::int32_t value, std::int32_t percent);

/// A measure rounded to whole twips, halves to even.
std::int32_t Round_Half_Even(double value);

/// Left or top that centres a window on the screen: the difference rounded to
/// whole twips (halves to even), then halved with the fraction dropped.
std::int32_t Center_Offset(double screen, double window);

/// A grid column's width: screen width in twips times the factor / 12.5, rounded.
std::int32_t Column_Width(double screen_width_twips, double factor);

}  // namespace core
