// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Rolvia developers

#include "texts/measure_text.h"

#include <cmath>

#include "calc/number_to_text.h"

namespace rolvia {

// Writes lengths, powers, speeds and forces as a figure with its unit and, in brackets, the same
// measure in a second unit. Lengths and powers put the unit asked for first; speeds and forces
// have a fixed order. The check for infinity and NaN is made on the converted figure, so a value
// that overflows only in the second unit loses that figure alone.
std::string TwoDecimals(double value, const NumberFormat& f) {
  return std::isfinite(value) ? FixedTwo(value, f) : "—";
}

const char* UnitSymbol(PitchUnit unit) { return unit == PitchUnit::Inches ? "pulg" : "mm"; }

std::string LengthText(double length, PitchUnit unit, const NumberFormat& f) {
  // InOtherUnit is told the unit the length is in now, hence `unit` and not `other` in the call
  // below.
  const PitchUnit other = unit == PitchUnit::Inches ? PitchUnit::Millimetres : PitchUnit::Inches;
  return TwoDecimals(length, f) + " " + UnitSymbol(unit) + " (" +
         TwoDecimals(InOtherUnit(length, unit), f) + " " + UnitSymbol(other) + ")";
}

std::string PowerText(double hp, double kilowatts, PowerUnit unit, const NumberFormat& f) {
  const std::string in_hp = TwoDecimals(hp, f) + " hp";
  const std::string in_kw = TwoDecimals(kilowatts, f) + " kW";
  return unit == PowerUnit::Hp ? in_hp + " (" + in_kw + ")" : in_kw + " (" + in_hp + ")";
}

std::string SpeedText(double feet_per_minute, const NumberFormat& f) {
  // Infinity equals its own floor, so without the finite test it would pass for a whole speed.
  const std::string feet =
      std::isfinite(feet_per_minute) && feet_per_minute == std::floor(feet_per_minute)
          ? GeneralNumber(feet_per_minute, f)
          : TwoDecimals(feet_per_minute, f);
  return feet + " ft/min (" + TwoDecimals(feet_per_minute * kMetresPerSecondPerFootPerMinute, f) +
         " m/s)";
}

std::string ForceText(double pounds_force, const NumberFormat& f) {
  return TwoDecimals(pounds_force, f) + " lbf (" +
         TwoDecimals(pounds_force * kNewtonsPerPoundForce, f) + " N)";
}

}  // namespace rolvia
