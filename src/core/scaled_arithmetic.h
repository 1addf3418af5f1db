#pragma once
// Products, quotients and sums of powers of numbers far from 1, worked out so
// that no step leaves the double range while the whole stays inside it:
// 1E-200 x 1E-200 / 1E-300 is 1E-100, where the plain steps give 0 / 1E-300.
// Numbers are only ever scaled by powers of two, which change no digit, so
// wherever the plain steps stay in range the result is the very same double.
#include <span>

namespace core {

/// A number kept as a mantissa and a power of two apart: multiplying and
/// dividing never under- or overflow, and value() rounds once at the end.
class Scaled_Number {
 public:
  explicit Scaled_Number(double value);
  Scaled_Number& operator*=(const Scaled_Number& other);
  Scaled_Number& operator*=(double value) { return *this *= Scaled_Number(value); }
  /// The quotient, rounded as the plain division rounds; value must not be 0.
  Scaled_Number& operator/=(double value);
  /// 1 / value, rounded as the plain reciprocal; value must not be 0.
  static Scaled_Number Reciprocal(double value);
  /// The double it stands for: +-infinity past the largest, 0 or a number of
  /// fewer digits below the smallest (Computed_Beyond_Range tells them).
  double value() const;

 private:
  void normalize();
  double mantissa_ = 0;  // 0, or 0.5 <= |mantissa| < 1
  int exponent_ = 0;
};

/// The power of two e that brings the largest of some magnitudes near 1:
/// numbers divided by 2^e (std::ldexp(x, -e)) square, and raise to the fourth
/// power, without leaving the double range. 0 for a largest of 0.
int Scale_Exponent(double largest_magnitude);

/// The power of two that Scale_Exponent gives for the largest magnitude of numbers.
int Scale_Exponent(std::span<const double> numbers);

/// The sum of the squares of the numbers each divided by 2^scale: the sum of
/// their own squares is that times 4^scale, without a square leaving the range.
double Scaled_Square_Sum(std::span<const double> numbers, int scale);

/// The square root of the sum of the squares, the numbers scaled first, so
/// that squares too small or too large for a double spoil no result that a
/// double holds.
double Root_Sum_Square(std::span<const double> numbers);

}  // namespace core
