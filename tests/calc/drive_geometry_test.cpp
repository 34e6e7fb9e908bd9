// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Rolvia developers

#include "calc/drive_geometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "calc/chain_selection.h"

namespace rolvia {
namespace {

const double kDegree = std::acos(-1.0) / 180;

// A selection with only what the drawing takes: the sprockets and the
// centre distance a, in the pitch's unit.
ChainSelection Placed(double d1, double d2, double a) {
  ChainSelection s;
  s.centre = {CentreChoice::Kind::Chosen, 40};
  s.chain.Cin = a;
  s.sprockets = {SprocketSize{20, d1, d1 + 0.3}, SprocketSize{40, d2, d2 + 0.3}};
  return s;
}

double Distance(const PlanePoint& p, const PlanePoint& q) {
  return std::hypot(p.x - q.x, p.y - q.y);
}

// Each span touches both pitch circles: its ends lie on them, and it is
// square to the radius at each end.
void ExpectTangent(const DriveGeometry& g) {
  ASSERT_TRUE(g.chain);
  for (const ChainSpan& span : g.chain->spans) {
    const PlanePoint c1 = g.sprockets[0].centre;
    const PlanePoint c2 = g.sprockets[1].centre;
    EXPECT_NEAR(Distance(span.driving, c1), g.sprockets[0].pitch_radius, 1e-12);
    EXPECT_NEAR(Distance(span.driven, c2), g.sprockets[1].pitch_radius, 1e-12);
    const double dx = span.driven.x - span.driving.x;
    const double dy = span.driven.y - span.driving.y;
    EXPECT_NEAR(dx * (span.driving.x - c1.x) + dy * (span.driving.y - c1.y), 0, 1e-12);
    EXPECT_NEAR(dx * (span.driven.x - c2.x) + dy * (span.driven.y - c2.y), 0, 1e-12);
    EXPECT_NEAR(std::hypot(dx, dy), g.chain->span_length, 1e-12);
  }
}

TEST(DriveGeometry, EqualSprocketsHaveParallelSpansAndHalfWraps) {
  const std::optional<DriveGeometry> g = GeometryOf(Placed(3, 3, 40));
  ASSERT_TRUE(g);
  EXPECT_EQ(g->sprockets[0].centre, (PlanePoint{0, 0}));
  EXPECT_EQ(g->sprockets[1].centre, (PlanePoint{40, 0}));
  EXPECT_EQ(g->sprockets[0].pitch_radius, 1.5);
  EXPECT_EQ(g->sprockets[0].outside_radius, 1.65);
  ASSERT_FALSE(g->overlap());
  const ChainPath& path = *g->chain;
  EXPECT_NEAR(path.spans[0].driving.x, 0, 1e-15);
  EXPECT_EQ(path.spans[0].driving.y, 1.5);
  EXPECT_NEAR(path.spans[0].driven.x, 40, 1e-15);
  EXPECT_EQ(path.spans[0].driven.y, 1.5);
  EXPECT_EQ(path.spans[1].driving.y, -1.5);
  EXPECT_EQ(path.spans[1].driven.y, -1.5);
  EXPECT_EQ(path.wrap_degrees[0], 180);
  EXPECT_EQ(path.wrap_degrees[1], 180);
  EXPECT_EQ(path.span_length, 40);
  ExpectTangent(*g);
}

// Radii 1 and 2, centres 4 apart: the radius to each tangent point is at
// 90 + asin(1/4) = 104.4775 degrees, so the spans leave the small circle
// at (-1/4, +-sqrt(15)/4) and meet the large one at (3.5, +-sqrt(15)/2).
TEST(DriveGeometry, ATwoToOneDrive) {
  const std::optional<DriveGeometry> g = GeometryOf(Placed(2, 4, 4));
  ASSERT_TRUE(g);
  ASSERT_TRUE(g->chain);
  const ChainPath& path = *g->chain;
  const double root = std::sqrt(15.0);
  EXPECT_NEAR(path.spans[0].driving.x, -0.25, 1e-12);
  EXPECT_NEAR(path.spans[0].driving.y, root / 4, 1e-12);
  EXPECT_NEAR(path.spans[0].driven.x, 3.5, 1e-12);
  EXPECT_NEAR(path.spans[0].driven.y, root / 2, 1e-12);
  EXPECT_NEAR(path.spans[1].driving.y, -root / 4, 1e-12);
  EXPECT_NEAR(path.spans[1].driven.y, -root / 2, 1e-12);
  EXPECT_NEAR(path.span_length, root, 1e-12);
  EXPECT_NEAR(path.wrap_degrees[0], 180 - 2 * std::asin(0.25) / kDegree, 1e-9);  // 151.045
  EXPECT_NEAR(path.wrap_degrees[1], 180 + 2 * std::asin(0.25) / kDegree, 1e-9);  // 208.955
  EXPECT_NEAR(path.wrap_degrees[0] + path.wrap_degrees[1], 360, 1e-12);
  ExpectTangent(*g);

  // A speed increaser: the small sprocket is the driven one, on the right.
  const std::optional<DriveGeometry> up = GeometryOf(Placed(4, 2, 4));
  ASSERT_TRUE(up && up->chain);
  EXPECT_NEAR(up->chain->wrap_degrees[0], 208.955, 5e-4);
  EXPECT_NEAR(up->chain->wrap_degrees[1], 151.045, 5e-4);
  EXPECT_NEAR(up->chain->spans[0].driving.x, 0.5, 1e-12);
  ExpectTangent(*up);
}

// The sprockets overlap, as the selection's rule says, when the sum of the
// pitch radii reaches a: then there are no spans.
TEST(DriveGeometry, OverlappingSprocketsHaveNoSpans) {
  const std::optional<DriveGeometry> touching = GeometryOf(Placed(3, 5, 4));
  ASSERT_TRUE(touching);
  EXPECT_TRUE(touching->overlap());
  EXPECT_EQ(touching->sprockets[1].centre, (PlanePoint{4, 0}));
  const std::optional<DriveGeometry> clear = GeometryOf(Placed(3, 5, std::nextafter(4.0, 5)));
  ASSERT_TRUE(clear);
  EXPECT_FALSE(clear->overlap());
  ExpectTangent(*clear);
  EXPECT_TRUE(GeometryOf(Placed(3, 5, 1))->overlap());
}

TEST(DriveGeometry, NoneWithoutACentreDistanceOrBeyondADouble) {
  ChainSelection none = Placed(3, 5, 40);
  none.centre = {CentreChoice::Kind::None, 0};
  EXPECT_FALSE(GeometryOf(none));
  EXPECT_FALSE(GeometryOf(Placed(3, 5, HUGE_VAL)));
  EXPECT_FALSE(GeometryOf(Placed(3, HUGE_VAL, 40)));
}

// A drive the selection rates: its centre distance and diameters, and the
// wrap its rule checks on the smaller sprocket.
TEST(DriveGeometry, FollowsTheSelection) {
  CompletedDrive d;
  d.PD = 1;
  d.ne = 100;
  d.Z1 = 15;
  d.z2 = 60;
  d.NR = 25;
  d.pitch = 1;
  d.D1 = 1 / std::sin(180 / d.Z1 / 57.2957);
  d.D2 = 1 / std::sin(180 / d.z2 / 57.2957);
  d.Lp = 120;
  for (const double centre : {12.0, 20.0, 40.0}) {
    SCOPED_TRACE(std::to_string(centre) + " pitches");
    const SelectionOutcome outcome =
        SelectChain(d, {PitchUnit::Inches, PowerUnit::Hp, {CentreChoice::Kind::Chosen, centre}});
    ASSERT_FALSE(outcome.unratable);
    const ChainSelection& s = outcome.selection;
    const std::optional<DriveGeometry> g = GeometryOf(s);
    ASSERT_TRUE(g);
    EXPECT_EQ(g->a, s.chain.Cin);
    EXPECT_EQ(g->sprockets[0].pitch_radius, d.D1 / 2);
    EXPECT_EQ(g->sprockets[1].pitch_radius, d.D2 / 2);
    ASSERT_TRUE(g->chain);
    // At 12 and 20 pitches the wrap is short, and the rule says by how much.
    const double wrap = g->chain->wrap_degrees[0];
    bool warned = false;
    for (const RuleWarning& w : s.warnings) {
      if (w.kind != RuleKind::ShortWrap) continue;
      warned = true;
      EXPECT_NEAR(w.value, wrap, 1e-9);
    }
    EXPECT_EQ(warned, wrap < 120) << wrap;
  }
}

}  // namespace
}  // namespace rolvia
