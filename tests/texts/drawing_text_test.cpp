// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Rolvia developers

// The drawing's words, from geometries written out by hand.

#include "texts/drawing_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace rolvia {
namespace {

const NumberFormat kComma{",", "."};

// Two sprockets a apart with pitch radii r1 and r2 (outside radii a tenth
// more), wrapping w1 and w2 degrees; no chain when w1 is negative.
DriveGeometry Drive(double teeth1, double r1, double teeth2, double r2, double a, double w1,
                    double w2, PitchUnit unit = PitchUnit::Inches) {
  DriveGeometry g;
  g.unit = unit;
  g.a = a;
  g.sprockets[0] = {{0, 0}, teeth1, r1, r1 * 1.1};
  g.sprockets[1] = {{a, 0}, teeth2, r2, r2 * 1.1};
  if (w1 >= 0) {
    ChainPath path;
    path.wrap_degrees = {w1, w2};
    g.chain = path;
  }
  return g;
}

TEST(DrawingTexts, TheDefaultsDrive) {
  // Z1 20 and Z2 46 teeth of Paso .5 at 20.1437 in: the wrap on Z1 is
  // 180 - 2 asin((D2 - D1) / 2a) = 168.23 degrees.
  const DrawingTexts texts =
      DrawingTextsOf(Drive(20, 1.598113, 46, 3.663411, 20.143743, 168.2305, 191.7695), kComma);
  EXPECT_EQ(texts.title, "Dibujo a escala de la transmisión");
  EXPECT_EQ(texts.sprockets[0], "Z1, motriz: 20 dientes, D1 = 3,20 pulg");
  EXPECT_EQ(texts.sprockets[1], "Z2, conducida: 46 dientes, D2 = 7,33 pulg");
  EXPECT_EQ(texts.wrap, "Abrazamiento 168,2°");
  EXPECT_EQ(texts.centre, "C = 20,14 pulg");
  EXPECT_EQ(texts.overlap, "");
  EXPECT_EQ(texts.description,
            "Dibujo a escala de la transmisión: a la izquierda la rueda motriz Z1, 20 dientes, "
            "D1 = 3,20 pulg; a la derecha la conducida Z2, 46 dientes, D2 = 7,33 pulg; entre sus "
            "centros, C = 20,14 pulg; la cadena abraza la rueda menor 168,2°.");
}

// The wrap is the smaller sprocket's, which in a speed increaser is the
// driven one, whose label then says so; alike sprockets wrap on Z1.
TEST(DrawingTexts, TheWrapOnTheSmallerSprocket) {
  struct Case {
    DriveGeometry geometry;
    std::string wrap;
    std::string z1;
    std::string z2;
  };
  const std::vector<Case> cases = {
      {Drive(20, 1.6, 46, 3.66, 20, 168.24, 191.76), "Abrazamiento 168,2°",
       "Z1, motriz: 20 dientes, D1 = 3,20 pulg", "Z2, conducida: 46 dientes, D2 = 7,32 pulg"},
      {Drive(46, 3.66, 20, 1.6, 20, 191.76, 168.24), "Abrazamiento 168,2°",
       "Z1, motriz, la mayor: 46 dientes, D1 = 7,32 pulg",
       "Z2, conducida, la menor: 20 dientes, D2 = 3,20 pulg"},
      {Drive(20, 40.6, 20, 40.6, 500, 180, 180, PitchUnit::Millimetres), "Abrazamiento 180,0°",
       "Z1, motriz: 20 dientes, D1 = 81,20 mm", "Z2, conducida: 20 dientes, D2 = 81,20 mm"},
      // Under the least wrap, rounded down as the rule's warning is: never "120,0°".
      {Drive(11, 1, 70, 6, 5.1, 119.99, 240.01), "Abrazamiento 119,9°",
       "Z1, motriz: 11 dientes, D1 = 2,00 pulg", "Z2, conducida: 70 dientes, D2 = 12,00 pulg"},
      {Drive(12, 1, 70, 6, 5.1, 120.04, 239.96), "Abrazamiento 120,0°",
       "Z1, motriz: 12 dientes, D1 = 2,00 pulg", "Z2, conducida: 70 dientes, D2 = 12,00 pulg"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.z1 + " / " + c.z2);
    const DrawingTexts texts = DrawingTextsOf(c.geometry, kComma);
    EXPECT_EQ(texts.wrap, c.wrap);
    EXPECT_EQ(texts.sprockets[0], c.z1);
    EXPECT_EQ(texts.sprockets[1], c.z2);
  }
}

// Overlapping sprockets have no chain and no wrap: the drawing says why,
// in the selection's own words, with the sum of the radii and a.
TEST(DrawingTexts, Overlap) {
  const DrawingTexts texts = DrawingTextsOf(Drive(20, 1.6, 46, 3.66, 3.05, -1, -1), kComma);
  EXPECT_EQ(texts.wrap, "");
  EXPECT_EQ(texts.overlap,
            "Las ruedas se solapan: la suma de sus radios, (D1 + D2) / 2 = 5,26, no es menor que "
            "la distancia entre centros de la cadena real, 3,05 (en la unidad de Paso). Hace "
            "falta una distancia entre centros mayor.");
  EXPECT_EQ(texts.centre, "C = 3,05 pulg");
  const std::string end = "entre sus centros, C = 3,05 pulg; " + texts.overlap;
  EXPECT_EQ(texts.description.substr(texts.description.size() - end.size()), end);
}

}  // namespace
}  // namespace rolvia
