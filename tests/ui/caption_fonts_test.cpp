// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Rolvia developers

// The font of the two wrapped captions, "Tipo de Carga" and "Tipo de
// Impulsor", whose boxes were drawn for a small font, under desktop fonts
// wider and narrower than DejaVu Sans, on the screen the test runs on (see
// CMakeLists.txt): both share one font of the desktop's family, never larger
// than the window's other text nor smaller than two thirds of it; above
// that floor both fit their boxes. The size comes from the widest word's
// width at the window's size, corrected down where hinting widens the text:
// where hinting narrows it instead, half a point more can fit than that
// says (URW Bookman at 96 dpi), so the size found is the largest that fits
// or half a point below it. A font that is not installed is skipped.

#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QScopeGuard>
#include <QTest>
#include <algorithm>
#include <cmath>

#include "ui/main_window.h"

class CaptionFontsTest : public QObject {
  Q_OBJECT

 private slots:
  void wrappedCaptionsFitWhateverTheDesktopFont_data() {
    QTest::addColumn<QString>("family");
    // Debian's fonts-dejavu-core, then its fonts-urw-base35.
    for (const char* family : {"DejaVu Sans", "DejaVu Serif", "DejaVu Sans Mono", "Nimbus Sans",
                               "Nimbus Sans Narrow", "URW Gothic", "URW Bookman", "P052"}) {
      QTest::newRow(family) << QString(family);
    }
  }

  void wrappedCaptionsFitWhateverTheDesktopFont() {
    QFETCH(QString, family);
    const QFont desktop(family, 11);
    // Found by its name, from whichever foundry ("Nimbus Sans [urw]").
    if (QFontInfo(desktop).family().section(" [", 0, 0) != family) {
      QSKIP(qPrintable(family + " is not installed"));
    }
    const QFont before = QApplication::font();
    QApplication::setFont(desktop);
    const auto restore = qScopeGuard([&] { QApplication::setFont(before); });
    rolvia::MainWindow window(rolvia::NumberFormat{".", ","});
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    const QList<QLabel*> captions = {window.findChild<QLabel*>("Label7"),
                                     window.findChild<QLabel*>("Label8")};
    QVERIFY(captions[0] && captions[1]);
    const QFont font = captions[0]->font();
    QCOMPARE(captions[1]->font(), font);
    QCOMPARE(font.family(), family);
    const double text = window.font().pointSizeF();  // the window's other text
    const double floor = text * 2 / 3;
    const double size = font.pointSizeF();
    const QString sizes = QString("%1 points, the window's text %2").arg(size).arg(text);
    QVERIFY2(size <= text, qPrintable(sizes));
    QVERIFY2(size >= floor, qPrintable(sizes));

    auto fit_at = [&](double points) {
      QFont at = font;
      at.setPointSizeF(points);
      for (QLabel* caption : captions) {
        const QRect needed =
            QFontMetrics(at).boundingRect(caption->rect(), Qt::TextWordWrap, caption->text());
        if (needed.width() > caption->width() || needed.height() > caption->height()) return false;
      }
      return true;
    };
    // The largest half-point size up to the window's text above the floor at
    // which both fit, if any.
    double largest = 0;
    for (double points = std::floor(text * 2) / 2; points > floor; points -= 0.5) {
      if (fit_at(points)) {
        largest = points;
        break;
      }
    }
    if (largest == 0) {
      QVERIFY2(size == floor, qPrintable(sizes));  // too wide even there: the floor
    } else {
      QVERIFY2(fit_at(size), qPrintable(sizes));
      QVERIFY2(size == largest || size == std::max(floor, largest - 0.5),
               qPrintable(sizes + QString(", %1 the largest that fits").arg(largest)));
    }
  }
};

QTEST_MAIN(CaptionFontsTest)
#include "caption_fonts_test.moc"
