// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Rolvia developers

#include "calc/checked_math.h"

#include <cmath>

#include "calc/calc_error.h"

namespace rolvia {

double Finite(double value) {
  if (!std::isfinite(value)) throw CalcError(CalcErrorKind::Overflow);
  return value;
}

double Add(double a, double b) { return Finite(a + b); }

double Subtract(double a, double b) { return Finite(a - b); }

double Multiply(double a, double b) { return Finite(a * b); }

double Divide(double dividend, double divisor) {
  if (divisor == 0) {
    // Zero over zero has no value at all, which counts as an overflow.
    throw CalcError(dividend == 0 ? CalcErrorKind::Overflow : CalcErrorKind::DivisionByZero);
  }
  return Finite(dividend / divisor);
}

double SquareRoot(double value) {
  if (value < 0) throw CalcError(CalcErrorKind::InvalidArgument);
  return Finite(std::sqrt(value));
}

double Sine(double radians) {
#ifdef __EMSCRIPTEN__
  // The web build's C library (musl) rounds the sine of some angles to the
  // other neighbour than glibc does, 45 degrees among them (four teeth), and
  // a large pitch then shows other digits. Its long double has 113 bits:
  // rounded from there the sine is the nearest double, which is glibc's for
  // every whole number of teeth and all but about one angle in a thousand.
  return Finite(static_cast<double>(std::sin(static_cast<long double>(radians))));
#else
  return Finite(std::sin(radians));
#endif
}

}  // namespace rolvia
