// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Rolvia developers

// The web page writes the No. 80 table's cells from RatingCellText, and the
// desktop's picture is drawn from resources/tn80_ratings.csv: every cell of
// the file, in both number formats, is the page's.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "texts/rating_table_text.h"

namespace {

TEST(RatingCellText, IsEveryCellOfTheDataFileInEitherFormat) {
  std::ifstream file(TN80_RATINGS_CSV);
  ASSERT_TRUE(file) << TN80_RATINGS_CSV;
  std::string line;
  std::getline(file, line);
  int cells = 0;
  while (std::getline(file, line)) {
    std::istringstream fields(line);
    std::string teeth, rpm, hp;
    ASSERT_TRUE(std::getline(fields, teeth, ',') && std::getline(fields, rpm, ',') &&
                std::getline(fields, hp, ','))
        << line;
    std::string comma = hp;
    if (const auto point = comma.find('.'); point != std::string::npos) comma[point] = ',';
    EXPECT_EQ(rolvia::RatingCellText(std::stoi(teeth), std::stoi(rpm), {".", ","}), hp) << line;
    EXPECT_EQ(rolvia::RatingCellText(std::stoi(teeth), std::stoi(rpm), {",", "."}), comma) << line;
    ++cells;
  }
  EXPECT_EQ(cells, 24 * 25);
}

// The figures on either side of each change of the number of decimals,
// at the table's cells and at one between them, worked out from the rating
// formulas: the smaller of the plates' limit 0.004 N^1.08 n^0.9 and the
// rollers' 17000 N^1.5 / n^1.5, in hp for p = 1 in.
TEST(RatingCellText, KeepsThreeFiguresWithTheirTrailingZeros) {
  struct Case {
    int teeth;
    int rpm;
    const char* text;
  };
  const Case cases[] = {
      {9, 10, "0,341"},    // plates: 0.3409
      {12, 300, "9,93"},   // plates: 9.931
      {17, 200, "10,0"},   // plates: 10.04, the trailing zero kept
      {20, 700, "37,0"},   // plates: 36.96
      {45, 800, "100"},    // plates: 100.07
      {45, 1100, "133"},   // plates: 133.29, the table's largest
      {45, 3000, "31,2"},  // rollers: 31.23
      {17, 199, "10,0"},   // plates: 9.998, whose third figure carries into a fourth: not 10,00
  };
  for (const Case& c : cases) {
    EXPECT_EQ(rolvia::RatingCellText(c.teeth, c.rpm, {",", "."}), c.text)
        << c.teeth << " teeth at " << c.rpm << " rpm";
  }
}

}  // namespace
