// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Rolvia developers

#pragma once

#include <array>
#include <optional>

#include "calc/chain_selection.h"
#include "calc/chain_units.h"

namespace rolvia {

// A point of the drive's plane, in the pitch's unit, x to the right and y up.
struct PlanePoint {
  double x = 0;
  double y = 0;

  friend bool operator==(const PlanePoint&, const PlanePoint&) = default;
};

// One sprocket as drawn: its centre, its pitch circle (the main window's D1
// or D2, halved) and its outside circle (OutsideDiameter, halved).
struct SprocketCircle {
  PlanePoint centre;
  double teeth = 0;
  double pitch_radius = 0;
  double outside_radius = 0;
};

// A straight span of chain, from the point where it leaves the driving
// sprocket's pitch circle to the point where it meets the driven one's.
struct ChainSpan {
  PlanePoint driving;
  PlanePoint driven;
};

// The chain around the two pitch circles: the two spans, the upper (y > 0)
// first; on each sprocket the arc between its two points, on the side away
// from the other sprocket, which the wrap measures.
struct ChainPath {
  std::array<ChainSpan, 2> spans;
  std::array<double, 2> wrap_degrees{};  // on the driving sprocket, then the driven
  double span_length = 0;                // of each span
};

// The drive the selection rates, to scale, in the pitch's unit: the driving
// sprocket Z1 on the left with its centre at the origin, the driven one Z2
// at (a, 0), a the real chain's centre distance. The spans are the circles'
// outer common tangents: with r1, r2 the pitch radii, the radii to the
// upper span's ends are at an angle t = acos((r1 - r2) / a) from the x axis
// (the lower span's mirror them), so that
//   upper span from r1 (cos t, sin t) to (a, 0) + r2 (cos t, sin t)
//   wrap on Z1 = 360 - 2t, wrap on Z2 = 2t (degrees), span = sqrt(a^2 - (r1 - r2)^2)
// The wrap on the smaller sprocket is the one the selection's rule checks.
// When the sprockets overlap, by the selection's rule ((D1 + D2) / 2 >= a),
// `chain` is empty.
//
//   Equal sprockets of radius r: spans from (0, r) to (a, r) and from
//   (0, -r) to (a, -r), wraps 180 and 180, span a.
//   r1 = 1, r2 = 2, a = 4: t = 104.478 deg, wraps 151.045 and 208.955, span 3.873.
struct DriveGeometry {
  PitchUnit unit = PitchUnit::Inches;
  std::array<SprocketCircle, 2> sprockets;  // driving, then driven
  double a = 0;
  std::optional<ChainPath> chain;

  bool overlap() const { return !chain; }
};

// The geometry of a selection, or none when it has no real chain (its
// centre is None) or when a value of it is beyond a double.
std::optional<DriveGeometry> GeometryOf(const ChainSelection& selection);

}  // namespace rolvia
