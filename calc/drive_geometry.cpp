// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Rolvia developers

#include "calc/drive_geometry.h"

#include <cmath>

#include "calc/drive_state.h"

namespace rolvia {
namespace {

bool Finite(const PlanePoint& p) { return std::isfinite(p.x) && std::isfinite(p.y); }

}  // namespace

std::optional<DriveGeometry> GeometryOf(const ChainSelection& s) {
  if (s.centre.kind == CentreChoice::Kind::None) return std::nullopt;
  DriveGeometry g;
  g.unit = s.pitch_unit;
  g.a = s.chain.Cin;
  for (std::size_t k = 0; k < 2; ++k) {
    SprocketCircle& circle = g.sprockets[k];
    circle.centre = {k == 0 ? 0 : g.a, 0};
    circle.teeth = s.sprockets[k].teeth;
    circle.pitch_radius = s.sprockets[k].pitch_diameter / 2;
    circle.outside_radius = s.sprockets[k].outside_diameter / 2;
  }
  const double r1 = g.sprockets[0].pitch_radius;
  const double r2 = g.sprockets[1].pitch_radius;
  if (!std::isfinite(g.a) || !std::isfinite(g.sprockets[0].outside_radius) ||
      !std::isfinite(g.sprockets[1].outside_radius)) {
    return std::nullopt;
  }
  // The same sum, halved first, as the selection's overlap rule.
  if (r1 + r2 >= g.a) return g;

  // cos t and sin t of the angle from the x axis to the radius at the
  // upper span's ends; a > r1 + r2 keeps the cosine within (-1, 1). The
  // angle itself as 90 degrees plus an arcsine, the selection's form, so
  // that equal sprockets wrap exactly 180 degrees with the program's pi.
  const double cosine = (r1 - r2) / g.a;
  const double sine = std::sqrt(1 - cosine * cosine);
  const double t = 90 + std::asin(-cosine) * 180 / kDrivePi;
  ChainPath path;
  path.spans[0] = {{r1 * cosine, r1 * sine}, {g.a + r2 * cosine, r2 * sine}};
  path.spans[1] = {{r1 * cosine, -r1 * sine}, {g.a + r2 * cosine, -r2 * sine}};
  path.wrap_degrees = {360 - 2 * t, 2 * t};
  path.span_length = g.a * sine;
  for (const ChainSpan& span : path.spans) {
    if (!Finite(span.driving) || !Finite(span.driven)) return std::nullopt;
  }
  g.chain = path;
  return g;
}

}  // namespace rolvia
