// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Rolvia developers

#pragma once

#include <bitset>
#include <cstddef>

#include "calc/result_line.h"

namespace rolvia {

// A set of result labels, by ResultLabel.
using LabelSet = std::bitset<kResultLabels.size()>;

// After a calculation that delivered its first `delivered` lines, in step
// order: adds their labels to `shown`, the labels that show a result rather
// than their placeholder, and returns those of `shown` that this calculation
// did not write, which show a line of an earlier calculation. For example,
// after a complete calculation, one that fails at NR (4 lines delivered)
// returns NR and the six labels after it; a placeholder is never returned.
LabelSet EarlierLines(LabelSet& shown, std::size_t delivered);

}  // namespace rolvia
