// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Rolvia developers

#include "calc/earlier_lines.h"

#include "calc/drive_calculation.h"

namespace rolvia {

// Turns the delivered count into label bits through kStepOrder, since step order need not match
// the labels' numbering.
LabelSet EarlierLines(LabelSet& shown, std::size_t delivered) {
  LabelSet written;
  // A count above 11 stops at the table's end.
  for (std::size_t step = 0; step < delivered && step < kStepOrder.size(); ++step) {
    written.set(static_cast<std::size_t>(kStepOrder[step]));
  }
  shown |= written;
  return shown & ~written;
}

}  // namespace rolvia
