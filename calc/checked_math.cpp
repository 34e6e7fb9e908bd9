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

double Sine(double radians) { return Finite(std::sin(radians)); }

}  // namespace rolvia
