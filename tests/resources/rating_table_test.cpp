// SPDX-License-Identifier: GPL-3.0-or-later

// The rating table the table window shows is drawn from resources/tn80_ratings.csv;
// every cell of that file must agree with the rating formulas of standard
// single-strand roller chain No. 80 (pitch 1 in).

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

const std::vector<int> kTeeth = {9,  10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20,
                                 21, 22, 23, 24, 25, 26, 28, 30, 32, 35, 40, 45};
const std::vector<int> kSpeeds = {10,   25,   50,   100,  150,  200,  300,  400,  500,
                                  600,  700,  800,  900,  1000, 1100, 1200, 1400, 1600,
                                  1800, 2000, 2200, 2400, 2600, 2800, 3000};

// Link-plate limit H1 and roller-bushing limit H2 in hp, with Kr = 17 and p = 1 in.
double RatedPower(double teeth, double rpm) {
  const double p = 1;
  const double h1 = 0.004 * std::pow(teeth, 1.08) * std::pow(rpm, 0.9) * std::pow(p, 3 - 0.07 * p);
  const double h2 = 1000 * 17 * std::pow(teeth, 1.5) * std::pow(p, 0.8) / std::pow(rpm, 1.5);
  return std::min(h1, h2);
}

// Three significant figures, as printed: 0.341, 2.88, 37.7, 128.
std::string ThreeFigures(double value) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.3g", value);
  double rounded = std::stod(buffer);
  const int decimals = std::max(0, 2 - static_cast<int>(std::floor(std::log10(rounded))));
  std::snprintf(buffer, sizeof buffer, "%.*f", decimals, rounded);
  return buffer;
}

std::string Lubrication(double teeth, double rpm) {
  const double feet_per_minute = teeth * 1.0 * rpm / 12;
  if (feet_per_minute <= 170) return "I";
  if (feet_per_minute <= 1500) return "II";
  return "III";
}

TEST(RatingTable, EveryCellFollowsTheRatingFormulas) {
  std::ifstream file(TN80_RATINGS_CSV);
  ASSERT_TRUE(file) << TN80_RATINGS_CSV;
  std::string line;
  std::getline(file, line);
  EXPECT_EQ(line, "dientes,rpm,hp,lubricacion");

  std::set<std::pair<int, int>> seen;
  while (std::getline(file, line)) {
    SCOPED_TRACE(line);
    std::istringstream fields(line);
    std::string teeth, rpm, hp, type;
    ASSERT_TRUE(std::getline(fields, teeth, ',') && std::getline(fields, rpm, ',') &&
                std::getline(fields, hp, ',') && std::getline(fields, type));
    const int n_teeth = std::stoi(teeth);
    const int n_rpm = std::stoi(rpm);
    EXPECT_TRUE(seen.insert({n_teeth, n_rpm}).second) << "cell listed twice";
    EXPECT_EQ(hp, ThreeFigures(RatedPower(n_teeth, n_rpm)));
    EXPECT_EQ(type, Lubrication(n_teeth, n_rpm));
  }

  std::set<std::pair<int, int>> expected;
  for (int t : kTeeth)
    for (int n : kSpeeds) expected.insert({t, n});
  EXPECT_EQ(seen, expected) << "the table must hold 24 rows of 25 speeds";
}

}  // namespace
