// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Rolvia developers

#include "calc/rounding.h"

#include <cmath>
#include <limits>

#include "calc/calc_error.h"

namespace rolvia {
namespace {

template <typename Int>
Int NearestInt(double value) {
  const double rounded = RoundHalfEven(value);
  // Every bound of a 16- or 32-bit type is exact as a double; NaN fails both tests.
  if (!(rounded >= std::numeric_limits<Int>::min() && rounded <= std::numeric_limits<Int>::max())) {
    throw CalcError(CalcErrorKind::Overflow);
  }
  return static_cast<Int>(rounded);
}

}  // namespace

double RoundHalfEven(double value) {
  if (!std::isfinite(value)) return value;
  // value - floor(value) is exact for every double, so the halfway test is exact too.
  const double below = std::floor(value);
  const double rest = value - below;
  if (rest < 0.5) return below;
  if (rest > 0.5) return below + 1;
  return std::fmod(below, 2.0) == 0 ? below : below + 1;
}

std::int16_t NearestInt16(double value) { return NearestInt<std::int16_t>(value); }

std::int32_t NearestInt32(double value) { return NearestInt<std::int32_t>(value); }

}  // namespace rolvia
