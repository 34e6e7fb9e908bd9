// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Rolvia developers

#pragma once

#include <cstddef>
#include <optional>

namespace rolvia {

// The unit Paso is typed in. The main window computes in it whatever it is:
// D1, D2, Cin and L_ come out in the pitch's unit. The ratings need inches.
enum class PitchUnit { Inches, Millimetres };

// The unit Pm, and so PD, is typed in. The ratings need hp.
enum class PowerUnit { Hp, Kilowatts };

inline constexpr double kMillimetresPerInch = 25.4;
inline constexpr double kNewtonsPerPoundForce = 4.4482216152605;     // 0.45359237 kg x 9.80665 m/s2
inline constexpr double kMetresPerSecondPerFootPerMinute = 0.00508;  // 0.3048 m / 60 s

// How far a pitch typed in millimetres may lie from a size's, rounded in
// the catalogues to hundredths: 12.7 mm is No. 40, 15.88 is No. 50.
inline constexpr double kPitchMatchMillimetres = 0.01;

// The unit the list "Paso en" shows for a pitch: inches for one of the eight
// sizes' pitches in inches, exactly (0.5 to 2); millimetres for one within
// kPitchMatchMillimetres of a size's pitch in millimetres (12.7 to 50.8);
// for any other, `last`, the user's last choice:
//   PitchUnitFor(0.625, Millimetres) == Inches   PitchUnitFor(19.05, Inches) == Millimetres
//   PitchUnitFor(12.72, Inches) == Inches (0.02 mm off)   PitchUnitFor(3, Millimetres) ==
//   Millimetres
PitchUnit PitchUnitFor(double pitch, PitchUnit last);

// The place in kChainSizes of the size a pitch typed in `unit` is, by the
// rule above, or none: SizeOfPitch(12.7, Millimetres) == 0 (No. 40);
// SizeOfPitch(12.7, Inches) is none.
std::optional<std::size_t> SizeOfPitch(double pitch, PitchUnit unit);

// A length in the pitch's unit in inches, and in the other of inches and
// millimetres: InInches(12.7, Millimetres) == 0.5; InOtherUnit(0.5, Inches) == 12.7 (mm),
// InOtherUnit(12.7, Millimetres) == 0.5 (inches).
double InInches(double length, PitchUnit unit);
double InOtherUnit(double length, PitchUnit unit);

// A power typed in `unit` in hp and in kW (1 hp = kKilowattsPerHp kW):
//   InHp(4.85, Kilowatts) == 6.504...   InKilowatts(6.5, Hp) == 4.847...
double InHp(double power, PowerUnit unit);
double InKilowatts(double power, PowerUnit unit);

}  // namespace rolvia
