// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Rolvia developers

#pragma once

namespace rolvia {

// Arithmetic with the checks every calculation step applies before it stores
// a value or goes on. Each raises CalcError instead of returning a value that
// is not a finite double:
//
//   Divide(1, 0)   -> DivisionByZero     Divide(0, 0) -> Overflow
//   Multiply(1e200, 1e200) -> Overflow   SquareRoot(-1) -> InvalidArgument
double Add(double a, double b);
double Subtract(double a, double b);
double Multiply(double a, double b);
double Divide(double dividend, double divisor);
double SquareRoot(double value);
double Sine(double radians);

// Returns the value when it is finite, else raises CalcError Overflow.
double Finite(double value);

}  // namespace rolvia
