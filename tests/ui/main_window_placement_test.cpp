// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Rolvia developers

// Where the main window opens, before the desktop's frame is known: room is
// kept for a frame of 4 pixels at the sides and the bottom and a title bar
// of 30, and the window moves or shrinks just as far as such a frame needs.
// Run on several screens (see CMakeLists.txt); the places below are worked
// out by hand from the window's designed place, (204, 61) 638 x 337.

#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QTest>
#include <algorithm>
#include <iterator>

#include "ui/main_window.h"

class MainWindowPlacementTest : public QObject {
  Q_OBJECT

 private slots:
  void opensWithRoomForTheDesktopsFrame() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const struct {
      const char* screen;
      qreal ratio;
      QRect opens;
    } kPlaces[] = {
        // 1920 x 1080: where it was drawn.
        {"full-hd", 1, {204, 61, 638, 337}},
        // 1600 x 1000 at twice the scale, 800 x 500: moved left until the
        // frame's right side, at 158 + 638 + 4, meets the edge.
        {"wide", 2, {158, 61, 638, 337}},
        // 1366 x 768 at 125 % and twice the scale, 546 x 307: the height
        // limits, 307 - 30 - 4 = 273 = 337 x s, so 638 x s is 516; pushed
        // into the corner, past the frame's side and title bar.
        {"laptop", 2.5, {4, 30, 516, 273}},
        // 768 x 1024 at 150 %, 512 x 683: the width limits, 512 - 8 = 504,
        // so 337 x 504 / 638 is 266.
        {"portrait", 1.5, {4, 61, 504, 266}},
    };
    const auto* place = std::find_if(std::begin(kPlaces), std::end(kPlaces), [&](const auto& p) {
      return screen->name() == p.screen && qFuzzyCompare(screen->devicePixelRatio(), p.ratio);
    });
    QVERIFY2(place != std::end(kPlaces),
             qPrintable(QString("no place worked out for screen %1 at %2")
                            .arg(screen->name())
                            .arg(screen->devicePixelRatio())));
    rolvia::MainWindow window(rolvia::NumberFormat{".", ","});
    QCOMPARE(window.geometry(), place->opens);
    // The offscreen platform draws no frame: once shown, nothing moves.
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QCOMPARE(window.geometry(), place->opens);
  }
};

QTEST_MAIN(MainWindowPlacementTest)
#include "main_window_placement_test.moc"
