// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Rolvia developers

#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <vector>

#include "calc/centre_distance.h"
#include "calc/chain_rating.h"
#include "calc/chain_units.h"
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
  double Z1 = 0;     // teeth of the driving sprocket, as the calculation read them
  double z2 = 0;     // teeth of the driven sprocket
  double NR = 0;     // actual speed of the driven sprocket
  double pitch = 0;  // Paso
  double D1 = 0;     // pitch diameter of the driving sprocket
  double D2 = 0;     // pitch diameter of the driven sprocket
  double Lp = 0;     // chain length in pitches, as the length step left it
  double ns = 0;     // wanted speed of the driven sprocket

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

// What a design rule says of the real sprockets and chain. N is the fewer
// teeth of Z1 and z2, M the more; the wrap is on the smaller sprocket for the
// real chain's centre distance a; C is that distance in pitches.
enum class RuleKind {
  RoughRunning,    // 12 <= N < 17: the chain's speed varies by 1 - cos(180 deg / N)
  TooFewTeeth,     // N < 12: the same, and not to be used
  TwoStages,       // M / N > 7
  LargeSprocket,   // M > 120
  ShortWrap,       // wrap under 120 degrees
  Overlap,         // (D1 + D2) / 2 >= a: no wrap at all
  UnusualCentres,  // C < 30 or 50 < C <= 80: outside the usual range (advice)
  LongCentres,     // C > 80: the slack span sags and whips (advised against)
  WeakChain,       // the typed size's strength under 6 times its pull
  SpeedOff,        // NR differs from ns by more than 2 % of ns
};
// (the numbers are those of kDesignLimits)

struct RuleWarning {
  RuleKind kind;
  // N for the first two, with the speed variation as a fraction in `other`;
  // M / N; M; the wrap in degrees; (D1 + D2) / 2 with a in `other`; C; C;
  // the safety factor; NR with ns in `other`.
  double value = 0;
  double other = 0;

  friend bool operator==(const RuleWarning&, const RuleWarning&) = default;
};

// The centre distance a selection is made at: the main window's design,
// whose length step gave the length for 40 pitches; a distance the user
// chose, in pitches; or none, when the user's text gives no distance, and
// then nothing that depends on it is computed.
struct CentreChoice {
  enum class Kind { MainWindow, Chosen, None };
  Kind kind = Kind::MainWindow;
  double pitches = kMainWindowCentre;  // the chosen distance, for Chosen

  friend bool operator==(const CentreChoice&, const CentreChoice&) = default;
};

// A chain has a whole, even number of links: the even number at or above the
// length in pitches less DesignLimits::length_tolerance, and the centre
// distance it gives, by CentreFor.
struct RealChain {
  // In pitches: the main window's, as its length step left it, or
  // ChainLength at the chosen distance.
  double length = 0;
  double links = 0;
  double C = 0;        // in pitches
  double Cin = 0;      // in the pitch's unit
  double C_other = 0;  // in the other of inches and millimetres
};

// One sprocket as the selection shows it, in the pitch's unit: its teeth,
// its pitch diameter as the main window computed it, and its outside
// diameter (OutsideDiameter).
struct SprocketSize {
  double teeth = 0;
  double pitch_diameter = 0;
  double outside_diameter = 0;
};

// The chain's pull against its strength, at the rated sprocket.
struct ChainPullCheck {
  double pull = 0;  // lbf, ChainPull of PD in hp at the chain's speed
  // For the typed size only: the strands the verdict names (the fewest
  // that carry PD, 4 when none do), their TensileStrength in lbf, and the
  // strength over the pull, when both are finite and the pull is above 0.
  int strands = 0;
  std::optional<double> strength;
  std::optional<double> safety;
};

struct ChainSelection {
  double PD = 0;                         // in hp, as the ratings take it
  double PD_kW = 0;                      // the same in kW
  PowerUnit power_unit = PowerUnit::Hp;  // the unit PD was typed in
  double pitch = 0;                      // Paso, as typed
  PitchUnit pitch_unit = PitchUnit::Inches;
  RatedSprocket sprocket;
  std::array<SizeRating, kChainSizes.size()> sizes{};
  // The typed pitch's place in kChainSizes, when it is one of the eight
  // (SizeOfPitch in pitch_unit).
  std::optional<std::size_t> typed;
  // For the typed size: the fewest strands that carry PD, 0 when four do
  // not; and the margin of those strands (of four when none do) over PD, as
  // a fraction of PD, when it is a finite number.
  int strands_needed = 0;
  std::optional<double> margin;
  // The smallest size that carries PD on one strand.
  std::optional<std::size_t> smallest_single;
  // The chain's pitch in inches, the typed size's or Paso's, and its speed
  // in ft/min on the rated sprocket (ChainSpeed).
  double pitch_inches = 0;
  double speed = 0;
  ChainPullCheck pull;
  std::array<SprocketSize, 2> sprockets{};  // Z1, then Z2
  double stretch_limit = 0;                 // StretchLimit of the larger sprocket, in percent
  std::vector<RuleWarning> warnings;        // in the order of RuleKind
  double main_length = 0;  // the main window's L, in pitches: the length for 40 pitches
  CentreChoice centre;     // the distance the chain is made at; None: no chain below
  RealChain chain;
};

// How the selection window reads the drive: the units the user typed Paso
// and Pm in, and the centre distance to make the real chain at.
struct SelectionSettings {
  PitchUnit pitch_unit = PitchUnit::Inches;
  PowerUnit power_unit = PowerUnit::Hp;
  CentreChoice centre;
};

// The chain for a drive, or the first value that leaves nothing to rate.
// With the default boxes, "Choque Moderado" and "Motor Electrico" (PD 6.5
// hp, Z1 20 at 750 rpm, Paso .5): one strand of No. 40 is rated 5.04 hp, so
// No. 40 needs 2 strands (8.56 hp, 31.7 % over PD); No. 50 is the smallest
// on one strand; no rule is broken; the real chain has 114 links and a
// centre distance of 40.29 pitches, 20.14 in the pitch's unit (511.65 mm).
// At 625 ft/min the chain pulls with 343.2 lbf; two strands of No. 40 hold
// at least 6250 lbf, a safety factor of 18.2. The outside diameters are 3.46
// and 7.61 (inches); the chain is worn out at 3 % of stretch.
//
// With `settings`, Paso 12.7 in millimetres is No. 40 too, rated at 0.5 in;
// Pm in kW makes PD = 6.5 kW, 8.72 hp for the ratings; a chosen centre
// distance of 30 pitches gives the chain L = 93.57, 94 links at 30.22
// pitches. The wrap and the overlap rule take the real chain's centre
// distance; the rules on it take it in pitches. A chosen distance that is
// not above 0, below ShortestChainCentre (0.42 pitches with 17 and 49 teeth
// would give 96 links at 31.08 pitches), or whose chain would not be shorter
// than kLongestChain, is taken as none.
struct SelectionOutcome {
  std::optional<Unratable> unratable;
  ChainSelection selection;  // meaningful only without `unratable`
};
SelectionOutcome SelectChain(const CompletedDrive& drive, const SelectionSettings& settings,
                             const DesignLimits& limits = kDesignLimits);
// The same in inches and hp at the main window's centre distance.
SelectionOutcome SelectChain(const CompletedDrive& drive,
                             const DesignLimits& limits = kDesignLimits);

// The sprocket SelectChain rates, for a drive it can rate.
RatedSprocket RatedSprocketOf(const CompletedDrive& drive);

}  // namespace rolvia
