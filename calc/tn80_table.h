// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Rolvia developers

#pragma once

#include <array>
#include <cstddef>
#include <optional>

namespace rolvia {

// The rows and columns of the rating table of chain No. 80 that the table
// window shows: teeth of the smaller sprocket, and its speed in rpm.
inline constexpr std::array<int, 24> kTableTeeth = {9,  10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20,
                                                    21, 22, 23, 24, 25, 26, 28, 30, 32, 35, 40, 45};
inline constexpr std::array<int, 25> kTableSpeeds = {
    10,   25,   50,   100,  150,  200,  300,  400,  500,  600,  700,  800, 900,
    1000, 1100, 1200, 1400, 1600, 1800, 2000, 2200, 2400, 2600, 2800, 3000};

struct TableCell {
  std::size_t row;     // into kTableTeeth
  std::size_t column;  // into kTableSpeeds

  friend bool operator==(const TableCell&, const TableCell&) = default;
};

// The cell nearest a drive whose smaller sprocket has `teeth` teeth turning
// at `rpm`: the nearest row and the nearest column, each the lower one on a
// tie. Nothing when the teeth lie outside 9 to 45 or the speed outside 10
// to 3000 rpm, both ends included:
//
//   NearestTableCell(27, 750)  == row of 26, column of 700
//   NearestTableCell(20, 5000) == nothing
std::optional<TableCell> NearestTableCell(double teeth, double rpm);

}  // namespace rolvia
