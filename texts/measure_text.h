// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Rolvia developers

#pragma once

#include <string>

#include "calc/chain_units.h"
#include "calc/number_format.h"

namespace rolvia {

// Measures as the chain selection shows them: each with its unit, and
// beside it in brackets the same in the other unit, two decimals in the
// user's format. A value beyond a double, which only absurd inputs give,
// shows as "—" rather than a number.

// The value to two decimals, or "—": TwoDecimals(2.675, {",", "."}) == "2,68".
std::string TwoDecimals(double value, const NumberFormat& format);

// "pulg" or "mm".
const char* UnitSymbol(PitchUnit unit);

// A length in the pitch's unit, then in the other:
//   LengthText(3.196, Inches) == "3,20 pulg (81,18 mm)"
//   LengthText(81.18, Millimetres) == "81,18 mm (3,20 pulg)"
std::string LengthText(double length, PitchUnit unit, const NumberFormat& format);

// A power, first in the unit Pm was typed in:
//   PowerText(8.56, 6.383, Hp) == "8,56 hp (6,38 kW)"
//   PowerText(8.56, 6.383, Kilowatts) == "6,38 kW (8,56 hp)"
std::string PowerText(double hp, double kilowatts, PowerUnit unit, const NumberFormat& format);

// A chain speed in ft/min, whole when it is whole, and in m/s:
//   SpeedText(625) == "625 ft/min (3,18 m/s)"   SpeedText(562.5) == "562,50 ft/min (2,86 m/s)"
std::string SpeedText(double feet_per_minute, const NumberFormat& format);

// A force in lbf and in N: ForceText(343.2) == "343,20 lbf (1526,63 N)".
std::string ForceText(double pounds_force, const NumberFormat& format);

}  // namespace rolvia
