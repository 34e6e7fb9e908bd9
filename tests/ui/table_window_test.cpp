// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Rolvia developers

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QWindow>
#include <cmath>
#include <memory>
#include <utility>

#include "tests/ui/modal.h"
#include "tests/ui/outcome_rows.h"
#include "ui/main_window.h"

using rolvia::MainWindow;
using rolvia::testing::WhenModal;

class TableWindowTest : public QObject {
  Q_OBJECT

 public:
  // How the table window fits a screen, one outcome for each.
  enum class Fit { kKeepsItsSize, kShrinks };
  Q_ENUM(Fit)

 private:
  std::unique_ptr<MainWindow> window_;

  QPushButton* button(const char* name) const { return window_->findChild<QPushButton*>(name); }

  // Clicks cmd_Tabla and hands the table window, while it shows, to `look`,
  // then presses "Regresar".
  void openTable(const std::function<void(QWidget*)>& look) {
    WhenModal([look](QWidget* table) {
      if (!QTest::qWaitForWindowExposed(table)) qWarning("table window not shown");
      look(table);
      QTest::mouseClick(table->findChild<QPushButton*>("cmd_Regresar"), Qt::LeftButton);
    });
    QTest::mouseClick(button("cmd_Tabla"), Qt::LeftButton);
  }

 private slots:
  void init() {
    window_ = std::make_unique<MainWindow>(rolvia::NumberFormat{".", ","});
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
  }

  void cleanup() { window_.reset(); }

  void isCreatedOnFirstUse() { QVERIFY(!window_->findChild<QWidget*>("frm_TN80")); }

  // On an ordinary screen and on a dense one (see CMakeLists.txt): one
  // drawing for ordinary screens, one at twice the size for dense ones.
  void showsThePictureStretchedOverItsBounds_data() {
    QTest::addColumn<double>("pixelRatio");
    QTest::addColumn<QSize>("drawing");
    QTest::newRow("display-size") << 1.0 << QSize(695, 573);
    if (!rolvia::testing::NamesFunctions()) return;
    QTest::newRow("double-size") << 2.0 << QSize(1390, 1146);
  }

  void showsThePictureStretchedOverItsBounds() {
    QFETCH(double, pixelRatio);
    QFETCH(QSize, drawing);
    bool looked = false;
    openTable([&](QWidget* table) {
      looked = true;
      QCOMPARE(table->objectName(), "frm_TN80");
      QCOMPARE(table->windowTitle(), "Tabla Numero 80");
      QCOMPARE(table->geometry(), QRect(141, 36, 692, 622));
      QVERIFY(table->windowFlags() & Qt::WindowMinMaxButtonsHint);

      auto* image = table->findChild<QLabel*>("Image1");
      QVERIFY(image);
      QCOMPARE(image->geometry(), QRect(0, 0, 695, 573));  // 3 pixels wider than the window
      QVERIFY(image->hasScaledContents());
      QCOMPARE(table->devicePixelRatioF(), pixelRatio);
      QCOMPARE(image->pixmap().size(), drawing);

      auto* back = table->findChild<QPushButton*>("cmd_Regresar");
      QCOMPARE(back->text(), "Regresar");
      QCOMPARE(back->geometry(), QRect(504, 584, 153, 25));
      QVERIFY(back->focusPolicy() & Qt::TabFocus);
      QCOMPARE(image->focusPolicy(), Qt::NoFocus);
      QVERIFY(back->autoDefault());  // Enter presses it while it has the focus
    });
    QVERIFY(looked);
    QVERIFY(!window_->findChild<QWidget*>("frm_TN80")->isVisible());
  }

  // Run on screens that hold the window's size, where it keeps its size and
  // at most moves onto the screen, and on small scaled ones (see
  // CMakeLists.txt), which do not: there the whole window shrinks until it
  // fits, frame and all, and Regresar stays wholly on the screen.
  void fitsTheScreenItOpensOn_data() {
    QTest::addColumn<Fit>("fit");
    QTest::newRow("keeps-its-size") << Fit::kKeepsItsSize;
    if (!rolvia::testing::NamesFunctions()) return;
    QTest::newRow("shrinks") << Fit::kShrinks;
  }

  void fitsTheScreenItOpensOn() {
    QFETCH(Fit, fit);
    const QRect full(141, 36, 692, 622);
    const QRect available = window_->screen()->availableGeometry();
    const QMargins frame(window_->geometry().left() - window_->frameGeometry().left(),
                         window_->geometry().top() - window_->frameGeometry().top(),
                         window_->frameGeometry().right() - window_->geometry().right(),
                         window_->frameGeometry().bottom() - window_->geometry().bottom());
    const bool holds = full.width() + frame.left() + frame.right() <= available.width() &&
                       full.height() + frame.top() + frame.bottom() <= available.height();
    QCOMPARE(holds, fit == Fit::kKeepsItsSize);
    bool looked = false;
    openTable([&](QWidget* table) {
      looked = true;
      auto* image = table->findChild<QLabel*>("Image1");
      auto* back = table->findChild<QPushButton*>("cmd_Regresar");
      QVERIFY2(available.contains(table->frameGeometry()),
               qPrintable(QString("frame %1,%2 %3x%4")
                              .arg(table->frameGeometry().x())
                              .arg(table->frameGeometry().y())
                              .arg(table->frameGeometry().width())
                              .arg(table->frameGeometry().height())));
      if (fit == Fit::kKeepsItsSize) {
        QCOMPARE(table->size(), full.size());
        if (available.contains(full.marginsAdded(frame))) QCOMPARE(table->geometry(), full);
        QCOMPARE(back->geometry(), QRect(504, 584, 153, 25));
        return;
      }
      QVERIFY(available.contains(QRect(back->mapToGlobal(QPoint()), back->size())));
      // One factor for the window, the picture and the button.
      const double scale = table->width() / 692.0;
      QVERIFY(scale < 1);
      for (const auto& [now, was] : {std::pair{table->height(), 622},
                                     {image->width(), 695},
                                     {image->height(), 573},
                                     {back->x(), 504},
                                     {back->y(), 584},
                                     {back->width(), 153},
                                     {back->height(), 25}}) {
        QVERIFY2(std::abs(now - was * scale) <= 1, qPrintable(QString::number(was)));
      }
      QVERIFY(!image->geometry().intersects(back->geometry()));
      QVERIFY(back->fontMetrics().horizontalAdvance(back->text()) < back->width());
    });
    QVERIFY(looked);
  }

  // Run with one screen and with two side by side, the second offset right
  // and down (see CMakeLists.txt): the table opens on the main window's
  // screen, placed from that screen's corner.
  void opensOnTheMainWindowsScreen() {
    for (QScreen* screen : QGuiApplication::screens()) {
      const QPoint corner = screen->geometry().topLeft();
      window_->move(corner + QPoint(40, 40));
      QTRY_COMPARE(window_->screen(), screen);
      QRect opened;
      const QScreen* on = nullptr;
      openTable([&](QWidget* table) {
        opened = table->geometry();
        on = table->screen();
      });
      QCOMPARE(opened, QRect(141, 36, 692, 622).translated(corner));
      QCOMPARE(on, screen);
      // Later openings keep where it was left; a new main window places it afresh.
      cleanup();
      init();
    }
  }

  // The main window's frame, which the table's placement allows for, is
  // measured from the main window's place, here on the screen's very corner.
  void allowsForAMainWindowFrameAtTheScreensCorner() {
    const QPoint corner = window_->screen()->geometry().topLeft();
    window_->move(corner);
    QTRY_COMPARE(window_->frameGeometry().topLeft(), corner);
    QRect opened;
    openTable([&](QWidget* table) { opened = table->geometry(); });
    QCOMPARE(opened, QRect(141, 36, 692, 622).translated(corner));
  }

  void blocksTheMainWindowWhileShowing() {
    QWindow* main = window_->windowHandle();
    auto* result = window_->findChild<QLabel*>("lbl_FS");
    auto* box = window_->findChild<QWidget*>("txt_ne");
    openTable([&](QWidget* table) {
      QCOMPARE(QApplication::activeModalWidget(), table);
      QWidget* calcular = window_->findChild<QWidget*>("cmd_Calcular");
      QTest::mouseClick(main, Qt::LeftButton, {}, calcular->mapTo(window_.get(), QPoint(10, 10)));
      QTest::mouseClick(main, Qt::LeftButton, {}, box->mapTo(window_.get(), QPoint(10, 10)));
      QTest::keyClick(main, Qt::Key_9);
      QTest::keyClick(main, Qt::Key_Return);
    });
    QCOMPARE(result->text(), "=FS");
    QCOMPARE(window_->findChild<QLineEdit*>("txt_ne")->text(), "750");
  }

  void isReusedWhereAndAsLargeAsItWasLeft() {
    QWidget* first = nullptr;
    const QRect moved(180, 60, 600, 500);
    openTable([&](QWidget* table) {
      first = table;
      table->setGeometry(moved);
    });
    QWidget* second = nullptr;
    QRect reopened;
    openTable([&](QWidget* table) {
      second = table;
      reopened = table->geometry();
    });
    QVERIFY(first);
    QCOMPARE(second, first);
    QCOMPARE(reopened, moved);
    QCOMPARE(window_->findChildren<QDialog*>().size(), 1);
  }
};

QTEST_MAIN(TableWindowTest)
#include "table_window_test.moc"
