// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Rolvia developers

#include "calc/chain_wear.h"

#include <algorithm>

namespace rolvia {

double StretchLimit(double larger_teeth, const DesignLimits& limits) {
  return std::min(limits.most_stretch, limits.stretch_teeth / larger_teeth);
}

}  // namespace rolvia
