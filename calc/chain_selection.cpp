// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Rolvia developers

#include "calc/chain_selection.h"

#include <algorithm>
#include <cmath>

#include "calc/chain_strength.h"
#include "calc/chain_wear.h"
#include "calc/sprocket_size.h"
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

// The real chain at the selection's centre distance. The main window's
// length is below kLongestChain pitches, or its calculation would have
// stopped, and a chosen one is checked against it, so the links are whole
// numbers a double holds exactly.
std::optional<RealChain> RealChainOf(const CompletedDrive& d, const CentreChoice& centre,
                                     PitchUnit unit, const DesignLimits& limits) {
  RealChain chain;
  switch (centre.kind) {
    case CentreChoice::Kind::MainWindow: chain.length = d.Lp; break;
    case CentreChoice::Kind::Chosen:
      if (!(centre.pitches > 0) || centre.pitches < ShortestChainCentre(d.Z1, d.z2)) {
        return std::nullopt;
      }
      chain.length = ChainLength(centre.pitches, d.Z1, d.z2);
      if (!(chain.length < kLongestChain)) return std::nullopt;
      break;
    case CentreChoice::Kind::None: return std::nullopt;
  }
  chain.links = EvenLinks(chain.length, limits.length_tolerance);
  chain.C = CentreFor(chain.links, d.Z1, d.z2);
  chain.Cin = d.pitch * chain.C;
  chain.C_other = InOtherUnit(chain.Cin, unit);
  return chain;
}

// The rules on the teeth, and with a real chain those on its centre
// distance; the pull's rule is the caller's.
std::vector<RuleWarning> RuleWarnings(const CompletedDrive& d, const RealChain* chain,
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
  if (!chain) return warnings;

  const double half_sum = TouchingCentres(d.D1, d.D2);
  const double a = chain->Cin;
  if (half_sum >= a) {
    warnings.push_back({RuleKind::Overlap, half_sum, a});
  } else {
    const double wrap = 180 - 2 * std::asin(std::fabs(d.D2 - d.D1) / (2 * a)) * 180 / kDrivePi;
    if (wrap < limits.least_wrap_degrees) warnings.push_back({RuleKind::ShortWrap, wrap});
  }
  // Beyond the longest advised, the usual range's advice would say too little.
  const double C = chain->C;
  if (C > limits.most_centre) {
    warnings.push_back({RuleKind::LongCentres, C});
  } else if (C < limits.least_usual_centre || C > limits.most_usual_centre) {
    warnings.push_back({RuleKind::UnusualCentres, C});
  }
  return warnings;
}

ChainPullCheck PullCheck(const ChainSelection& s) {
  ChainPullCheck check;
  check.pull = ChainPull(s.PD, s.speed);
  if (!s.typed) return check;
  check.strands = s.strands_needed > 0 ? s.strands_needed : kMostStrands;
  check.strength = TensileStrength(s.sizes[*s.typed].size.pitch, check.strands);
  const double safety = *check.strength / check.pull;
  if (std::isfinite(safety) && check.pull > 0) check.safety = safety;
  return check;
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
  drive.ns = StrictNumber(inputs.ns, format);
  return drive;
}

RatedSprocket RatedSprocketOf(const CompletedDrive& d) {
  const bool driven = d.z2 < d.Z1;
  return {driven, driven ? d.z2 : d.Z1, driven ? d.NR : d.ne};
}

SelectionOutcome SelectChain(const CompletedDrive& d, const SelectionSettings& settings,
                             const DesignLimits& limits) {
  SelectionOutcome outcome;
  outcome.unratable = FirstUnratable(d, limits);
  if (outcome.unratable) return outcome;

  ChainSelection& s = outcome.selection;
  s.power_unit = settings.power_unit;
  s.PD = InHp(d.PD, settings.power_unit);
  s.PD_kW = InKilowatts(d.PD, settings.power_unit);
  s.pitch = d.pitch;
  s.pitch_unit = settings.pitch_unit;
  s.sprocket = RatedSprocketOf(d);
  s.typed = SizeOfPitch(d.pitch, settings.pitch_unit);

  for (std::size_t k = 0; k < kChainSizes.size(); ++k) {
    SizeRating& row = s.sizes[k];
    row.size = kChainSizes[k];
    for (int strands = 1; strands <= kMostStrands; ++strands) {
      row.hp[static_cast<std::size_t>(strands - 1)] =
          ChainRating(s.sprocket.teeth, s.sprocket.rpm, row.size.pitch, strands);
    }
    row.lubrication = LubricationFor(row.size, s.sprocket.teeth, s.sprocket.rpm);
    if (!s.smallest_single && row.Carries(1, s.PD)) s.smallest_single = k;
  }

  if (s.typed) {
    const SizeRating& row = s.sizes[*s.typed];
    for (int strands = kMostStrands; strands >= 1; --strands) {
      if (row.Carries(strands, s.PD)) s.strands_needed = strands;
    }
    const int shown = s.strands_needed > 0 ? s.strands_needed : kMostStrands;
    // Far more than PD, with PD near the smallest double, is beyond a double.
    const double margin = row.hp[static_cast<std::size_t>(shown - 1)] / s.PD - 1;
    if (std::isfinite(margin)) s.margin = margin;
  }

  // A size recognised in millimetres is rated, and pulls, at its pitch in inches.
  s.pitch_inches = s.typed ? kChainSizes[*s.typed].pitch : InInches(d.pitch, settings.pitch_unit);
  s.speed = ChainSpeed(s.pitch_inches, s.sprocket.teeth, s.sprocket.rpm);
  s.pull = PullCheck(s);
  s.sprockets = {SprocketSize{d.Z1, d.D1, OutsideDiameter(d.pitch, d.Z1)},
                 SprocketSize{d.z2, d.D2, OutsideDiameter(d.pitch, d.z2)}};
  s.stretch_limit = StretchLimit(std::max(d.Z1, d.z2), limits);

  s.main_length = d.Lp;
  const std::optional<RealChain> chain =
      RealChainOf(d, settings.centre, settings.pitch_unit, limits);
  if (chain) {
    s.centre = settings.centre;
    s.chain = *chain;
  } else {
    s.centre = {CentreChoice::Kind::None, 0};
  }
  s.warnings = RuleWarnings(d, chain ? &*chain : nullptr, limits);
  if (s.pull.safety && *s.pull.safety < limits.least_safety) {
    s.warnings.push_back({RuleKind::WeakChain, *s.pull.safety});
  }
  // Z2 is a whole number of teeth, so NR can only come near ns; a long way
  // off, the user should know. (A record made without ns has nothing to say.)
  if (d.ns > 0 && std::fabs(d.NR - d.ns) / d.ns * 100 > limits.most_speed_error) {
    s.warnings.push_back({RuleKind::SpeedOff, d.NR, d.ns});
  }
  return outcome;
}

SelectionOutcome SelectChain(const CompletedDrive& d, const DesignLimits& limits) {
  return SelectChain(d, SelectionSettings{}, limits);
}

}  // namespace rolvia
