// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Rolvia developers

// The sizes the windows draw their text at, as numbers: run on a screen of
// 96 logical dpi and on one of 120 (see CMakeLists.txt). The layout keeps
// its text at 12 pixels on both, so the points differ; the wrapped
// captions take the size their widest word's estimate gives, stepped down by
// half points until both fit their boxes, which for DejaVu Sans is the
// largest half-point size that fits (caption_fonts_test tries other fonts).
// Those sizes depend on the font's own widths, so the desktop font here is
// DejaVu Sans (Debian's fonts-dejavu-core), asked for at 11 points, as
// GNOME would.

#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <memory>

#include "tests/ui/missing.h"
#include "tests/ui/outcome_rows.h"
#include "ui/layout_font.h"
#include "ui/main_window.h"
#include "ui/table_window.h"

namespace {

struct Sizes {
  double layout_points;
  double caption_points;
  int caption_pixels;
};

}  // namespace

Q_DECLARE_METATYPE(Sizes)

class FontsTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<rolvia::MainWindow> window_;

  // The sizes of this run's row.
  static Sizes Expected() {
    QFETCH_GLOBAL(Sizes, sizes);
    return sizes;
  }

 private slots:
  // What a screen of each logical dpi gets, a row for each (see
  // CMakeLists.txt); 9 points at 96 dpi are 12 pixels.
  void initTestCase_data() {
    QTest::addColumn<int>("dpi");
    QTest::addColumn<Sizes>("sizes");
    QTest::newRow("96dpi") << 96 << Sizes{9, 7, 9};
    if (!rolvia::testing::NamesFunctions()) return;
    QTest::newRow("120dpi") << 120 << Sizes{7.2, 5.5, 9};
  }

  void initTestCase() {
    QApplication::setFont(QFont("DejaVu Sans", 11));
    if (QFontInfo(QApplication::font()).family() != "DejaVu Sans") {
      return rolvia::testing::Missing("DejaVu Sans", "fonts-dejavu-core");
    }
    window_ = std::make_unique<rolvia::MainWindow>(rolvia::NumberFormat{".", ","});
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
  }

  void cleanupTestCase() { window_.reset(); }

  // Each function runs on a screen of the dpi its row names.
  void init() {
    QFETCH_GLOBAL(int, dpi);
    QCOMPARE(qRound(QGuiApplication::primaryScreen()->logicalDotsPerInchY()), dpi);
  }

  void layoutFontKeepsTwelvePixelsWhateverTheDesktopAsks() {
    const QFont layout = rolvia::LayoutFont(QApplication::font(), *window_);
    QCOMPARE(layout.family(), "DejaVu Sans");
    QCOMPARE(layout.pointSizeF(), Expected().layout_points);
    QCOMPARE(QFontInfo(QFont(layout, window_.get())).pixelSize(), 12);  // at the window's dpi
  }

  // Every control but the wrapped captions draws in the layout font.
  void everyWindowDrawsInTheLayoutFont() {
    auto* table = new rolvia::TableWindow({".", ","}, window_.get());
    QList<QWidget*> widgets = window_->findChildren<QWidget*>();
    widgets << window_.get();
    for (QWidget* widget : widgets) {
      const QString name = widget->objectName();
      if (name.isEmpty() || name == "Label7" || name == "Label8") continue;
      QCOMPARE(widget->font().family(), "DejaVu Sans");
      QVERIFY2(widget->font().pointSizeF() == Expected().layout_points, qPrintable(name));
      QVERIFY2(QFontInfo(widget->font()).pixelSize() == 12, qPrintable(name));
    }
    QVERIFY(widgets.contains(table->findChild<QPushButton*>("cmd_Regresar")));
    delete table;
  }

  void wrappedCaptionsTakeTheLargestSizeThatFits() {
    for (const char* name : {"Label7", "Label8"}) {
      auto* caption = window_->findChild<QLabel*>(name);
      QVERIFY(caption);
      const QFont font = caption->font();
      QCOMPARE(font.family(), "DejaVu Sans");
      QVERIFY2(font.pointSizeF() == Expected().caption_points,
               qPrintable(QString("%1 at %2 points").arg(name).arg(font.pointSizeF())));
      QCOMPARE(QFontInfo(font).pixelSize(), Expected().caption_pixels);

      // Its words fit the box at that size, and "Impulsor" no longer does
      // half a point above it.
      auto needed = [&](double points) {
        QFont at = font;
        at.setPointSizeF(points);
        return QFontMetrics(at).boundingRect(caption->rect(), Qt::TextWordWrap, caption->text());
      };
      QVERIFY(caption->rect().contains(needed(font.pointSizeF())));
      if (caption->text() == "Tipo de Impulsor") {
        QVERIFY(!caption->rect().contains(needed(font.pointSizeF() + 0.5)));
      }
    }
  }
};

QTEST_MAIN(FontsTest)
#include "fonts_test.moc"
