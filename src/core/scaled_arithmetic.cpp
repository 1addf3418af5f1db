/*
 * Works products, quotients and sums of squares as a mantissa in [0.5, 1) times a power of two.
 * Each operation multiplies or divides the mantissas and adds or subtracts the exponents, then
 * normalizes, and value() applies the exponent once through ldexp. Scale_Exponent and
 * Scaled_Square_Sum let callers divide by 2^e before squaring and multiply back afterwards.
 */
#include "core/scaled_arithmetic.h"

#include <algorithm>
#include <cmath>

namespace core {

Scaled_Number::Scaled_Number(double value) : mantissa_(value) { normalize(); }

// Brings the mantissa back into [0.5, 1): a power of two changes no digit.
void Scaled_Number::normalize() {
  // Zero, infinity and NaN stay in the mantissa as they are, so value() still returns them.
  if (mantissa_ == 0 || !std::isfinite(mantissa_)) return;
  int e = 0;
  // For example, 12 becomes 0.75 with e = 4, since 0.75 x 16 = 12.
  mantissa_ = std::frexp(mantissa_, &e);
  exponent_ += e;
}

Scaled_Number& Scaled_Number::operator*=(const Scaled_Number& other) {
  mantissa_ *= other.mantissa_;
  exponent_ += other.exponent_;
  normalize();
  return *this;
}

Scaled_Number& Scaled_Number::operator/=(double value) {
  const Scaled_Number divisor(value);
  // Two normalized mantissas give a quotient between 0.5 and 2, which never leaves the range.
  mantissa_ /= divisor.mantissa_;
  exponent_ -= divisor.exponent_;
  normalize();
  return *this;
}

Scaled_Number Scaled_Number::Reciprocal(double value) {
  Scaled_Number one(1.0);
  one /= value;
  return one;
}

double Scaled_Number::value() const { return std::ldexp(mantissa_, exponent_); }

int Scale_Exponent(double largest_magnitude) {
  if (largest_magnitude == 0 || !std::isfinite(largest_magnitude)) return 0;
  int e = 0;
  std::frexp(largest_magnitude, &e);
  return e;
}

int Scale_Exponent(std::span<const double> numbers) {
  double largest = 0;
  for (double x : numbers) largest = std::max(largest, std::fabs(x));
  return Scale_Exponent(largest);
}

double Scaled_Square_Sum(std::span<const double> numbers, int scale) {
  double sum = 0;
  for (double x : numbers) {
    const double scaled = std::ldexp(x, -scale);
    sum += scaled * scaled;
  }
  return sum;
}

double Root_Sum_Square(std::span<const double> numbers) {
  for (double x : numbers)
    if (!std::isfinite(x)) return std::fabs(x);
  const int scale = Scale_Exponent(numbers);
  return std::ldexp(std::sqrt(Scaled_Square_Sum(numbers, scale)), scale);
}

}  // namespace core
