// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Rolvia developers

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QMimeData>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTextBrowser>
#include <functional>
#include <memory>

#include "tests/ui/modal.h"
#include "ui/main_window.h"

using rolvia::testing::WhenModal;

namespace {

// The default drive's table rows, written out: one strand of No. 40 at 20
// teeth and 750 rpm is rated 5.04 hp, which carries no 6.50 hp.
const QString kHeader = QString::fromUtf8(
    "Cadena\tPaso (pulg)\t1 hilera\t2 hileras\t3 hileras\t4 hileras\tLubricación");
const QString kFirstRow = QString::fromUtf8("▶ n.º 40\t0,5\t5,04\t8,56 ✓\t12,59 ✓\t16,62 ✓\tII");

}  // namespace

// "Selección de cadena" as a user copies it, as a screen reader reads it,
// and as tall as its text.
class SelectionTextTest : public QObject {
  Q_OBJECT

  std::unique_ptr<rolvia::MainWindow> window_;

  void calculate(const char* z1, const char* ns = "325") {
    window_->findChild<QComboBox*>("cbo_Carga")->setEditText("Choque Moderado");
    window_->findChild<QComboBox*>("cbo_Impulsor")->setEditText("Motor Electrico");
    window_->findChild<QLineEdit*>("txt_Z1")->setText(z1);
    window_->findChild<QLineEdit*>("txt_ns")->setText(ns);
    QTest::mouseClick(window_->findChild<QWidget*>("cmd_Calcular"), Qt::LeftButton);
  }
  void whileOpen(const std::function<void(QWidget*, QTextBrowser*)>& look) {
    bool looked = false;
    WhenModal([&](QWidget* modal) {
      QVERIFY(QTest::qWaitForWindowExposed(modal));
      looked = true;
      look(modal, modal->findChild<QTextBrowser*>("txt_Seleccion"));
      modal->close();
    });
    QTest::mouseClick(window_->findChild<QWidget*>("cmd_Cadena"), Qt::LeftButton);
    QVERIFY(looked);
  }

 private slots:
  void init() {
    window_ = std::make_unique<rolvia::MainWindow>(rolvia::NumberFormat{",", "."});
    window_->show();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
  }
  void cleanup() { window_.reset(); }

  void theTableCopiesAsRowsOfCells() {
    calculate("20");
    whileOpen([](QWidget*, QTextBrowser* text) {
      QApplication::clipboard()->clear();
      text->setFocus();
      text->selectAll();
      QTest::keyClick(text, Qt::Key_C, Qt::ControlModifier);
      const QMimeData* copied = QApplication::clipboard()->mimeData();
      const QStringList lines = copied->text().split('\n');
      QVERIFY2(lines.contains(kHeader), qPrintable(copied->text()));
      QVERIFY2(lines.contains(kFirstRow), qPrintable(copied->text()));
      QVERIFY(lines.contains(
          QString::fromUtf8("n.º 160\t2\t128,89 ✓\t219,12 ✓\t322,23 ✓\t425,34 ✓\tIII")));
      QVERIFY(copied->hasHtml());
      QVERIFY(copied->text().contains(QString::fromUtf8("Cadena real: 114 eslabones")));
    });
  }

  void aScreenReaderReadsCellsApart() {
    calculate("20");
    whileOpen([](QWidget*, QTextBrowser* text) {
      QAccessibleInterface* read = QAccessible::queryAccessibleInterface(text);
      QAccessibleTextInterface* words = read->textInterface();
      QVERIFY(words);
      const int count = words->characterCount();
      const QString all = words->text(0, count);
      QCOMPARE(all.size(), count);
      QVERIFY(!all.contains(QChar(0xFDD0)));
      QVERIFY(!all.contains(QChar(0xFDD1)));
      QVERIFY2(all.split('\n').contains(kFirstRow), qPrintable(all));
      // Offsets mean what the page's own do: the row starts where the document has it.
      const int at = static_cast<int>(all.indexOf(kFirstRow));
      QTextCursor cursor(text->document());
      cursor.setPosition(at);
      cursor.setPosition(at + 8, QTextCursor::KeepAnchor);
      QCOMPARE(cursor.selectedText(), QString::fromUtf8("▶ n.º 40"));
      QCOMPARE(read->text(QAccessible::Value), all);
    });
  }

  // Four broken rules (11 teeth, a ratio and a larger sprocket beyond their
  // limits, a short wrap), and inputs changed since, which the page says
  // first, in two lines: on a screen that holds it, the window is tall
  // enough for the whole page, "Cadena real" included, with nothing to
  // scroll; on one that does not, the page scrolls, from its top, where the
  // table is.
  void opensTallEnoughForItsWholeText() {
    calculate("11", "70");
    window_->findChild<QLineEdit*>("txt_Pm")->setText("5.5");
    window_->findChild<QLineEdit*>("txt_ne")->setText("751");
    whileOpen([](QWidget* window, QTextBrowser* text) {
      QScrollBar* bar = text->verticalScrollBar();
      const QRect free = window->screen()->availableGeometry();
      if (free.height() >= 1000) {
        QCOMPARE(bar->maximum(), 0);
        QVERIFY(window->frameGeometry().bottom() <= free.bottom());
      }
      QCOMPARE(bar->value(), 0);
      const QRect row = text->cursorRect(text->document()->find(QString::fromUtf8("▶ n.º 40")));
      QVERIFY2(text->viewport()->rect().contains(row), "the table is not in view");
      QVERIFY(window->geometry().top() >= free.top());
    });
  }
};

QTEST_MAIN(SelectionTextTest)
#include "selection_text_test.moc"
