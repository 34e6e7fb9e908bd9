// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Rolvia developers

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTextBrowser>
#include <QWindow>
#include <functional>
#include <memory>
#include <string>

#include "calc/chain_selection.h"
#include "calc/drive_calculation.h"
#include "tests/ui/modal.h"
#include "texts/design_sheet.h"
#include "texts/selection_texts.h"
#include "ui/main_window.h"

using rolvia::MainWindow;
using rolvia::testing::MessageCloser;
using rolvia::testing::WhenModal;

namespace {

const rolvia::NumberFormat kComma{",", "."};

// As the window's plain text reads it, which turns non-breaking spaces into spaces.
QString Text(const std::string& text) {
  return QString::fromStdString(text).replace(QChar(0xA0), ' ');
}

// What the window must show for these boxes, computed apart from it.
rolvia::SelectionPage ExpectedPage(const rolvia::DriveInputs& inputs) {
  rolvia::DriveState state;
  state.PI = rolvia::kDrivePi;
  rolvia::RunCalculation(inputs, kComma, state, [](const rolvia::ResultLine&) {});
  return rolvia::SelectionPageFor(rolvia::CompletedDriveOf(inputs, kComma, state), true, kComma);
}

}  // namespace

class SelectionWindowTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<MainWindow> window_;

  template <typename T = QWidget>
  T* child(const char* name) const {
    return window_->findChild<T*>(name);
  }

  void type(const char* box, const QString& text) { child<QLineEdit>(box)->setText(text); }

  void calculate() { QTest::mouseClick(child("cmd_Calcular"), Qt::LeftButton); }

  void choose() {
    child<QComboBox>("cbo_Carga")->setEditText("Choque Moderado");
    child<QComboBox>("cbo_Impulsor")->setEditText("Motor Electrico");
  }

  // Clicks "Elegir cadena" and hands the window, while it shows, to `look`;
  // `close` then closes it as a user would.
  void openSelection(const std::function<void(QDialog*)>& look,
                     const std::function<void(QDialog*)>& close = {}) {
    bool looked = false;
    WhenModal([&](QWidget* modal) {
      looked = true;
      auto* selection = qobject_cast<QDialog*>(modal);
      if (!QTest::qWaitForWindowExposed(modal)) qWarning("selection window not shown");
      look(selection);
      if (close) {
        close(selection);
      } else {
        QTest::mouseClick(selection->findChild<QPushButton*>("cmd_Regresar"), Qt::LeftButton);
      }
    });
    QTest::mouseClick(child("cmd_Cadena"), Qt::LeftButton);
    QVERIFY(looked);
    QVERIFY(!window_->findChild<QWidget*>("frm_Cadena")->isVisible());
  }

  static QString Shown(QDialog* selection) {
    return selection->findChild<QTextBrowser*>("txt_Seleccion")->toPlainText();
  }

  // A notice, and why the sheet's buttons wait, as the page shows them.
  static QString Notice(const std::string& notice) {
    return Text(notice) + "\n" + Text(rolvia::kSheetWaits);
  }

  // The whole table shows, from its header to its last row, with nothing
  // to scroll sideways; the page below it may scroll.
  static bool TableInView(QTextBrowser* text) {
    if (text->horizontalScrollBar()->maximum() != 0) return false;
    for (const char* cell : {"Lubricación", "n.º 160"}) {
      const QRect at = text->cursorRect(text->document()->find(QString::fromUtf8(cell)));
      if (!text->viewport()->rect().contains(at)) return false;
    }
    return true;
  }

 private slots:
  void init() {
    window_ = std::make_unique<MainWindow>(kComma);
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
  }

  void cleanup() { window_.reset(); }

  void isTheTenthTabStopAndMadeOnFirstUse() {
    auto* button = child<QPushButton>("cmd_Cadena");
    QCOMPARE(button->text(), "Elegir cadena");
    QCOMPARE(button->geometry(), QRect(512, 81, 121, 41));  // 7680, 1215, 1815 x 615 twips
    QVERIFY(button->autoDefault());
    child("cbo_Impulsor")->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), button);
    QTest::keyClick(button, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget()->objectName(), "txt_ne");
    QVERIFY(!window_->findChild<QWidget*>("frm_Cadena"));
  }

  void beforeACalculationAsksForOne() {
    openSelection([](QDialog* selection) {
      QCOMPARE(selection->objectName(), "frm_Cadena");
      QCOMPARE(selection->windowTitle(), QString::fromUtf8("Selección de cadena"));
      QCOMPARE(Shown(selection), Notice(rolvia::NoCalculationText()));
    });
  }

  void afterACalculationRatesItsDrive() {
    choose();
    calculate();
    // The boxes' text after the calculation does not count: the window
    // rates the drive that was calculated.
    type("txt_Pm", "50");
    type("txt_Paso", "1");
    const rolvia::SelectionPage page =
        ExpectedPage({"750", "325", "5", "20", ".5", "Choque Moderado", "Motor Electrico"});
    openSelection([&](QDialog* selection) {
      const QString shown = Shown(selection);
      for (const std::string& text : {page.rated, page.typed_pitch, page.smallest, page.chain,
                                      page.warnings.front(), page.legend}) {
        QVERIFY2(shown.contains(Text(text)), text.c_str());
      }
      for (const auto& row : page.rows) {
        for (const std::string& cell : row) QVERIFY2(shown.contains(Text(cell)), cell.c_str());
      }
      QVERIFY(shown.contains(QString::fromUtf8("necesita 2 hileras: 8,56 hp")));
      QVERIFY(!shown.contains("nan") && !shown.contains("inf"));
    });
  }

  void afterAFailedCalculationAsksAgain() {
    choose();
    calculate();
    type("txt_Pm", "");
    {
      MessageCloser closer;
      calculate();
      QCOMPARE(closer.shown, 1);
    }
    openSelection([](QDialog* selection) {
      QCOMPARE(Shown(selection), Notice(rolvia::FailedCalculationText()));
    });
    // A later complete calculation brings the choice back.
    type("txt_Pm", "5");
    calculate();
    openSelection([](QDialog* selection) {
      QVERIFY(Shown(selection).contains(QString::fromUtf8("8,56 ✓")));
    });
  }

  void namesTheValueItCannotRate() {
    choose();
    type("txt_Pm", "0");
    calculate();
    openSelection([](QDialog* selection) {
      QCOMPARE(Shown(selection),
               QString::fromUtf8("No se puede elegir la cadena: PD es 0,00 hp y debe ser mayor "
                                 "que 0. Revise Pm y los tipos de carga e impulsor."));
    });
  }

  void isModalAndClosesOnEscapeOrRegresar() {
    choose();
    calculate();
    auto* result = child<QLabel>("lbl_Pd");
    QCOMPARE(result->text(), "PD = 6,50");
    openSelection(
        [&](QDialog* selection) {
          QCOMPARE(QApplication::activeModalWidget(), selection);
          QVERIFY(selection->isModal());
          QWindow* main = window_->windowHandle();
          type("txt_Pm", "10");  // what a click on Cacular would now compute
          QTest::mouseClick(main, Qt::LeftButton, {},
                            child("cmd_Calcular")->mapTo(window_.get(), QPoint(10, 10)));
          QTest::keyClick(main, Qt::Key_Return);
        },
        [](QDialog* selection) { QTest::keyClick(selection, Qt::Key_Escape); });
    QCOMPARE(result->text(), "PD = 6,50");
  }

  // Reused, where and as large as it was left; the first time centred on
  // the main window and large enough for the whole table.
  void opensCentredAndIsReusedWhereItWasLeft() {
    choose();
    calculate();
    QDialog* first = nullptr;
    const QRect moved(150, 40, 700, 560);
    openSelection([&](QDialog* selection) {
      first = selection;
      const QRect available = window_->screen()->availableGeometry();
      if (available.contains(QRect(selection->frameGeometry().topLeft(), selection->size()))) {
        QVERIFY(std::abs(selection->geometry().center().x() - window_->geometry().center().x()) <=
                1);
      }
      QVERIFY(TableInView(selection->findChild<QTextBrowser*>("txt_Seleccion")));
      selection->setGeometry(moved);
    });
    openSelection([&](QDialog* selection) {
      QCOMPARE(selection, first);
      QCOMPARE(selection->geometry(), moved);
    });
    QCOMPARE(window_->findChildren<QDialog*>("frm_Cadena").size(), 1);
  }

  // Run on the default screen and on small scaled ones (see CMakeLists.txt):
  // the window and its frame stay on the screen, with the whole table in view.
  void fitsTheScreenItOpensOn() {
    choose();
    calculate();
    openSelection([&](QDialog* selection) {
      const QRect available = window_->screen()->availableGeometry();
      QVERIFY(available.contains(selection->frameGeometry()));
      QVERIFY(TableInView(selection->findChild<QTextBrowser*>("txt_Seleccion")));
      auto* back = selection->findChild<QPushButton*>("cmd_Regresar");
      QVERIFY(available.contains(QRect(back->mapToGlobal(QPoint()), back->size())));
    });
  }

  // The desktop's font size does not change the window: its text is drawn
  // at the size its layout was made for, and the whole table stays in view.
  void keepsItsSizeWhateverTheDesktopFont() {
    QSize reference;
    const QFont desktop = QApplication::font();
    for (int points : {9, 11, 14}) {
      QFont asked = desktop;
      asked.setPointSize(points);
      QApplication::setFont(asked);
      window_ = std::make_unique<MainWindow>(kComma);
      window_->show();
      QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
      choose();
      calculate();
      openSelection([&](QDialog* selection) {
        if (reference.isEmpty()) reference = selection->size();
        QCOMPARE(selection->size(), reference);
        auto* text = selection->findChild<QTextBrowser*>("txt_Seleccion");
        QCOMPARE(text->font().family(), asked.family());
        QVERIFY(TableInView(text));
      });
    }
    QApplication::setFont(desktop);
  }

  // Centred on the main window wherever it is, so on its screen.
  void opensOnTheMainWindowsScreen() {
    for (QScreen* screen : QGuiApplication::screens()) {
      window_->move(screen->geometry().topLeft() + QPoint(60, 60));
      QTRY_COMPARE(window_->screen(), screen);
      choose();
      calculate();
      openSelection([&](QDialog* selection) {
        QCOMPARE(selection->screen(), screen);
        QVERIFY(screen->availableGeometry().contains(selection->frameGeometry()));
      });
      cleanup();
      init();
    }
  }

  void theTableCanBeSelectedAndCopied() {
    choose();
    calculate();
    openSelection([](QDialog* selection) {
      auto* text = selection->findChild<QTextBrowser*>("txt_Seleccion");
      QVERIFY(text->textInteractionFlags() & Qt::TextSelectableByMouse);
      QApplication::clipboard()->clear();
      text->setFocus();
      text->selectAll();
      QTest::keyClick(text, Qt::Key_C, Qt::ControlModifier);
      const QString copied = QApplication::clipboard()->text();
      QVERIFY(copied.contains(QString::fromUtf8("▶ n.º 40")));
      QVERIFY(copied.contains(QString::fromUtf8("8,56 ✓")));
      QVERIFY(copied.contains(QString::fromUtf8("Cadena real: 114 eslabones")));
    });
  }
};

QTEST_MAIN(SelectionWindowTest)
#include "selection_window_test.moc"
