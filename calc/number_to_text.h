// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Rolvia developers

#pragma once

#include <string>

#include "calc/number_format.h"

namespace rolvia {

// The value with exactly two decimals, at least one digit before the decimal
// separator, no grouping and a leading minus for negative values. The value
// is first read as a person reads it, to fifteen significant digits, and
// that decimal is rounded half away from zero:
//
//   0.5 -> "0.50"   7 -> "7.00"   2.675 -> "2.68"   -2.675 -> "-2.68"
//   -0.001 -> "0.00" (never "-0.00")   1e300 -> "1" and 300 zeros and ".00"
//
// A value that is not finite raises CalcError Overflow.
std::string FixedTwo(double value, const NumberFormat& format);

// The shortest text that gives the value to fifteen significant digits, with
// no trailing zeros and no decimal separator for whole numbers. Magnitudes
// from 1e-4 up to below 1e15 are written out; others in scientific form with
// a signed exponent of at least two digits, which StrictNumber reads back:
//
//   1 -> "1"   1.2 -> "1.2"   0 -> "0"   0.1 + 0.2 -> "0.3"   -1.5 -> "-1.5"
//   1e15 -> "1E+15"   0.00001234 -> "1.234E-05"
//
// A value that is not finite raises CalcError Overflow.
std::string GeneralNumber(double value, const NumberFormat& format);

}  // namespace rolvia
