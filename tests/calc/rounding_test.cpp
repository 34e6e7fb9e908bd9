// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Rolvia developers

#include "calc/rounding.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "calc/calc_error.h"

namespace rolvia {
namespace {

// Checks that halves round to the even neighbour, first on plain doubles and then with the result
// narrowed to 16 and 32 bits. The narrowing tests go up to both ends of each range and then past
// them, where a CalcError must come in place of a number.
TEST(RoundHalfEven, HalvesGoToTheEvenNeighbour) {
  const std::vector<std::pair<double, double>> cases = {
      {46.5, 46},     {47.5, 48},       {-2.5, -2},     {-3.5, -4},
      {0.5, 0},       {1.5, 2},         {2.4999999, 2}, {2.5000001, 3},
      {-0.4, 0},      {46.0000001, 46}, {113.2, 113},   {4503599627370495.5, 4503599627370496},
      {1e300, 1e300},
  };
  for (const auto& [value, expected] : cases) {
    SCOPED_TRACE(value);
    EXPECT_EQ(RoundHalfEven(value), expected);
  }
}

TEST(NearestInt, RoundsHalfEvenWithinTheRange) {
  // The largest double below 32767.5, as nextafter steps towards 0.0: it still rounds to 32767,
  // while 32767.5 itself goes to 32768 and overflows.
  const double above_half = std::nextafter(32767.5, 0.0);
  EXPECT_EQ(NearestInt16(46.5), 46);
  EXPECT_EQ(NearestInt16(47.5), 48);
  EXPECT_EQ(NearestInt16(-2.5), -2);
  EXPECT_EQ(NearestInt16(above_half), 32767);
  // The range applies to the rounded value: -32768.5 lies below it, but its even neighbour -32768
  // fits.
  EXPECT_EQ(NearestInt16(-32768.5), -32768);
  EXPECT_EQ(NearestInt32(2147483647.4), 2147483647);
  EXPECT_EQ(NearestInt32(-2147483648.5), -2147483648);
}

TEST(NearestInt, OverflowsOutsideTheRange) {
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // 32767.5 and 2147483647.5 round to an even neighbour just outside the range.
  for (double value : {32767.5, 32768.0, -32769.0, -32769.5, 1e10, inf, -inf, nan}) {
    SCOPED_TRACE(value);
    EXPECT_THROW(NearestInt16(value), CalcError);
  }
  for (double value : {2147483647.5, -2147483649.0, 1e19, inf, nan}) {
    SCOPED_TRACE(value);
    try {
      NearestInt32(value);
      ADD_FAILURE() << "no overflow";
    } catch (const CalcError& e) {
      EXPECT_EQ(e.kind(), CalcErrorKind::Overflow);
    }
  }
}

}  // namespace
}  // namespace rolvia
