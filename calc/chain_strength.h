// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Rolvia developers

#pragma once

namespace rolvia {

// One hp is 33,000 ft lbf/min: the chain's pull is the power it carries
// over its speed,
//   F = 33,000 x PD / v   (lbf, with PD in hp and v in ft/min)
//   ChainPull(6.5, 625) == 343.2 lbf
inline constexpr double kFootPoundsPerMinutePerHp = 33000;
double ChainPull(double hp, double feet_per_minute);

// The minimum ultimate tensile strength of ANSI roller chain (ANSI/ASME
// B29.1), 12,500 x p^2 lbf per strand for p in inches, times the strands:
//   TensileStrength(0.5, 1) == 3125 lbf (No. 40)   TensileStrength(1, 2) == 25000 lbf
inline constexpr double kStrengthPerSquareInch = 12500;
double TensileStrength(double pitch_inches, int strands);

}  // namespace rolvia
