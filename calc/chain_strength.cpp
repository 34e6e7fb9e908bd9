// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Rolvia developers

#include "calc/chain_strength.h"

namespace rolvia {

double ChainPull(double hp, double feet_per_minute) {
  return kFootPoundsPerMinutePerHp * hp / feet_per_minute;
}

double TensileStrength(double pitch_inches, int strands) {
  return kStrengthPerSquareInch * pitch_inches * pitch_inches * strands;
}

}  // namespace rolvia
