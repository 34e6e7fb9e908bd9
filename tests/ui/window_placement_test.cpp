// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Rolvia developers

// Where a window goes on a screen's free area, worked out by hand: the test
// screens of the window tests have no panels, so their free area is the
// whole screen, and the moves into the area are checked here.

#include <QTest>

#include "ui/window_placement.h"

using rolvia::PlaceWindow;

namespace {

const QRect kTable(141, 36, 692, 622);   // the table window as designed
const QRect kMain(204, 61, 638, 337);    // the main window likewise
const QMargins kThin(2, 2, 2, 2);        // the offscreen platform's frame
const QMargins kTitled(4, 24, 4, 4);     // a title bar 24 high
const QMargins kScaledThin(1, 1, 1, 1);  // 2 pixels at 150 %

}  // namespace

class WindowPlacementTest : public QObject {
  Q_OBJECT

 private slots:
  void placesTheWindowInsideTheFreeArea_data() {
    QTest::addColumn<QRect>("designed");
    QTest::addColumn<QMargins>("frame");
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QRect>("placed");
    QTest::addColumn<double>("scale");

    auto row = [](const char* name, QRect designed, QMargins frame, QRect available, QRect placed,
                  double scale) {
      QTest::newRow(name) << designed << frame << available << placed << scale;
    };
    row("fits as designed", kTable, kThin, {0, 0, 1920, 1080}, kTable, 1);
    row("on a screen beside another", kTable.translated(1920, 100), kThin, {1920, 100, 1280, 1024},
        kTable.translated(1920, 100), 1);
    row("frame touching the area's edges", kTable, kThin, {139, 34, 696, 626}, kTable, 1);
    // Panels and docks: the window moves just clear of them, at full size.
    row("below a top panel", kTable, kTitled, {0, 32, 1920, 1048}, {141, 56, 692, 622}, 1);
    row("beside a wide left panel", kTable, kTitled, {200, 0, 1720, 1080}, {204, 36, 692, 622}, 1);
    row("back from the right edge", kTable, kThin, {0, 0, 800, 1080}, {106, 36, 692, 622}, 1);
    row("up from the bottom edge", kTable, kThin, {0, 0, 1920, 640}, {141, 16, 692, 622}, 1);
    row("main window on 800 x 600 below a top panel", kMain, kTitled, {0, 40, 800, 560},
        {158, 64, 638, 337}, 1);
    // Too large for the area: moved to its top or left, then scaled to fit.
    row("laptop at 125 % above a bottom panel", kTable, kTitled, {0, 0, 1093, 579},
        {141, 24, 613, 551}, 551.0 / 622);
    row("portrait 768 x 1024 at 150 %", kTable, kScaledThin, {0, 0, 512, 683}, {1, 36, 510, 458},
        510.0 / 692);
    row("portrait beside a left dock", kTable, kScaledThin, {48, 0, 464, 683}, {49, 36, 462, 415},
        462.0 / 692);
    row("small in both directions", kTable, kThin, {0, 0, 640, 505}, {2, 2, 557, 501}, 501.0 / 622);
    row("offset and too small", kTable.translated(1920, 100), kThin, {1920, 100, 640, 505},
        {1922, 102, 557, 501}, 501.0 / 622);
    // Never below a quarter, even where the frame alone is wider than the area.
    row("narrower than its frame", kTable, kThin, {0, 0, 3, 683}, {2, 36, 173, 155}, 0.25);
    row("no free area at all", kTable, kThin, {}, {2, 2, 173, 155}, 0.25);
    // A side of nothing fits any room: the other side alone sets the scale.
    row("no width", {100, 100, 0, 50}, kThin, {0, 0, 640, 480}, {100, 100, 0, 50}, 1);
    row("no width, too tall", {100, 100, 0, 622}, kThin, {0, 0, 640, 505}, {100, 2, 0, 501},
        501.0 / 622);
    row("no size", {100, 100, 0, 0}, kThin, {0, 0, 640, 480}, {100, 100, 0, 0}, 1);
  }

  void placesTheWindowInsideTheFreeArea() {
    QFETCH(QRect, designed);
    QFETCH(QMargins, frame);
    QFETCH(QRect, available);
    QFETCH(QRect, placed);
    QFETCH(double, scale);
    const rolvia::Placement placement = PlaceWindow(designed, frame, available);
    QCOMPARE(placement.geometry, placed);
    QCOMPARE(placement.scale, scale);
  }

  void scalesAControlAsItsWindow() {
    QCOMPARE(rolvia::ScaledRect({504, 584, 153, 25}, 0.5), QRect(252, 292, 76, 12));
    QCOMPARE(rolvia::ScaledRect({504, 584, 153, 25}, 1), QRect(504, 584, 153, 25));
    // The size that made a window fit comes back whole, not a pixel short.
    QCOMPARE(rolvia::ScaledRect({0, 0, 692, 622}, 501.0 / 622).height(), 501);
  }
};

QTEST_GUILESS_MAIN(WindowPlacementTest)
#include "window_placement_test.moc"
