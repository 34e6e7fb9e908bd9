// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Rolvia developers

#include "texts/drawing_text.h"

#include <cmath>

#include "calc/chain_selection.h"
#include "calc/number_to_text.h"
#include "texts/measure_text.h"
#include "texts/plain_number.h"
#include "texts/selection_texts.h"

namespace rolvia {
namespace {

// Puts the geometry of the drive into words. DrawingTextsOf forms each size, distance and angle
// once and builds the long description from those same strings, so the labels and the description
// cannot disagree. Whether the geometry has a chain decides how it ends: with the wrap at the
// smaller sprocket, or with the overlap warning.
std::string Length(double length, PitchUnit unit, const NumberFormat& f) {
  return TwoDecimals(length, f) + " " + UnitSymbol(unit);
}

// To one decimal; under the least wrap rounded down, so that the label
// never reads the limit the warning beside it says the wrap falls short of.
std::string Degrees(double degrees, const DesignLimits& limits, const NumberFormat& f) {
  // With a least wrap of, say, 120, a wrap of 119.96 would round to 120.0; floor(1199.6) / 10
  // gives 119.9 instead.
  const double tenths =
      degrees < limits.least_wrap_degrees ? std::floor(degrees * 10) : std::round(degrees * 10);
  std::string text = FixedTwo(tenths / 10, f);
  text.pop_back();  // the hundredths, always 0
  return text + "°";
}

}  // namespace

std::size_t SmallerSprocket(const DriveGeometry& g) {
  return g.sprockets[1].pitch_radius < g.sprockets[0].pitch_radius ? 1 : 0;
}

DrawingTexts DrawingTextsOf(const DriveGeometry& g, const NumberFormat& f,
                            const DesignLimits& limits) {
  DrawingTexts texts;
  texts.title = "Dibujo a escala de la transmisión";
  // Decided by teeth and strictly, so sprockets with equal teeth get neither "la mayor" nor "la
  // menor".
  const bool increaser = g.sprockets[1].teeth < g.sprockets[0].teeth;
  std::array<std::string, 2> sizes;
  for (std::size_t k = 0; k < 2; ++k) {
    const SprocketCircle& circle = g.sprockets[k];
    sizes[k] = PlainNumber(circle.teeth, f) + " dientes, " + (k == 0 ? "D1" : "D2") + " = " +
               Length(2 * circle.pitch_radius, g.unit, f);
  }
  texts.sprockets = {
      std::string("Z1, motriz") + (increaser ? ", la mayor" : "") + ": " + sizes[0],
      std::string("Z2, conducida") + (increaser ? ", la menor" : "") + ": " + sizes[1]};
  texts.centre = "C = " + Length(g.a, g.unit, f);
  texts.description = texts.title + ": a la izquierda la rueda motriz Z1, " + sizes[0] +
                      "; a la derecha la conducida Z2, " + sizes[1] + "; entre sus centros, " +
                      texts.centre + "; ";
  if (g.chain) {
    const std::string wrap = Degrees(g.chain->wrap_degrees[SmallerSprocket(g)], limits, f);
    texts.wrap = "Abrazamiento " + wrap;
    texts.description += "la cadena abraza la rueda menor " + wrap + ".";
  } else {
    // The warning carries the two lengths it compares: the pitch radii added together, and the
    // distance between centres. Radii of 1.60 and 3.67 touch at 5.27, and the circles overlap at
    // anything shorter.
    const RuleWarning overlap{RuleKind::Overlap,
                              g.sprockets[0].pitch_radius + g.sprockets[1].pitch_radius, g.a};
    texts.overlap = RuleWarningText(overlap, f, limits);
    texts.description += texts.overlap;
  }
  return texts;
}

}  // namespace rolvia
