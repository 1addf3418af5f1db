#include "core/scaled_arithmetic.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/number_text.h"

namespace {

using core::Scaled_Number;

// (a x b) x (1 / c), as the line evaluation takes it.
double line_product(double a, double b, double c) {
  Scaled_Number s(a);
  s *= b;
  s *= Scaled_Number::Reciprocal(c);
  return s.value();
}

// Where the plain steps stay in range, the very same double; where a step
// alone would leave it, the number the whole is.
TEST(ScaledNumber, SameAsThePlainStepsInRangeAndRightBeyondThem) {
  const double in_range[][3] = {{1, 1, 3}, {0.1, 0.7, 3}, {-2.5, 1e10, 7}, {1e-150, 1e-150, 1e-150}, {3, -7, 1e300}};
  for (const auto& r : in_range) EXPECT_EQ(line_product(r[0], r[1], r[2]), (r[0] * r[1]) * (1 / r[2])) << r[0];
  EXPECT_EQ(core::Number_Text(line_product(1e-200, 1e-200, 1e-300)), "1E-100");
  EXPECT_EQ(core::Number_Text(line_product(1e200, 1e200, 1e300)), "1E+100");
  Scaled_Number q(1e-299);
  q /= 1e10;
  q *= 100;
  EXPECT_EQ(core::Number_Text(q.value()), "1E-307");
  // Beyond the range as a whole: infinity, or below the smallest full double.
  EXPECT_TRUE(std::isinf(line_product(1e300, 1e300, 1)));
  EXPECT_TRUE(core::Computed_Beyond_Range(line_product(1e-300, 1e-300, 1), true));
  EXPECT_TRUE(core::Computed_Beyond_Range(line_product(1e-300, 1e-10, 1), true));
  EXPECT_EQ(line_product(0, 5, 2), 0);
}

TEST(RootSumSquare, SquaresBeyondTheRangeSpoilNoResultInIt) {
  const std::vector<double> plain = {0.1, 0.2, -0.3};
  EXPECT_EQ(core::Root_Sum_Square(plain), std::sqrt(0.1 * 0.1 + 0.2 * 0.2 + 0.3 * 0.3));
  for (double scale : {1e-200, 1e200}) {
    const std::vector<double> far = {3 * scale, 4 * scale};
    EXPECT_NEAR(core::Root_Sum_Square(far) / scale, 5, 1e-14) << scale;
  }
  EXPECT_EQ(core::Root_Sum_Square(std::vector<double>{}), 0);
  EXPECT_EQ(core::Root_Sum_Square(std::vector<double>{0, 0}), 0);
  EXPECT_EQ(core::Scale_Exponent(0), 0);
  EXPECT_EQ(core::Scale_Exponent(1), 1);
}

}  // namespace
