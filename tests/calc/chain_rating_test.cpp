// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Rolvia developers

#include "calc/chain_rating.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace rolvia {
namespace {

// The rating formulas written out again, apart from the program's, so that
// a constant mistyped there shows here; the published cells below guard
// against a mistake made in both.
double IndependentRating(double teeth, double rpm, double pitch) {
  const double plates =
      0.004 * std::pow(teeth, 1.08) * std::pow(rpm, 0.9) * std::pow(pitch, 3 - 0.07 * pitch);
  const double rollers = 17000 * std::pow(teeth, 1.5) * std::pow(pitch, 0.8) / std::pow(rpm, 1.5);
  return std::min(plates, rollers);
}

// ANSI ratings of one strand on a 17-tooth sprocket, as published, in hp
// and as printed: a cell agrees when the rating rounds to it.
struct PublishedCell {
  int chain;
  double pitch;
  int rpm;
  const char* hp;
};

double HalfLastDigit(const std::string& printed) {
  const auto point = printed.find('.');
  const int decimals =
      point == std::string::npos ? 0 : static_cast<int>(printed.size() - point - 1);
  return 0.5 * std::pow(10.0, -decimals);
}

TEST(ChainRating, MatchesThePublishedRatings) {
  // Only sizes whose published cells could be checked against a printed
  // table; the other six are held to the formula by the test below.
  const PublishedCell kCells[] = {
      // No. 40 up to its peak near 1800 rpm, where the plates govern; No. 80
      // on both sides of its peak, the rollers governing at 3000 rpm.
      {40, 0.5, 100, "0.69"},  {40, 0.5, 500, "2.93"}, {40, 0.5, 1000, "5.48"},
      {40, 0.5, 1800, "8.96"}, {80, 1, 100, "5.38"},   {80, 1, 1000, "37.7"},
      {80, 1, 3000, "7.25"},
  };
  for (const auto& cell : kCells) {
    SCOPED_TRACE("No. " + std::to_string(cell.chain) + " at " + std::to_string(cell.rpm) + " rpm");
    EXPECT_NEAR(StrandRating(17, cell.rpm, cell.pitch), std::stod(cell.hp), HalfLastDigit(cell.hp));
  }
}

TEST(ChainRating, FollowsTheFormulasOverEverySizeTeethAndSpeed) {
  for (const ChainSize& size : kChainSizes) {
    for (double teeth : {9.0, 11.0, 17.0, 25.0, 45.0, 120.0}) {
      for (double rpm : {1.0, 10.0, 250.0, 900.0, 1750.0, 3000.0, 10000.0}) {
        SCOPED_TRACE("No. " + std::to_string(size.number) + ", " + std::to_string(teeth) +
                     " teeth, " + std::to_string(rpm) + " rpm");
        const double expected = IndependentRating(teeth, rpm, size.pitch);
        EXPECT_NEAR(StrandRating(teeth, rpm, size.pitch), expected, 1e-12 * expected);
      }
    }
  }
}

TEST(ChainRating, TheEightSizesAreTheStandardPitches) {
  const struct {
    int number;
    double pitch;
  } kSizes[] = {{40, 0.5},   {50, 0.625}, {60, 0.75},  {80, 1.0},
                {100, 1.25}, {120, 1.5},  {140, 1.75}, {160, 2.0}};
  ASSERT_EQ(std::size(kSizes), kChainSizes.size());
  for (std::size_t k = 0; k < kChainSizes.size(); ++k) {
    EXPECT_EQ(kChainSizes[k].number, kSizes[k].number);
    EXPECT_EQ(kChainSizes[k].pitch, kSizes[k].pitch);
  }
  EXPECT_EQ(kChainNo80.number, 80);
}

TEST(ChainRating, MoreStrandsCarryTheirFactorTimesOne) {
  const double one = StrandRating(20, 750, 0.5);
  EXPECT_NEAR(one, 5.04, 0.005);
  const struct {
    int strands;
    double factor;
  } kFactors[] = {{1, 1.0}, {2, 1.7}, {3, 2.5}, {4, 3.3}};
  for (const auto& f : kFactors) {
    SCOPED_TRACE(std::to_string(f.strands) + " strands");
    EXPECT_DOUBLE_EQ(ChainRating(20, 750, 0.5, f.strands), one * f.factor);
  }
  EXPECT_NEAR(ChainRating(20, 750, 0.5, 2), 8.56, 0.005);  // carries the defaults' PD of 6.50
}

TEST(ChainRating, AChainAtRestCarriesNothing) { EXPECT_EQ(StrandRating(17, 0, 1), 0); }

// Chain speed p x N x n / 12 ft/min. Each row's speeds give exactly the
// limits of types I and II, and a little above each.
TEST(ChainRating, LubricationChangesAtEachSizesLimits) {
  const struct {
    int number;
    double type_one_up_to;
    double type_two_up_to;
  } kLimits[] = {{40, 300, 2300},  {50, 250, 2000},  {60, 220, 1800},  {80, 170, 1500},
                 {100, 150, 1300}, {120, 130, 1200}, {140, 115, 1100}, {160, 100, 1000}};
  ASSERT_EQ(std::size(kLimits), kChainSizes.size());
  for (std::size_t k = 0; k < kChainSizes.size(); ++k) {
    const ChainSize& size = kChainSizes[k];
    SCOPED_TRACE("No. " + std::to_string(size.number));
    ASSERT_EQ(size.number, kLimits[k].number);
    // On 12 teeth, n rpm give p x n ft/min, so n = limit / p.
    const auto at = [&](double feet_per_minute) {
      return LubricationFor(size, 12, feet_per_minute / size.pitch);
    };
    EXPECT_DOUBLE_EQ(ChainSpeed(size.pitch, 12, kLimits[k].type_one_up_to / size.pitch),
                     kLimits[k].type_one_up_to);
    EXPECT_EQ(at(kLimits[k].type_one_up_to), Lubrication::I);
    EXPECT_EQ(at(kLimits[k].type_one_up_to + 1), Lubrication::II);
    EXPECT_EQ(at(kLimits[k].type_two_up_to), Lubrication::II);
    EXPECT_EQ(at(kLimits[k].type_two_up_to + 1), Lubrication::III);
  }
  EXPECT_EQ(ChainSpeed(0.5, 20, 750), 625);
}

}  // namespace
}  // namespace rolvia
