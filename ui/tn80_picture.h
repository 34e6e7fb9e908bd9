// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Rolvia developers

#pragma once

#include <cstddef>

// Where the cells lie in the rating-table picture of chain No. 80, in pixels
// of its full-size drawing (resources/tn80@2x.png; tn80.png is half of it).
// tools/tn80_table.cpp draws the picture with these numbers and the table
// window marks a drive's cell with them, so the two cannot drift apart.
// Plain C++, since the drawing tool needs no widgets.
//
//   the cell of 9 teeth at 10 rpm:    left 90, top 158, 51 x 35
//   the cell of 45 teeth at 3000 rpm: left 1314, top 963
namespace rolvia::tn80_picture {

inline constexpr int kWidth = 1390;
inline constexpr int kHeight = 1146;
inline constexpr int kLeft = 20;         // the table's left edge
inline constexpr int kTeethColumn = 70;  // width of the teeth column
inline constexpr int kColumn = 51;       // width of a speed column
inline constexpr int kTableTop = 96;
inline constexpr int kBandHeight = 30;    // "Velocidad de la rueda pequeña, rpm"
inline constexpr int kHeaderHeight = 32;  // the speeds
inline constexpr int kRow = 35;

// The left edge of speed column `column` (the table's right edge for one
// past the last), and the top of teeth row `row` likewise.
constexpr int ColumnX(std::size_t column) {
  return kLeft + kTeethColumn + static_cast<int>(column) * kColumn;
}
constexpr int RowY(std::size_t row) {
  return kTableTop + kBandHeight + kHeaderHeight + static_cast<int>(row) * kRow;
}

}  // namespace rolvia::tn80_picture
