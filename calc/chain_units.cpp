// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Rolvia developers

#include "calc/chain_units.h"

#include <cmath>

#include "calc/chain_rating.h"

namespace rolvia {
namespace {

// The tolerance widened by far less than any typed digit, so that 12.71,
// whose double lies a hair more than 0.01 from 12.7, is within it.
constexpr double kMatchSlack = 1e-9;

bool Matches(double pitch, const ChainSize& size, PitchUnit unit) {
  if (unit == PitchUnit::Inches) return pitch == size.pitch;
  return std::fabs(pitch - size.pitch * kMillimetresPerInch) <=
         kPitchMatchMillimetres + kMatchSlack;
}

}  // namespace

std::optional<std::size_t> SizeOfPitch(double pitch, PitchUnit unit) {
  for (std::size_t k = 0; k < kChainSizes.size(); ++k) {
    if (Matches(pitch, kChainSizes[k], unit)) return k;
  }
  return std::nullopt;
}

PitchUnit PitchUnitFor(double pitch, PitchUnit last) {
  if (SizeOfPitch(pitch, PitchUnit::Inches)) return PitchUnit::Inches;
  if (SizeOfPitch(pitch, PitchUnit::Millimetres)) return PitchUnit::Millimetres;
  return last;
}

double InInches(double length, PitchUnit unit) {
  return unit == PitchUnit::Inches ? length : length / kMillimetresPerInch;
}

double InOtherUnit(double length, PitchUnit unit) {
  return unit == PitchUnit::Inches ? length * kMillimetresPerInch : length / kMillimetresPerInch;
}

double InHp(double power, PowerUnit unit) {
  return unit == PowerUnit::Hp ? power : power / kKilowattsPerHp;
}

double InKilowatts(double power, PowerUnit unit) {
  return unit == PowerUnit::Kilowatts ? power : power * kKilowattsPerHp;
}

}  // namespace rolvia
