// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Rolvia developers

// The rating table the table window shows is drawn from resources/tn80_ratings.csv.
// Every cell of that file must agree with the rating formulas of standard
// single-strand roller chain No. 80 (pitch 1 in); and since those formulas are
// copied here from the tool, a constant wrong in both would agree with itself, so
// cells are also pinned to the published ratings and to lubrication boundaries
// worked out by hand.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

// Written out again rather than taken from tools/tn80_table.cpp on purpose: the
// test is an independent oracle, so a row or a speed dropped from the tool fails.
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

struct Cell {
  int teeth = 0;
  int rpm = 0;
  std::string hp;
  std::string lubrication;
};

// The data file's cells in file order; a missing file, a wrong header or a
// malformed line fails the calling test.
std::vector<Cell> ReadCells() {
  std::vector<Cell> cells;
  std::ifstream file(TN80_RATINGS_CSV);
  EXPECT_TRUE(file) << TN80_RATINGS_CSV;
  std::string line;
  std::getline(file, line);
  EXPECT_EQ(line, "dientes,rpm,hp,lubricacion");
  while (std::getline(file, line)) {
    std::istringstream fields(line);
    std::string teeth, rpm;
    Cell cell;
    if (!(std::getline(fields, teeth, ',') && std::getline(fields, rpm, ',') &&
          std::getline(fields, cell.hp, ',') && std::getline(fields, cell.lubrication))) {
      ADD_FAILURE() << "malformed line: " << line;
      continue;
    }
    cell.teeth = std::stoi(teeth);
    cell.rpm = std::stoi(rpm);
    cells.push_back(cell);
  }
  return cells;
}

std::map<std::pair<int, int>, Cell> ByTeethAndSpeed(const std::vector<Cell>& cells) {
  std::map<std::pair<int, int>, Cell> table;
  for (const Cell& cell : cells) table[{cell.teeth, cell.rpm}] = cell;
  return table;
}

TEST(RatingTable, EveryCellFollowsTheRatingFormulas) {
  std::set<std::pair<int, int>> seen;
  for (const Cell& cell : ReadCells()) {
    SCOPED_TRACE(std::to_string(cell.teeth) + " teeth, " + std::to_string(cell.rpm) + " rpm");
    EXPECT_TRUE(seen.insert({cell.teeth, cell.rpm}).second) << "cell listed twice";
    EXPECT_EQ(cell.hp, ThreeFigures(RatedPower(cell.teeth, cell.rpm)));
    EXPECT_EQ(cell.lubrication, Lubrication(cell.teeth, cell.rpm));
  }

  std::set<std::pair<int, int>> expected;
  for (int t : kTeeth)
    for (int n : kSpeeds) expected.insert({t, n});
  EXPECT_EQ(seen, expected) << "the table must hold 24 rows of 25 speeds";
}

// The published standard rating of No. 80 chain on a 17-tooth sprocket, in hp:
// the link-plate limit at low speeds, the roller-bushing limit from 1000 rpm.
TEST(RatingTable, SeventeenTeethMatchThePublishedRatings) {
  const struct {
    int rpm;
    double hp;
  } kPublished[] = {{50, 2.88}, {100, 5.38}, {500, 22.9}, {1000, 37.7}, {2000, 13.3}, {3000, 7.25}};
  const auto table = ByTeethAndSpeed(ReadCells());
  for (const auto& published : kPublished) {
    SCOPED_TRACE(std::to_string(published.rpm) + " rpm");
    const auto cell = table.find({17, published.rpm});
    ASSERT_NE(cell, table.end());
    const double hp = std::stod(cell->second.hp);
    EXPECT_NEAR(published.hp, hp, 0.01 * hp);
  }
}

// Chain speed v = teeth x 1 in x rpm / 12 in ft/min; type I up to 170 ft/min,
// type II up to 1500, type III above. The boundaries below are worked out by
// hand, as the last of the table's 25 speeds in each type. The rows hold the
// cells nearest each limit in the whole table: 166.7 and 175 ft/min either side
// of 170, and exactly 1500 and 1516.7 either side of 1500.
TEST(RatingTable, LubricationChangesWhereTheChainSpeedSays) {
  const struct {
    int teeth;
    int last_type_one;  // rpm
    int last_type_two;  // rpm
  } kRows[] = {
      // 10 x 200 / 12 = 166.7, 10 x 300 / 12 = 250; 10 x 1800 / 12 = 1500 exactly (still II),
      // 10 x 2000 / 12 = 1666.7.
      {10, 200, 1800},
      // 14 x 100 / 12 = 116.7, 14 x 150 / 12 = 175; 14 x 1200 / 12 = 1400,
      // 14 x 1400 / 12 = 1633.3.
      {14, 100, 1200},
      // 17 x 100 / 12 = 141.7, 17 x 150 / 12 = 212.5; 17 x 1000 / 12 = 1416.7,
      // 17 x 1100 / 12 = 1558.3.
      {17, 100, 1000},
      // 26 x 50 / 12 = 108.3, 26 x 100 / 12 = 216.7; 26 x 600 / 12 = 1300,
      // 26 x 700 / 12 = 1516.7.
      {26, 50, 600},
      // 45 x 25 / 12 = 93.75, 45 x 50 / 12 = 187.5; 45 x 400 / 12 = 1500 exactly (still II),
      // 45 x 500 / 12 = 1875.
      {45, 25, 400},
  };
  const auto table = ByTeethAndSpeed(ReadCells());
  for (const auto& row : kRows) {
    for (int rpm : kSpeeds) {
      SCOPED_TRACE(std::to_string(row.teeth) + " teeth, " + std::to_string(rpm) + " rpm");
      const auto cell = table.find({row.teeth, rpm});
      ASSERT_NE(cell, table.end());
      const char* expected = rpm <= row.last_type_one   ? "I"
                             : rpm <= row.last_type_two ? "II"
                                                        : "III";
      EXPECT_EQ(cell->second.lubrication, expected);
    }
  }
}

}  // namespace
