// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Rolvia developers

#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <functional>
#include <memory>

#include "calc/tn80_table.h"
#include "tests/ui/modal.h"
#include "ui/main_window.h"
#include "ui/tn80_picture.h"

using rolvia::MainWindow;
using rolvia::testing::MessageCloser;
using rolvia::testing::WhenModal;

namespace {

// The picture has no red of its own: white, two pale zones, greys and black.
bool Marked(QRgb pixel) { return qRed(pixel) > 150 && qGreen(pixel) < 90 && qBlue(pixel) < 90; }

// The part of the picture that is marked, as a box in picture pixels of the
// full-size drawing; empty when nothing is.
QRect MarkedPart(QWidget* table) {
  auto* picture = table->findChild<QLabel*>("Image1");
  // The grab renders the label as displayed, scaling included, so its size can differ from the
  // drawing's and the box has to be converted back below.
  const QImage shown = picture->grab().toImage();
  QRect marked;
  for (int y = 0; y < shown.height(); ++y) {
    for (int x = 0; x < shown.width(); ++x) {
      // Uniting one-pixel boxes gives the bounding box of all marks together, so a single stray
      // red pixel anywhere would widen it.
      if (Marked(shown.pixel(x, y))) marked |= QRect(x, y, 1, 1);
    }
  }
  // Returns the default box, which the tests compare with QRect().
  if (marked.isEmpty()) return {};
  // The cast keeps this from being an integer division. A grab twice as wide as the drawing gives
  // 0.5, so x = 200 becomes 100.
  const double sx = rolvia::tn80_picture::kWidth / double(shown.width());
  const double sy = rolvia::tn80_picture::kHeight / double(shown.height());
  return {int(marked.x() * sx), int(marked.y() * sy), int(marked.width() * sx),
          int(marked.height() * sy)};
}

// The picture's box of a cell, by its teeth and speed.
QRect CellBox(int teeth, int rpm) {
  using namespace rolvia::tn80_picture;
  // Both arguments must be entries of the table. For any other value std::find returns end(), and
  // the index would be one past the last row or column.
  const auto row = std::find(rolvia::kTableTeeth.begin(), rolvia::kTableTeeth.end(), teeth) -
                   rolvia::kTableTeeth.begin();
  const auto column = std::find(rolvia::kTableSpeeds.begin(), rolvia::kTableSpeeds.end(), rpm) -
                      rolvia::kTableSpeeds.begin();
  return {ColumnX(std::size_t(column)), RowY(std::size_t(row)), kColumn, kRow};
}

}  // namespace

// Each test drives a real main window: calculate() fills in the form and presses the button,
// openTable() shows the table, and MarkedPart() and Words() read what it displays. The tests check
// that mark and words follow the latest calculation, including when it fails or falls outside the
// table.
class TablePointTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<MainWindow> window_;

  // Load and driver are fixed and only teeth and pitch vary. The speed is left as the window has
  // it, which is why the expected cells all lie in the 700 rpm column.
  void calculate(const char* z1, const char* paso) {
    window_->findChild<QComboBox*>("cbo_Carga")->setEditText("Choque Moderado");
    window_->findChild<QComboBox*>("cbo_Impulsor")->setEditText("Motor Electrico");
    window_->findChild<QLineEdit*>("txt_Z1")->setText(z1);
    window_->findChild<QLineEdit*>("txt_Paso")->setText(paso);
    QTest::mouseClick(window_->findChild<QWidget*>("cmd_Calcular"), Qt::LeftButton);
  }

  void openTable(const std::function<void(QWidget*)>& look) {
    // Without this flag a table that never opened would skip every check in `look`, and the test
    // would pass.
    bool looked = false;
    WhenModal([&](QWidget* table) {
      looked = true;
      if (!QTest::qWaitForWindowExposed(table)) qWarning("table window not shown");
      // By default a failed check inside `look` returns only from `look`, so the button below is
      // still clicked and the modal window does not stay open.
      look(table);
      QTest::mouseClick(table->findChild<QPushButton*>("cmd_Regresar"), Qt::LeftButton);
    });
    QTest::mouseClick(window_->findChild<QWidget*>("cmd_Tabla"), Qt::LeftButton);
    // A failure here is recorded but leaves only this helper, so the calling test continues.
    QVERIFY(looked);
  }

  static QString Words(QWidget* table) { return table->findChild<QLabel*>("lbl_Punto")->text(); }

 private slots:
  void init() {
    // Runs before each test, so no calculation carries over from another. The decimal comma is why
    // ratings are expected as "39,33".
    window_ = std::make_unique<MainWindow>(rolvia::NumberFormat{",", "."});
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
  }

  void cleanup() { window_.reset(); }

  void marksNothingBeforeACalculation() {
    openTable([](QWidget* table) {
      QCOMPARE(MarkedPart(table), QRect());
      QCOMPARE(Words(table), "");
    });
  }

  void marksTheDrivesCellAtPasoOne() {
    calculate("20", "1");
    openTable([](QWidget* table) {
      const QRect cell = CellBox(20, 700);  // 750 rpm is halfway to 800: the lower
      const QRect marked = MarkedPart(table);
      // Round the cell, and round its row's teeth and its column's speed.
      QVERIFY2(marked.contains(cell.center()), qPrintable(QString("%1,%2 %3x%4")
                                                              .arg(marked.x())
                                                              .arg(marked.y())
                                                              .arg(marked.width())
                                                              .arg(marked.height())));
      // The box covers all marks at once, so its left edge must reach out to the row's teeth,
      // while its right and bottom edges must end at the cell. The few pixels of slack leave room
      // for the outline around it; a mark on a further column or a lower row would exceed them.
      QVERIFY(marked.left() <= rolvia::tn80_picture::kLeft + 4);
      QVERIFY(marked.right() <= cell.right() + 6);
      QVERIFY(marked.bottom() <= cell.bottom() + 6);
      QVERIFY(Words(table).contains(QString::fromUtf8("39,33 hp")));
      // Beside the button and below the picture, with all its lines in its box.
      auto* label = table->findChild<QLabel*>("lbl_Punto");
      const QRect words = label->geometry();
      QVERIFY(!words.intersects(table->findChild<QWidget*>("cmd_Regresar")->geometry()));
      QVERIFY(!words.intersects(table->findChild<QWidget*>("Image1")->geometry()));
      // heightForWidth gives the height the wrapped text needs at the label's real width; if it
      // were more than the label has, the last lines would be cut off.
      QVERIFY2(label->heightForWidth(words.width()) <= words.height(),
               qPrintable(QString::number(label->heightForWidth(words.width()))));
      QVERIFY(table->rect().contains(words));
    });
    // 27 is equally far from both rows, and the lower must win, as 700 does for 750 rpm.
    // Recalculating in the same window also shows that the mark moves.
    calculate("27", "1");  // between the rows of 26 and 28
    openTable([](QWidget* table) {
      const QRect marked = MarkedPart(table);
      QVERIFY(marked.contains(CellBox(26, 700).center()));
      QVERIFY(!marked.contains(CellBox(28, 700).center()));
    });
  }

  void outsideTheTableItGivesTheRatingInWords() {
    // 50 teeth has no row to mark, yet the words must still give the drive's rating.
    calculate("50", "1");
    openTable([](QWidget* table) {
      QCOMPARE(MarkedPart(table), QRect());
      QVERIFY(Words(table).contains("fuera de la tabla"));
      QVERIFY(Words(table).contains(QString::fromUtf8("105,80 hp")));
    });
  }

  void marksNothingForAnotherPitch() {
    // The first calculation does have a cell to mark, so this also proves that the second one
    // clears it rather than leaving it behind.
    calculate("20", "1");
    calculate("20", ".5");
    openTable([](QWidget* table) {
      QCOMPARE(MarkedPart(table), QRect());
      QVERIFY(Words(table).contains(QString::fromUtf8("n.º 80")));
      QVERIFY(Words(table).contains(QString::fromUtf8("«Elegir cadena»")));
    });
  }

  void marksNothingAfterAFailedCalculation() {
    calculate("20", "1");
    {
      // The closer has to exist before the click that brings up the message, and its scope ends
      // before the table window opens.
      MessageCloser closer;
      calculate("0", "1");
      QCOMPARE(closer.shown, 1);
    }
    openTable([](QWidget* table) {
      // The earlier valid result must not survive the failure: the table looks as it does before
      // any calculation.
      QCOMPARE(MarkedPart(table), QRect());
      QCOMPARE(Words(table), "");
    });
  }
};

QTEST_MAIN(TablePointTest)
#include "table_point_test.moc"
