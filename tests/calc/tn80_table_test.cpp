// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Rolvia developers

#include "calc/tn80_table.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

namespace rolvia {
namespace {

// The teeth and speed each cell is read at, or 0 for none.
struct Case {
  double teeth;
  double rpm;
  int row_teeth;
  int column_rpm;
};

TEST(NearestTableCell, PicksTheNearestRowAndColumnTheLowerOnATie) {
  const Case kCases[] = {
      {20, 750, 20, 700},     // the defaults: 750 is halfway from 700 to 800
      {27, 700, 26, 700},     // halfway between the rows of 26 and 28
      {27.01, 700, 28, 700},  // just past halfway
      {33, 1300, 32, 1200},   // 33 is nearer 32 than 35; 1300 halfway from 1200 to 1400
      {34, 1301, 35, 1400},   {9, 10, 9, 10},        // the table's corners, both ends included
      {45, 3000, 45, 3000},   {44.9, 17.5, 45, 10},  // 17.5 halfway from 10 to 25
      {42.5, 2999, 40, 3000},                        // halfway between 40 and 45
      {8.99, 750, 0, 0},                             // outside, by teeth or by speed
      {45.01, 750, 0, 0},     {20, 9.99, 0, 0},     {20, 3000.5, 0, 0},
      {NAN, 750, 0, 0},       {20, NAN, 0, 0},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(std::to_string(c.teeth) + " teeth, " + std::to_string(c.rpm) + " rpm");
    const std::optional<TableCell> cell = NearestTableCell(c.teeth, c.rpm);
    if (c.row_teeth == 0) {
      EXPECT_FALSE(cell);
      continue;
    }
    ASSERT_TRUE(cell);
    EXPECT_EQ(kTableTeeth.at(cell->row), c.row_teeth);
    EXPECT_EQ(kTableSpeeds.at(cell->column), c.column_rpm);
  }
}

}  // namespace
}  // namespace rolvia
