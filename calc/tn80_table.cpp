// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Rolvia developers

#include "calc/tn80_table.h"

#include <algorithm>

namespace rolvia {
namespace {

// The index of the entry nearest `value` in an ascending list that spans
// it, the lower one on a tie.
template <std::size_t N>
std::size_t Nearest(const std::array<int, N>& entries, double value) {
  const auto upper = std::lower_bound(entries.begin(), entries.end(), value);
  const auto index = static_cast<std::size_t>(upper - entries.begin());
  if (index == 0) return 0;
  return value - entries[index - 1] <= *upper - value ? index - 1 : index;
}

}  // namespace

std::optional<TableCell> NearestTableCell(double teeth, double rpm) {
  // Written so that a value that is not a number falls outside too.
  if (!(teeth >= kTableTeeth.front() && teeth <= kTableTeeth.back())) return std::nullopt;
  if (!(rpm >= kTableSpeeds.front() && rpm <= kTableSpeeds.back())) return std::nullopt;
  return TableCell{Nearest(kTableTeeth, teeth), Nearest(kTableSpeeds, rpm)};
}

}  // namespace rolvia
