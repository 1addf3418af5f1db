/*
 * Tests integer helpers that rescale recorded form measures to the current screen. They cover
 * percent scaling with the fraction dropped, restoring hidden tab page positions, centring
 * offsets, and column widths derived from the screen width and a factor.
 */
#include "core/layout_record.h"

#include <gtest/gtest.h>

namespace {

TEST(LayoutRecord, PercentOfTheRecordedInnerSizeDropsTheFraction) {
  // 911 × 100 / 700 = 130.14, which drops to 130.
  EXPECT_EQ(core::Scale_Percent(911, 700), 130);  // 130.14
  EXPECT_EQ(core::Scale_Percent(700, 700), 100);
  EXPECT_EQ(core::Scale_Percent(350, 700), 50);
  // A recorded measure of 0 scales that axis at 100 %.
  EXPECT_EQ(core::Scale_Percent(500, 0), 100);
}

TEST(LayoutRecord, ScaledMeasuresDropTheFractionTowardZero) {
  EXPECT_EQ(core::Scale_By_Percent(120, 130), 156);
  EXPECT_EQ(core::Scale_By_Percent(230, 130), 299);
  // -525 × 50 / 100 = -262.5 becomes -262, truncated toward zero rather than floored.
  EXPECT_EQ(core::Scale_By_Percent(-525, 50), -262);
}

TEST(LayoutRecord, NormalizeLeftUndoesTheParkingOfHiddenTabPages) {
  EXPECT_EQ(core::Normalize_Left(-68050), 6950);
  EXPECT_EQ(core::Normalize_Left(120), 120);
  EXPECT_EQ(core::Normalize_Left(0), 0);
}

TEST(LayoutRecord, CentringRoundsHalvesToEvenThenHalvesTowardZero) {
  // 12000 - 7665 = 4335, and halving gives 2167.5, truncated to 2167. Likewise 1000 - 1101 = -101
  // halves to -50.
  EXPECT_EQ(core::Center_Offset(12000, 7665), 2167);
  EXPECT_EQ(core::Center_Offset(1000, 1101), -50);  // a window 101 twips wider than the screen
  EXPECT_EQ(core::Center_Offset(1000.5, 0), 500);   // 1000.5 rounds to 1000
  EXPECT_EQ(core::Center_Offset(1001.5, 0), 501);   // 1001.5 rounds to 1002
}

TEST(LayoutRecord, ColumnWidthsFollowTheScreen) {
  // On a screen 500 twips wide.
  const double factors[] = {0.7, 2.76, 1, 0.85, 0.6, 0.9, 0.84, 0.84, 0.84, 1.35, 1.35};
  // Each width is 500 × factor / 12.5 rounded to nearest: 2.76 gives 110.4 → 110, and 0.84 gives
  // 33.6 → 34.
  const int widths[] = {28, 110, 40, 34, 24, 36, 34, 34, 34, 54, 54};
  for (int c = 0; c < 11; ++c) EXPECT_EQ(core::Column_Width(500, factors[c]), widths[c]) << c;
  const double results[] = {1.2, 1.8, 1.8, 1.8, 1.8, 1.3, 1.8, 0.78};
  const int result_widths[] = {48, 72, 72, 72, 72, 52, 72, 31};
  for (int c = 0; c < 8; ++c) EXPECT_EQ(core::Column_Width(500, results[c]), result_widths[c]) << c;
}

}  // namespace
