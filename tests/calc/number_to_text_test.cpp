// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Rolvia developers

#include "calc/number_to_text.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "calc/calc_error.h"
#include "calc/text_to_number.h"

namespace rolvia {
namespace {

const NumberFormat kFullStop{".", ","};
const NumberFormat kComma{",", "."};

struct TextCase {
  double value;
  std::string expected;
};

TEST(FixedTwo, ShowsTwoDecimalsRoundedAsAPersonReadsTheValue) {
  const std::vector<TextCase> cases = {
      {0, "0.00"},
      {0.5, "0.50"},
      {2.3, "2.30"},
      {7, "7.00"},
      {46, "46.00"},
      {535.0 / 200, "2.68"},  // 2.67499999999999982... reads as 2.675
      {-2.675, "-2.68"},
      {-12.345, "-12.35"},
      {0.005, "0.01"},
      {0.00499, "0.00"},
      {0.004999999999999999, "0.01"},  // fifteen digits make it 0.005
      {999.995, "1000.00"},
      {-0.001, "0.00"},
      {-0.0, "0.00"},
      {1e-300, "0.00"},
      {123456789012345678.0, "123456789012346000.00"},
      {1e300, "1" + std::string(300, '0') + ".00"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(FixedTwo(c.value, kFullStop), c.expected);
  }
  EXPECT_EQ(FixedTwo(0.65, kComma), "0,65");
  EXPECT_EQ(FixedTwo(-1234.5, kComma), "-1234,50");
}

TEST(GeneralNumber, ShowsFifteenSignificantDigitsWithoutTrailingZeros) {
  const std::vector<TextCase> cases = {
      {0, "0"},
      {-0.0, "0"},
      {1, "1"},
      {1.2, "1.2"},
      {1.3, "1.3"},
      {0.1 + 0.2, "0.3"},
      {-1.5, "-1.5"},
      {100, "100"},
      {1.0 / 3, "0.333333333333333"},
      {2.0 / 3, "0.666666666666667"},
      {123456789012345, "123456789012345"},
      {1e15, "1E+15"},
      {1.5e20, "1.5E+20"},
      {0.0001, "0.0001"},
      {0.00001234, "1.234E-05"},
      {-1e-300, "-1E-300"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(GeneralNumber(c.value, kFullStop), c.expected);
  }
  EXPECT_EQ(GeneralNumber(1.3, kComma), "1,3");
  EXPECT_EQ(GeneralNumber(1.5e20, kComma), "1,5E+20");
}

// Fifteen digits are those of the double itself, not of the shortest text
// that reads back as it: for these the two round differently (the shortest
// digits of the first are 8652663.800931485, of the second
// 46085947270.78955, and of the subnormals 5E-324 and 1E-310).
TEST(GeneralNumber, RoundsTheDoubleItselfNotItsShortestText) {
  const std::vector<TextCase> cases = {
      {-0x1.080eef9a13b11p+23, "-8652663.80093149"},
      {0x1.575df7f0d944p+35, "46085947270.7896"},
      {std::numeric_limits<double>::denorm_min(), "4.94065645841247E-324"},
      {1e-310, "9.99999999999997E-311"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(GeneralNumber(c.value, kFullStop), c.expected);
  }
}

// Small powers and pitches give results below 1: a value in each decade
// from 1e-4 to 1, both sides of each rounding edge and of the change to the
// scientific form, in both forms at once.
TEST(NumberToText, ShowsSmallValuesInEachDecade) {
  struct Case {
    double value;
    std::string fixed;
    std::string general;
  };
  const std::vector<Case> cases = {
      {0.00009999, "0.00", "9.999E-05"},
      {0.0001, "0.00", "0.0001"},
      {0.0007, "0.00", "0.0007"},
      {-0.0007, "0.00", "-0.0007"},
      {0.00123, "0.00", "0.00123"},
      {0.0049, "0.00", "0.0049"},
      {0.005, "0.01", "0.005"},
      {0.007, "0.01", "0.007"},
      {-0.007, "-0.01", "-0.007"},
      {0.0099, "0.01", "0.0099"},
      {0.01, "0.01", "0.01"},
      {0.0149, "0.01", "0.0149"},
      {0.015, "0.02", "0.015"},
      {0.05, "0.05", "0.05"},
      {-0.05, "-0.05", "-0.05"},
      {0.0949, "0.09", "0.0949"},
      {0.095, "0.10", "0.095"},
      {0.0999, "0.10", "0.0999"},
      {0.1, "0.10", "0.1"},
      {0.123, "0.12", "0.123"},
      {0.5, "0.50", "0.5"},
      {0.994, "0.99", "0.994"},
      {0.995, "1.00", "0.995"},
      {0.999999999999999, "1.00", "0.999999999999999"},
      {0.9999999999999999, "1.00", "1"},
      {1, "1.00", "1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(FixedTwo(c.value, kFullStop), c.fixed);
    EXPECT_EQ(GeneralNumber(c.value, kFullStop), c.general);
  }
  EXPECT_EQ(FixedTwo(0.05, kComma), "0,05");
  EXPECT_EQ(GeneralNumber(0.007, kComma), "0,007");
}

TEST(GeneralNumber, ReadsBackToFifteenDigits) {
  for (const auto& format : {kFullStop, kComma}) {
    for (double value : {1.7, 1.0 / 3, -2.5e-7, 6.02214076e23, 1e-300, 1.7976931348623e308}) {
      SCOPED_TRACE(value);
      const std::string text = GeneralNumber(value, format);
      EXPECT_EQ(GeneralNumber(StrictNumber(text, format), format), text);
    }
  }
}

// Leaves digits on the stack where the conversions' own buffers will lie, so
// that reading past the end of such a buffer shows up as a wrong exponent.
[[gnu::noinline]] void LeaveDigitsOnTheStack() {
  volatile char junk[512];
  for (auto& c : junk) c = '7';
}

TEST(NumberToText, ReadsOnlyItsOwnDigits) {
  // Found by fuzzing: the exponent was read up to a terminating zero that the
  // buffer did not hold, and 999.899296875 showed as 9.99899296875E+23.
  for (double value : {999.899296875, 2.5, 1e-3, 123456.0}) {
    SCOPED_TRACE(value);
    LeaveDigitsOnTheStack();
    const std::string general = GeneralNumber(value, kFullStop);
    LeaveDigitsOnTheStack();
    const std::string fixed = FixedTwo(value, kFullStop);
    EXPECT_EQ(StrictNumber(general, kFullStop), value) << general;
    EXPECT_NEAR(StrictNumber(fixed, kFullStop), value, 0.005) << fixed;
  }
}

TEST(NumberToText, RefusesValuesThatAreNotFinite) {
  for (double value :
       {std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
        std::numeric_limits<double>::quiet_NaN()}) {
    SCOPED_TRACE(value);
    EXPECT_THROW(FixedTwo(value, kFullStop), CalcError);
    EXPECT_THROW(GeneralNumber(value, kFullStop), CalcError);
  }
}

}  // namespace
}  // namespace rolvia
