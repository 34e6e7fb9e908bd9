// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Rolvia developers

#include "calc/chain_units.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace rolvia {
namespace {

constexpr PitchUnit kInches = PitchUnit::Inches;
constexpr PitchUnit kMm = PitchUnit::Millimetres;

// The eight pitches in millimetres as the metric catalogues print them, and
// the unit each pitch selects from either last choice.
TEST(PitchUnitFor, SelectsTheUnitOfAStandardPitch) {
  const struct {
    double pitch;
    std::optional<std::size_t> inches;  // its size when read in inches
    std::optional<std::size_t> mm;      // and in millimetres
    PitchUnit after_inches, after_mm;   // the list after each last choice
  } kCases[] = {
      {0.5, 0, {}, kInches, kInches},
      {0.625, 1, {}, kInches, kInches},
      {2, 7, {}, kInches, kInches},
      {12.7, {}, 0, kMm, kMm},
      {15.875, {}, 1, kMm, kMm},
      {15.88, {}, 1, kMm, kMm},  // as catalogues round it
      {19.05, {}, 2, kMm, kMm},
      {25.4, {}, 3, kMm, kMm},
      {31.75, {}, 4, kMm, kMm},
      {38.1, {}, 5, kMm, kMm},
      {44.45, {}, 6, kMm, kMm},
      {50.8, {}, 7, kMm, kMm},
      // On the millimetre tolerance and just off it.
      {12.71, {}, 0, kMm, kMm},
      {12.69, {}, 0, kMm, kMm},
      {12.711, {}, {}, kInches, kMm},
      {12.689, {}, {}, kInches, kMm},
      {50.81, {}, 7, kMm, kMm},
      {50.811, {}, {}, kInches, kMm},
      // In inches only the pitch itself, as the window has always matched it.
      {0.51, {}, {}, kInches, kMm},
      {0.3, {}, {}, kInches, kMm},
      {1e300, {}, {}, kInches, kMm},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::to_string(c.pitch));
    EXPECT_EQ(SizeOfPitch(c.pitch, kInches), c.inches);
    EXPECT_EQ(SizeOfPitch(c.pitch, kMm), c.mm);
    EXPECT_EQ(PitchUnitFor(c.pitch, kInches), c.after_inches);
    EXPECT_EQ(PitchUnitFor(c.pitch, kMm), c.after_mm);
  }
}

// Against the definitions: the inch is 25.4 mm, the hp 745.699872 W, the
// pound-force 0.45359237 kg at 9.80665 m/s2, the foot 0.3048 m.
TEST(ChainUnits, ConvertByTheDefinitions) {
  EXPECT_DOUBLE_EQ(InInches(12.7, kMm), 0.5);
  EXPECT_EQ(InInches(0.625, kInches), 0.625);
  EXPECT_DOUBLE_EQ(InOtherUnit(0.5, kInches), 12.7);
  EXPECT_DOUBLE_EQ(InOtherUnit(500.805, kMm), 19.716732283464567);
  EXPECT_DOUBLE_EQ(InHp(0.745699872, PowerUnit::Kilowatts), 1);
  EXPECT_EQ(InHp(6.5, PowerUnit::Hp), 6.5);
  EXPECT_NEAR(InHp(4.85, PowerUnit::Kilowatts), 6.50396, 1e-5);
  EXPECT_NEAR(InKilowatts(6.5, PowerUnit::Hp), 4.84705, 1e-5);
  EXPECT_EQ(InKilowatts(6.5, PowerUnit::Kilowatts), 6.5);
  EXPECT_DOUBLE_EQ(kNewtonsPerPoundForce, 0.45359237 * 9.80665);
  EXPECT_DOUBLE_EQ(kMetresPerSecondPerFootPerMinute, 0.3048 / 60);
}

}  // namespace
}  // namespace rolvia
