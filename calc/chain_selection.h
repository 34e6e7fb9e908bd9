// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Rolvia developers

#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <vector>

#include "calc/chain_rating.h"
#include "calc/design_limits.h"
#include "calc/drive_calculation.h"
#include "calc/drive_state.h"
#include "calc/number_format.h"

namespace rolvia {

// What the chain is chosen for: the values of the most recent calculation
// that delivered all eleven lines. Speeds in rpm, PD in hp, D1, D2 and the
// pitch in the pitch's unit (inches for the standard sizes).
struct CompletedDrive {
  double PD = 0;     // design power
  double ne = 0;     // speed of the driving sprocket
  double Z1 = 0;     // teeth of the driving sprocket, as steps 4, 5 and 8 read them
  double z2 = 0;     // teeth of the driven sprocket
  double NR = 0;     // actual speed of the driven sprocket
  double pitch = 0;  // Paso
  double D1 = 0;     // pitch diameter of the driving sprocket
  double D2 = 0;     // pitch diameter of the driven sprocket
  double Lp = 0;     // chain length in pitches, as the length step left it

  friend bool operator==(const CompletedDrive&, const CompletedDrive&) = default;
};

// The record of a calculation that has just run to its end with these
// inputs and this format: ne and Z1 read again as the calculation read them,
// the rest from `state`.
CompletedDrive CompletedDriveOf(const DriveInputs& inputs, const NumberFormat& format,
                                const DriveState& state);

// A value that leaves nothing to rate, in the order they are checked.
enum class Unratable {
  ne,    // not above 0 rpm
  Z1,    // fewer teeth than DesignLimits::least_teeth
  z2,    // likewise
  NR,    // not above 0 rpm
  PD,    // not above 0 hp
  Paso,  // not above 0
};

// The sprocket a chain is rated at: the one with fewer teeth, at its own
// speed. In a speed reducer (z2 >= Z1) that is the driving sprocket Z1 at
// ne; in a speed increaser the driven sprocket z2 at NR.
struct RatedSprocket {
  bool driven = false;
  double teeth = 0;
  double rpm = 0;
};

// One size at the rated sprocket's teeth and speed.
struct SizeRating {
  ChainSize size;
  std::array<double, kMostStrands> hp;  // with 1 to 4 strands
  Lubrication lubrication;

  // Whether `strands` strands carry PD: their rating, unrounded, at least PD.
  bool Carries(int strands, double pd) const;
};

// What a design rule says of the real sprockets. N is the fewer teeth of
// Z1 and z2, M the more; the wrap is on the smaller sprocket for the real
// chain's centre distance a.
enum class RuleKind {
  RoughRunning,   // 12 <= N < 17: the chain's speed varies by 1 - cos(180 deg / N)
  TooFewTeeth,    // N < 12: the same, and not to be used
  TwoStages,      // M / N > 7
  LargeSprocket,  // M > 120
  ShortWrap,      // wrap under 120 degrees
  Overlap,        // (D1 + D2) / 2 >= a: no wrap at all
};
// (the numbers are those of kDesignLimits)

struct RuleWarning {
  RuleKind kind;
  // N for the first two, with the speed variation as a fraction in `other`;
  // M / N; M; the wrap in degrees; (D1 + D2) / 2 with a in `other`.
  double value = 0;
  double other = 0;

  friend bool operator==(const RuleWarning&, const RuleWarning&) = default;
};

// A chain has a whole, even number of links: the even number at or just
// above the length in pitches, and the centre distance it gives.
struct RealChain {
  double length = 0;  // in pitches, as the length step left it
  double links = 0;
  double C = 0;    // in pitches
  double Cin = 0;  // in the pitch's unit
};

struct ChainSelection {
  double PD = 0;
  double pitch = 0;
  RatedSprocket sprocket;
  std::array<SizeRating, kChainSizes.size()> sizes{};
  // The typed pitch's place in kChainSizes, when it is one of the eight.
  std::optional<std::size_t> typed;
  // For the typed size: the fewest strands that carry PD, 0 when four do
  // not; and the margin of those strands (of four when none do) over PD, as
  // a fraction of PD, when it is a finite number.
  int strands_needed = 0;
  std::optional<double> margin;
  // The smallest size that carries PD on one strand.
  std::optional<std::size_t> smallest_single;
  std::vector<RuleWarning> warnings;  // in the order of RuleKind
  RealChain chain;
};

// The chain for a drive, or the first value that leaves nothing to rate.
// With the default boxes, "Choque Moderado" and "Motor Electrico" (PD 6.5
// hp, Z1 20 at 750 rpm, Paso .5): one strand of No. 40 is rated 5.04 hp, so
// No. 40 needs 2 strands (8.56 hp, 31.7 % over PD); No. 50 is the smallest
// on one strand; no rule is broken; the real chain has 114 links and a
// centre distance of 40.29 pitches, 20.14 in the pitch's unit.
struct SelectionOutcome {
  std::optional<Unratable> unratable;
  ChainSelection selection;  // meaningful only without `unratable`
};
SelectionOutcome SelectChain(const CompletedDrive& drive,
                             const DesignLimits& limits = kDesignLimits);

// The sprocket SelectChain rates, for a drive it can rate.
RatedSprocket RatedSprocketOf(const CompletedDrive& drive);

}  // namespace rolvia
