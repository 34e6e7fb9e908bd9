// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Rolvia developers

// The chain's pull and strength, the sprockets' outside diameters and the
// wear limit: the figures the selection quotes beside its ratings.

#include "calc/chain_strength.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "calc/chain_rating.h"
#include "calc/chain_wear.h"
#include "calc/sprocket_size.h"

namespace rolvia {
namespace {

// The minimum ultimate tensile strengths of ANSI/ASME B29.1 as the makers'
// catalogues print them, single strand, in lbf rounded to tens.
TEST(TensileStrength, MatchesThePublishedMinimums) {
  const struct {
    int chain;
    double lbf;
  } kPublished[] = {{40, 3125},   {50, 4880},   {60, 7030},   {80, 12500},
                    {100, 19530}, {120, 28125}, {140, 38280}, {160, 50000}};
  ASSERT_EQ(std::size(kPublished), kChainSizes.size());
  for (std::size_t k = 0; k < kChainSizes.size(); ++k) {
    SCOPED_TRACE("No. " + std::to_string(kPublished[k].chain));
    ASSERT_EQ(kChainSizes[k].number, kPublished[k].chain);
    EXPECT_NEAR(TensileStrength(kChainSizes[k].pitch, 1), kPublished[k].lbf, 5);
  }
  // Strands add their strengths.
  EXPECT_EQ(TensileStrength(0.5, 2), 6250);
  EXPECT_EQ(TensileStrength(1, 4), 50000);
}

// One hp is 550 ft lbf/s: 6.5 hp at 625 ft/min pull 6.5 x 550 x 60 / 625 lbf.
TEST(ChainPull, IsThePowerOverTheSpeed) {
  EXPECT_DOUBLE_EQ(ChainPull(6.5, 625), 6.5 * 550 * 60 / 625);  // 343.2
  EXPECT_DOUBLE_EQ(ChainPull(1, 33000), 1);
  EXPECT_DOUBLE_EQ(ChainPull(2, 100), 660);
}

// OD = p (0.6 + cot(180 deg / N)), written again with the library's pi and
// tangent; hand values where the cotangent is known (with the program's pi,
// a few units in the last place off), and a sprocket maker's table of the
// outside diameter for a pitch of 1, 8.516 at 25 teeth: No. 120 (38.1 mm),
// 25 teeth, is 324.46 mm across.
TEST(OutsideDiameter, IsThePitchTimesTheMakersFormula) {
  const double pi = std::acos(-1.0);
  const struct {
    double pitch, teeth, od, within;
  } kCases[] = {
      {1, 2, 0.6, 1e-14},                         // cot 90 deg = 0
      {1, 4, 1.6, 1e-14},                         // cot 45 deg = 1
      {2, 6, 2 * (0.6 + std::sqrt(3.0)), 1e-13},  // cot 30 deg = sqrt 3
      {1, 25, 8.516, 0.0005},
      {38.1, 25, 324.4596, 0.0005 * 38.1},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::to_string(c.teeth) + " teeth, pitch " + std::to_string(c.pitch));
    EXPECT_NEAR(OutsideDiameter(c.pitch, c.teeth), c.od, c.within);
  }
  for (const double teeth : {9.0, 17.5, 46.0, 120.0, 300.0}) {
    EXPECT_NEAR(OutsideDiameter(0.75, teeth), 0.75 * (0.6 + 1 / std::tan(pi / teeth)), 1e-9)
        << teeth;
  }
}

// The smaller of 3 % and 200 / M %: the two meet at M = 66 2/3.
TEST(StretchLimit, IsTheSmallerOfThreePercentAndTwoHundredOverTheTeeth) {
  const struct {
    double teeth, percent, within;
  } kCases[] = {
      {20, 3, 0},        {46, 3, 0},         {66, 3, 0},      {200.0 / 3, 3, 1e-15},
      {67, 2.99, 0.005}, {120, 1.67, 0.005}, {100, 2, 1e-15}, {400, 0.5, 1e-15},
  };
  for (const auto& c : kCases) {
    EXPECT_NEAR(StretchLimit(c.teeth), c.percent, c.within) << c.teeth << " teeth";
  }
  DesignLimits other;
  other.most_stretch = 2;
  other.stretch_teeth = 150;
  EXPECT_EQ(StretchLimit(50, other), 2);
  EXPECT_EQ(StretchLimit(100, other), 1.5);
}

}  // namespace
}  // namespace rolvia
