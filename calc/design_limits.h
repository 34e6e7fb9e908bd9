// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Rolvia developers

#pragma once

namespace rolvia {

// The limits a drive is checked against, which the selection's sentences
// quote, so that a sentence never names a number other than the one its
// rule uses. N is the smaller sprocket's teeth, M the larger's; centre
// distances are those of the real chain, in pitches.
struct DesignLimits {
  double least_teeth = 2;           // a sprocket with fewer teeth cannot be rated
  double rough_below_teeth = 17;    // N below this runs rough
  double avoid_below_teeth = 12;    // N below this is advised against
  double most_ratio = 7;            // M / N above this wants two stages
  double most_teeth = 120;          // M above this lets a worn chain ride over its teeth
  double least_wrap_degrees = 120;  // the chain should wrap the smaller sprocket by this much
  double least_usual_centre = 30;   // below this centre distance, outside the usual range
  double most_usual_centre = 50;    // above this, outside the usual range
  double most_centre = 80;          // above this the slack span sags and whips: advised against
  double least_safety = 6;          // the chain's strength over its pull, for continuous drives
  // A length at most this far above an even number of links takes that
  // number: far below the accuracy of the length formula, so 98.003 pitches
  // is a chain of 98 links, not 100.
  double length_tolerance = 0.01;
  // A chain is worn out when stretched by the smaller of these, in percent:
  // the most, and this over M; for fixed centres or smooth running, by the
  // last one.
  double most_stretch = 3;
  double stretch_teeth = 200;
  double smooth_stretch = 1.5;
  // The actual driven speed may differ from the wanted one by this many
  // percent before the selection says so.
  double most_speed_error = 2;
};
inline constexpr DesignLimits kDesignLimits{};

}  // namespace rolvia
