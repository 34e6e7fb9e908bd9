// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Rolvia developers

#include "calc/chain_rating.h"

#include <algorithm>
#include <cmath>

namespace rolvia {

// The products run left to right as written in the header: the rating table
// of chain No. 80 is drawn from these functions, and a change in the order
// could change a last bit and, rarely, a printed figure.
double PlateLimit(double teeth, double rpm, double pitch) {
  return kPlateFactor * std::pow(teeth, 1.08) * std::pow(rpm, 0.9) *
         std::pow(pitch, 3 - 0.07 * pitch);
}

double RollerLimit(double teeth, double rpm, double pitch) {
  return 1000 * kRollerFactor * std::pow(teeth, 1.5) * std::pow(pitch, 0.8) / std::pow(rpm, 1.5);
}

double StrandRating(double teeth, double rpm, double pitch) {
  // At rest H2 is infinite and H1 zero; the lower is the rating.
  return std::min(PlateLimit(teeth, rpm, pitch), RollerLimit(teeth, rpm, pitch));
}

double ChainRating(double teeth, double rpm, double pitch, int strands) {
  const int index = std::clamp(strands, 1, kMostStrands) - 1;
  return StrandRating(teeth, rpm, pitch) * kStrandFactors[static_cast<std::size_t>(index)];
}

double ChainSpeed(double pitch, double teeth, double rpm) { return pitch * teeth * rpm / 12; }

Lubrication LubricationFor(const ChainSize& size, double teeth, double rpm) {
  const double speed = ChainSpeed(size.pitch, teeth, rpm);
  if (speed <= size.type_one_up_to) return Lubrication::I;
  if (speed <= size.type_two_up_to) return Lubrication::II;
  return Lubrication::III;
}

}  // namespace rolvia
