// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Rolvia developers

// The drawing of the drive, rendered offscreen and measured in its pixels:
// each pitch circle is drawn at its radius and the centres at C, to the one
// scale the drawing fits at, each within a pixel.

#include <QApplication>
#include <QImage>
#include <QTest>
#include <algorithm>
#include <climits>
#include <cmath>
#include <optional>
#include <string>

#include "calc/chain_selection.h"
#include "calc/drive_calculation.h"
#include "calc/drive_geometry.h"
#include "texts/drawing_text.h"
#include "ui/drive_drawing.h"

namespace {

const rolvia::NumberFormat kComma{",", "."};

// The geometry the selection window draws for these boxes and its inputs.
rolvia::DriveGeometry GeometryFor(const rolvia::DriveInputs& inputs,
                                  const rolvia::SelectionSettings& settings = {}) {
  rolvia::DriveState state;
  state.PI = rolvia::kDrivePi;
  rolvia::RunCalculation(inputs, kComma, state, [](const rolvia::ResultLine&) {});
  const auto outcome =
      rolvia::SelectChain(rolvia::CompletedDriveOf(inputs, kComma, state), settings);
  return *rolvia::GeometryOf(outcome.selection);
}

rolvia::DriveInputs Boxes(const char* ne, const char* ns, const char* z1, const char* paso = ".5") {
  return {ne, ns, "5", z1, paso, "Choque Moderado", "Motor Electrico"};
}

bool Near(QRgb pixel, const QColor& colour) {
  return std::abs(qRed(pixel) - colour.red()) + std::abs(qGreen(pixel) - colour.green()) +
             std::abs(qBlue(pixel) - colour.blue()) <=
         12;
}

// The extent of the pixels of `colour` in the columns from `first` to
// before `last`.
struct Extent {
  int left = INT_MAX, right = INT_MIN, top = INT_MAX, bottom = INT_MIN;
  int count = 0;
  double radius_x() const { return (right - left) / 2.0; }
  double radius_y() const { return (bottom - top) / 2.0; }
  double centre_x() const { return (left + right) / 2.0 + 0.5; }
  double centre_y() const { return (top + bottom) / 2.0 + 0.5; }
};

// `inside`: only pixels whose four neighbours are of the colour too, as
// inside a broad line, where no edge of another line blends into it.
Extent ExtentOf(const QImage& image, const QColor& colour, int first, int last,
                bool inside = false) {
  const auto of = [&](int x, int y) {
    return x >= 0 && y >= 0 && x < image.width() && y < image.height() &&
           Near(image.pixel(x, y), colour);
  };
  Extent e;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = std::max(first, 0); x < std::min(last, image.width()); ++x) {
      if (!of(x, y)) continue;
      if (inside && !(of(x - 1, y) && of(x + 1, y) && of(x, y - 1) && of(x, y + 1))) continue;
      e.left = std::min(e.left, x);
      e.right = std::max(e.right, x);
      e.top = std::min(e.top, y);
      e.bottom = std::max(e.bottom, y);
      ++e.count;
    }
  }
  return e;
}

}  // namespace

Q_DECLARE_METATYPE(rolvia::DriveGeometry)

class DriveDrawingTest : public QObject {
  Q_OBJECT

 private slots:
  void drawsToOneScaleThatFits_data() {
    QTest::addColumn<rolvia::DriveGeometry>("geometry");
    QTest::addColumn<QSize>("size");
    const QSize wide(640, 200);
    QTest::newRow("defaults, 20 and 46 teeth") << GeometryFor(Boxes("750", "325", "20")) << wide;
    QTest::newRow("2 : 1") << GeometryFor(Boxes("1000", "500", "25")) << wide;
    QTest::newRow("equal sprockets") << GeometryFor(Boxes("500", "500", "30")) << wide;
    QTest::newRow("a speed increaser") << GeometryFor(Boxes("325", "750", "46")) << QSize(640, 240);
    QTest::newRow("80 pitches, narrow")
        << GeometryFor(Boxes("750", "325", "20"), {rolvia::PitchUnit::Inches,
                                                   rolvia::PowerUnit::Hp,
                                                   {rolvia::CentreChoice::Kind::Chosen, 80}})
        << QSize(360, 260);
    QTest::newRow("12.7 mm at 15 pitches, tall")
        << GeometryFor(Boxes("750", "250", "21", "12,7"),
                       {rolvia::PitchUnit::Millimetres,
                        rolvia::PowerUnit::Hp,
                        {rolvia::CentreChoice::Kind::Chosen, 15}})
        << QSize(420, 420);
  }
  void drawsToOneScaleThatFits() {
    QFETCH(rolvia::DriveGeometry, geometry);
    QFETCH(QSize, size);
    rolvia::DriveDrawing drawing(nullptr);
    drawing.resize(size);
    drawing.setDrive(geometry, kComma);
    const QImage image = drawing.grab().toImage();
    QCOMPARE(image.size(), size);
    const rolvia::DriveLayout layout = drawing.layout();
    const double s = layout.scale;
    QVERIFY(s > 0);

    // Z1 on the left, Z2 on the right, each pitch circle measured in the
    // pixels of its colour on its side of the gap between them.
    const double r1 = geometry.sprockets[0].pitch_radius * s;
    const double r2 = geometry.sprockets[1].pitch_radius * s;
    const int gap =
        static_cast<int>(std::lround(layout.driving.x() + r1 + (geometry.a * s - r1 - r2) / 2));
    const Extent z1 = ExtentOf(image, rolvia::kPitchColour, 0, gap);
    const Extent z2 = ExtentOf(image, rolvia::kPitchColour, gap, size.width());
    QVERIFY(z1.count > 0 && z2.count > 0);
    const auto within = [](double measured, double expected) {
      return std::abs(measured - expected) <= 1.0;
    };
    QVERIFY2(within(z1.radius_x(), r1) && within(z1.radius_y(), r1),
             qPrintable(QString("Z1 drawn %1 x %2, D1 / 2 is %3 pixels")
                            .arg(z1.radius_x())
                            .arg(z1.radius_y())
                            .arg(r1)));
    QVERIFY2(within(z2.radius_x(), r2) && within(z2.radius_y(), r2),
             qPrintable(QString("Z2 drawn %1 x %2, D2 / 2 is %3 pixels")
                            .arg(z2.radius_x())
                            .arg(z2.radius_y())
                            .arg(r2)));
    QVERIFY2(within(z2.centre_x() - z1.centre_x(), geometry.a * s),
             qPrintable(QString("centres %1 apart, C is %2 pixels")
                            .arg(z2.centre_x() - z1.centre_x())
                            .arg(geometry.a * s)));
    QVERIFY(within(z1.centre_y(), z2.centre_y()));

    // One scale that fits: the outside circles inside the drawing, and the
    // drive as wide or as tall as the room for it allows, not far less.
    const double left = std::min(-geometry.sprockets[0].outside_radius,
                                 geometry.a - geometry.sprockets[1].outside_radius);
    const double right = std::max(geometry.sprockets[0].outside_radius,
                                  geometry.a + geometry.sprockets[1].outside_radius);
    const double tallest =
        std::max(geometry.sprockets[0].outside_radius, geometry.sprockets[1].outside_radius);
    const Extent outside = ExtentOf(image, rolvia::kOutsideColour, 0, size.width());
    QVERIFY(outside.left >= 0 && outside.right < size.width());
    QVERIFY(outside.top > 0 && outside.bottom < size.height() - 1);
    QVERIFY2((right - left) * s >= 0.5 * size.width() || 2 * tallest * s >= 0.4 * size.height(),
             qPrintable(QString("the drive takes %1 x %2 pixels of %3 x %4")
                            .arg((right - left) * s)
                            .arg(2 * tallest * s)
                            .arg(size.width())
                            .arg(size.height())));
    // The chain is drawn, and the drawing says in words what it shows.
    QVERIFY(ExtentOf(image, rolvia::kChainColour, 0, size.width(), true).count > 100);
    QCOMPARE(drawing.accessibleDescription().toStdString(),
             rolvia::DrawingTextsOf(geometry, kComma).description);
  }

  // It follows the drive it is given: a longer distance, a smaller scale.
  void redrawsForANewDistance() {
    rolvia::DriveDrawing drawing(nullptr);
    drawing.resize(640, 200);
    const auto at = [](double pitches) {
      return GeometryFor(Boxes("750", "325", "20"),
                         {rolvia::PitchUnit::Inches,
                          rolvia::PowerUnit::Hp,
                          {rolvia::CentreChoice::Kind::Chosen, pitches}});
    };
    drawing.setDrive(at(30), kComma);
    const QImage near = drawing.grab().toImage();
    const double near_scale = drawing.layout().scale;
    drawing.setDrive(at(80), kComma);
    const QImage far = drawing.grab().toImage();
    QVERIFY(near != far);
    QVERIFY(drawing.layout().scale < near_scale);
  }

  // Overlapping sprockets are drawn as they are, with no chain and with the
  // selection's warning.
  void drawsAnOverlapAsItIs() {
    const rolvia::DriveGeometry geometry =
        GeometryFor(Boxes("750", "325", "20"), {rolvia::PitchUnit::Inches,
                                                rolvia::PowerUnit::Hp,
                                                {rolvia::CentreChoice::Kind::Chosen, 5}});
    QVERIFY(geometry.overlap());
    rolvia::DriveDrawing drawing(nullptr);
    drawing.resize(640, 240);
    drawing.setDrive(geometry, kComma);
    const QImage image = drawing.grab().toImage();
    QCOMPARE(ExtentOf(image, rolvia::kChainColour, 0, 640, true).count, 0);
    QVERIFY(ExtentOf(image, rolvia::kWarningColour, 0, 640).count > 0);
    const Extent circles = ExtentOf(image, rolvia::kPitchColour, 0, 640);
    const double s = drawing.layout().scale;
    // From Z1's left to Z2's right: r1 + a + r2.
    const double across =
        (geometry.sprockets[0].pitch_radius + geometry.a + geometry.sprockets[1].pitch_radius) * s;
    QVERIFY2(std::abs(circles.right - circles.left - across) <= 1.5,
             qPrintable(QString("%1 pixels across, %2 expected")
                            .arg(circles.right - circles.left)
                            .arg(across)));
    QVERIFY(drawing.accessibleDescription().contains("se solapan"));
  }

  void drawsNothingWithoutADrive() {
    rolvia::DriveDrawing drawing(nullptr);
    drawing.resize(300, 120);
    drawing.setDrive(std::nullopt, kComma);
    const QImage image = drawing.grab().toImage();
    QCOMPARE(ExtentOf(image, rolvia::kPitchColour, 0, 300).count, 0);
  }
};

QTEST_MAIN(DriveDrawingTest)
#include "drive_drawing_test.moc"
