// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Rolvia developers

#include "calc/chain_selection.h"

#include <algorithm>
#include <cmath>

#include "calc/text_to_number.h"

namespace rolvia {
namespace {

std::optional<Unratable> FirstUnratable(const CompletedDrive& d, const DesignLimits& limits) {
  // Written as "not above" so that a value that is not a number is caught too.
  if (!(d.ne > 0)) return Unratable::ne;
  if (!(d.Z1 >= limits.least_teeth)) return Unratable::Z1;
  if (!(d.z2 >= limits.least_teeth)) return Unratable::z2;
  if (!(d.NR > 0)) return Unratable::NR;
  if (!(d.PD > 0)) return Unratable::PD;
  if (!(d.pitch > 0)) return Unratable::Paso;
  return std::nullopt;
}

// The length step's inverse, as the calculation computes it, for a whole
// number of links. The length is below 2^31 pitches, or the calculation
// would have stopped, so nothing here overflows; the value under the root
// is a perfect square, (80 - d^2 / 160 pi^2)^2 at the calculated length, so
// it can only fall below zero by rounding.
RealChain RealChainOf(const CompletedDrive& d) {
  RealChain chain;
  chain.length = d.Lp;
  chain.links = std::ceil(d.Lp / 2) * 2;
  const double half_sum = (d.z2 + d.Z1) / 2;
  const double spread = d.z2 - d.Z1;
  const double q = 8 * (spread * spread) / (4 * (kDrivePi * kDrivePi));
  const double slack = chain.links - half_sum;
  chain.C = (slack + std::sqrt(std::max(0.0, slack * slack - q))) * 0.25;
  chain.Cin = d.pitch * chain.C;
  return chain;
}

std::vector<RuleWarning> RuleWarnings(const CompletedDrive& d, const RealChain& chain,
                                      const DesignLimits& limits) {
  std::vector<RuleWarning> warnings;
  const double fewer = std::min(d.Z1, d.z2);
  const double more = std::max(d.Z1, d.z2);
  if (fewer < limits.rough_below_teeth) {
    const double variation = 1 - std::cos(kDrivePi / fewer);
    warnings.push_back(
        {fewer < limits.avoid_below_teeth ? RuleKind::TooFewTeeth : RuleKind::RoughRunning, fewer,
         variation});
  }
  if (more / fewer > limits.most_ratio) warnings.push_back({RuleKind::TwoStages, more / fewer});
  if (more > limits.most_teeth) warnings.push_back({RuleKind::LargeSprocket, more});

  // Halved before the sum, so that two huge diameters cannot overflow.
  const double half_sum = d.D1 / 2 + d.D2 / 2;
  const double a = chain.Cin;
  if (half_sum >= a) {
    warnings.push_back({RuleKind::Overlap, half_sum, a});
  } else {
    const double wrap = 180 - 2 * std::asin(std::fabs(d.D2 - d.D1) / (2 * a)) * 180 / kDrivePi;
    if (wrap < limits.least_wrap_degrees) warnings.push_back({RuleKind::ShortWrap, wrap});
  }
  return warnings;
}

}  // namespace

bool SizeRating::Carries(int strands, double pd) const {
  return hp[static_cast<std::size_t>(strands - 1)] >= pd;
}

CompletedDrive CompletedDriveOf(const DriveInputs& inputs, const NumberFormat& format,
                                const DriveState& state) {
  CompletedDrive drive;
  drive.PD = state.PD;
  drive.ne = StrictNumber(inputs.ne, format);
  drive.Z1 = StrictNumber(inputs.Z1, format);
  drive.z2 = state.z2;
  drive.NR = state.NR;
  drive.pitch = PitchNumber(inputs.Paso, format);
  drive.D1 = state.D1;
  drive.D2 = state.D2;
  drive.Lp = state.Lp;
  return drive;
}

RatedSprocket RatedSprocketOf(const CompletedDrive& d) {
  const bool driven = d.z2 < d.Z1;
  return {driven, driven ? d.z2 : d.Z1, driven ? d.NR : d.ne};
}

SelectionOutcome SelectChain(const CompletedDrive& d, const DesignLimits& limits) {
  SelectionOutcome outcome;
  outcome.unratable = FirstUnratable(d, limits);
  if (outcome.unratable) return outcome;

  ChainSelection& s = outcome.selection;
  s.PD = d.PD;
  s.pitch = d.pitch;
  s.sprocket = RatedSprocketOf(d);

  for (std::size_t k = 0; k < kChainSizes.size(); ++k) {
    SizeRating& row = s.sizes[k];
    row.size = kChainSizes[k];
    for (int strands = 1; strands <= kMostStrands; ++strands) {
      row.hp[static_cast<std::size_t>(strands - 1)] =
          ChainRating(s.sprocket.teeth, s.sprocket.rpm, row.size.pitch, strands);
    }
    row.lubrication = LubricationFor(row.size, s.sprocket.teeth, s.sprocket.rpm);
    if (row.size.pitch == d.pitch) s.typed = k;
    if (!s.smallest_single && row.Carries(1, d.PD)) s.smallest_single = k;
  }

  if (s.typed) {
    const SizeRating& row = s.sizes[*s.typed];
    for (int strands = kMostStrands; strands >= 1; --strands) {
      if (row.Carries(strands, d.PD)) s.strands_needed = strands;
    }
    const int shown = s.strands_needed > 0 ? s.strands_needed : kMostStrands;
    // Far more than PD, with PD near the smallest double, is beyond a double.
    const double margin = row.hp[static_cast<std::size_t>(shown - 1)] / d.PD - 1;
    if (std::isfinite(margin)) s.margin = margin;
  }

  s.chain = RealChainOf(d);
  s.warnings = RuleWarnings(d, s.chain, limits);
  return outcome;
}

}  // namespace rolvia
