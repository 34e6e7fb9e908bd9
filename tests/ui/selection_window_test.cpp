// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Rolvia developers

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextLayout>
#include <QTextList>
#include <QTextTable>
#include <QWindow>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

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

// How a block of the shown page is drawn: its text, whether all of it is
// bold (nullopt when only part is), and its paragraph spacing.
struct BlockLook {
  QString text;
  std::optional<bool> bold;
  bool spaced = false;  // a margin above and below, as a paragraph has
  bool listed = false;  // an item of a list
  qreal points = 0;     // the size of its text
  qreal left = 0;       // where its first line starts on the page
};

BlockLook LookOf(const QTextBlock& block) {
  BlockLook look;
  look.text = block.text();
  for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
    const QTextCharFormat format = fragment.fragment().charFormat();
    const bool bold = format.fontWeight() >= QFont::Bold;
    if (!look.bold) {
      look.bold = bold;
    } else if (*look.bold != bold) {
      look.bold.reset();
      break;
    }
    if (look.points == 0) look.points = format.font().pointSizeF();
  }
  if (look.text.isEmpty()) look.bold = false;
  look.spaced = block.blockFormat().topMargin() > 0 && block.blockFormat().bottomMargin() > 0;
  look.listed = block.textList() != nullptr;
  if (block.layout()->lineCount() > 0) {
    look.left = block.document()->documentLayout()->blockBoundingRect(block).left() +
                block.layout()->lineAt(0).x();
  }
  return look;
}

// A cell of the shown table: how its one block is drawn, its background and
// text colour, the alignment the page gives it, and where its line of text
// lies across the cell.
struct CellLook {
  BlockLook block;
  QBrush background;
  QBrush foreground;
  Qt::Alignment alignment;
  qreal left = 0;   // room left of the text
  qreal right = 0;  // room right of it
};

QTextTable* OnlyTable(QTextDocument* page) {
  QList<QTextTable*> tables;
  for (QTextFrame* frame : page->rootFrame()->childFrames()) {
    if (auto* table = qobject_cast<QTextTable*>(frame)) tables << table;
  }
  return tables.size() == 1 ? tables.front() : nullptr;
}

std::vector<std::vector<CellLook>> CellsOf(QTextTable* table) {
  std::vector<std::vector<CellLook>> rows;
  for (int row = 0; row < table->rows(); ++row) {
    auto& cells = rows.emplace_back();
    for (int column = 0; column < table->columns(); ++column) {
      const QTextTableCell cell = table->cellAt(row, column);
      const QTextBlock block = cell.firstCursorPosition().block();
      CellLook look;
      look.block = LookOf(block);
      if (cell.lastCursorPosition().block() != block) look.block.text += " (more than one block)";
      look.background = cell.format().background();
      look.foreground =
          block.begin().atEnd() ? QBrush() : block.begin().fragment().charFormat().foreground();
      look.alignment = block.blockFormat().alignment();
      const QTextLine line = block.layout()->lineAt(0);
      look.left = line.naturalTextRect().left();
      look.right = line.width() - line.naturalTextRect().right();
      cells.push_back(look);
    }
  }
  return rows;
}

// The contrast ratio of two colours, as WCAG defines it.
double Contrast(const QColor& a, const QColor& b) {
  auto luminance = [](const QColor& c) {
    auto channel = [](double v) {
      return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
  };
  const double la = luminance(a);
  const double lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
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

  // The marks are in the table's text and in its drawing alike: a cell that
  // carries PD ("✓") is bold on a background of its own, the typed pitch's
  // row ("▶") on another with its name in bold, both with dark text; the
  // names sit left, the ratings right and the lubrication in the middle,
  // whichever way the window is laid out.
  void theTableDrawsItsMarks_data() {
    QTest::addColumn<QString>("z1");
    QTest::addColumn<QString>("paso");
    QTest::addColumn<int>("typedRow");  // the table's row, after its header; -1 for none
    QTest::newRow("No. 40 typed, on 16 teeth") << "16"
                                               << ".5" << 1;
    QTest::newRow("No. 80 typed") << "20"
                                  << "1" << 4;
    QTest::newRow("no size typed") << "20"
                                   << ".3" << -1;
  }

  void theTableDrawsItsMarks() {
    QFETCH(QString, z1);
    QFETCH(QString, paso);
    QFETCH(int, typedRow);
    choose();
    type("txt_Z1", z1);
    type("txt_Paso", paso);
    calculate();
    const rolvia::SelectionPage page =
        ExpectedPage({"750", "325", "5", z1.toStdString(), paso.toStdString(), "Choque Moderado",
                      "Motor Electrico"});
    openSelection([&](QDialog* selection) {
      QTextTable* table =
          OnlyTable(selection->findChild<QTextBrowser*>("txt_Seleccion")->document());
      QVERIFY(table);
      const auto rows = CellsOf(table);
      QCOMPARE(rows.size(), std::size_t{9});
      const QStringList header = {"Cadena",    "Paso (pulg)", "1 hilera",   "2 hileras",
                                  "3 hileras", "4 hileras",   "Lubricación"};
      QBrush carries_colour;
      QBrush typed_colour;
      int carrying = 0;
      for (std::size_t row = 0; row < rows.size(); ++row) {
        QCOMPARE(rows[row].size(), std::size_t{7});
        const bool typed = rows[row][0].block.text.startsWith(QString::fromUtf8("▶ "));
        QCOMPARE(typed, static_cast<int>(row) == typedRow);
        for (std::size_t column = 0; column < 7; ++column) {
          const CellLook& cell = rows[row][column];
          const QString where =
              QString("row %1, column %2: %3").arg(row).arg(column).arg(cell.block.text);
          auto check = [&](bool holds, const char* what) {
            QVERIFY2(holds, qPrintable(where + ": " + what));
          };
          if (row == 0) {
            QCOMPARE(cell.block.text, header[static_cast<qsizetype>(column)]);
            check(cell.block.bold == true, "a caption in bold");
            check(cell.background.style() == Qt::NoBrush, "no background");
            check(std::abs(cell.left - cell.right) <= 1, "centred");
            continue;
          }
          QCOMPARE(cell.block.text, Text(page.rows[row - 1][column]));
          const bool carries = cell.block.text.endsWith(QString::fromUtf8(" ✓"));
          check(!carries || (column >= 2 && column <= 5), "only a rating carries");
          check(cell.block.bold == (carries || (typed && column == 0)), "bold as marked");
          if (carries) {
            ++carrying;
            check(cell.background.style() == Qt::SolidPattern, "the carrying background");
            if (carries_colour.style() == Qt::NoBrush) carries_colour = cell.background;
            check(cell.background == carries_colour, "one carrying background");
          } else if (typed) {
            check(cell.background.style() == Qt::SolidPattern, "the typed row's background");
            if (typed_colour.style() == Qt::NoBrush) typed_colour = cell.background;
            check(cell.background == typed_colour, "one typed background");
          } else {
            check(cell.background.style() == Qt::NoBrush, "no background");
          }
          if (cell.background.style() != Qt::NoBrush) {
            check(cell.foreground.style() == Qt::SolidPattern &&
                      Contrast(cell.foreground.color(), cell.background.color()) >= 7,
                  "dark text on the mark");
          }
          // Measured on the laid-out line, and held for a right-to-left layout too.
          const Qt::Alignment reversed =
              QStyle::visualAlignment(Qt::RightToLeft, cell.alignment) &
              (Qt::AlignLeft | Qt::AlignRight | Qt::AlignHCenter | Qt::AlignJustify);
          if (column == 0) {
            check(cell.left <= 0.5 && reversed == Qt::AlignLeft, "a name on the left");
          } else if (column == 6) {
            check(std::abs(cell.left - cell.right) <= 1 && reversed == Qt::AlignHCenter,
                  "the lubrication centred");
          } else {
            check(cell.right <= 0.5 && reversed == Qt::AlignRight, "a number on the right");
          }
        }
      }
      QVERIFY(carrying > 0);
      QVERIFY(carries_colour != typed_colour);
    });
  }

  // Each sentence a paragraph of its own, the titles in bold, the legend
  // smaller, the warnings a list and the real chain after it, in the order
  // a designer reads them; before a calculation, the notice and why the
  // sheet's buttons wait.
  void thePageIsParagraphsAroundTheTable() {
    openSelection([&](QDialog* selection) {
      QTextDocument* shown = selection->findChild<QTextBrowser*>("txt_Seleccion")->document();
      QCOMPARE(shown->blockCount(), 2);
      const BlockLook notice = LookOf(shown->begin());
      QCOMPARE(notice.text, QString::fromStdString(rolvia::NoCalculationText()));
      QVERIFY(notice.spaced && notice.bold == false);
      const BlockLook waits = LookOf(shown->begin().next());
      QCOMPARE(waits.text, QString::fromUtf8(rolvia::kSheetWaits));
      QVERIFY(waits.spaced && waits.bold == false);
    });
    choose();
    type("txt_ns", "100");  // Z2 120 for 16 teeth: two rules broken
    type("txt_Z1", "16");
    calculate();
    const rolvia::SelectionPage page =
        ExpectedPage({"750", "100", "5", "16", ".5", "Choque Moderado", "Motor Electrico"});
    QCOMPARE(page.warnings.size(), std::size_t{2});
    openSelection([&](QDialog* selection) {
      QTextDocument* shown = selection->findChild<QTextBrowser*>("txt_Seleccion")->document();
      QTextTable* table = OnlyTable(shown);
      QVERIFY(table);
      std::vector<BlockLook> blocks;
      for (QTextBlock block = shown->begin(); block.isValid(); block = block.next()) {
        if (QTextCursor(block).currentTable() || block.text().isEmpty()) continue;
        blocks.push_back(LookOf(block));
      }
      struct Expected {
        std::string text;
        bool bold = false;
        bool listed = false;
      };
      std::vector<Expected> expected = {{page.rated},       {page.table_title, true},
                                        {page.legend},      {page.typed_pitch},
                                        {page.smallest},    {page.speed},
                                        {page.lubrication}, {page.pull},
                                        {page.strength},    {rolvia::kRulesTitle, true}};
      for (const std::string& warning : page.warnings) expected.push_back({warning, false, true});
      for (const std::string* line : {&page.chain, &page.chain_relation, &page.sprockets[0],
                                      &page.sprockets[1], &page.wear}) {
        expected.push_back({*line});
      }
      QCOMPARE(blocks.size(), expected.size());
      for (std::size_t k = 0; k < blocks.size(); ++k) {
        const BlockLook& block = blocks[k];
        const QString wanted = QString::fromStdString(expected[k].text);
        QCOMPARE(block.text, wanted);
        QVERIFY2(block.bold == expected[k].bold, qPrintable(wanted));
        QVERIFY2(block.listed == expected[k].listed, qPrintable(wanted));
        QVERIFY2(block.spaced || block.listed, qPrintable(wanted));
        // Every paragraph starts at the page's edge; only the list is indented.
        if (!block.listed) QVERIFY2(block.left == blocks[0].left, qPrintable(wanted));
        if (block.listed) QVERIFY2(block.left > blocks[0].left, qPrintable(wanted));
      }
      QVERIFY(blocks[2].points < blocks[0].points);  // the legend is small print
      // The table comes after its title and before its legend.
      QVERIFY(table->firstPosition() >
              shown->find(QString::fromStdString(page.table_title)).position());
      QVERIFY(table->lastPosition() < shown->find(QString::fromStdString(page.legend)).position());
    });
  }

  // Opened for a drive that breaks one rule, the window is wide enough for
  // the whole table beside the page's vertical scroll bar, which is always
  // there, and, on a screen that holds it, it grows just tall enough for the
  // whole page; "Regresar" sits at the bottom right, under the page.
  void isSizedForTheWholePageWithRoomToSpare() {
    choose();
    type("txt_Z1", "16");
    calculate();
    openSelection([&](QDialog* selection) {
      auto* text = selection->findChild<QTextBrowser*>("txt_Seleccion");
      QVERIFY(text->verticalScrollBar()->isVisible());
      QCOMPARE(text->verticalScrollBar()->maximum(), 0);
      QCOMPARE(text->horizontalScrollBar()->maximum(), 0);
      QTextDocument* shown = text->document();
      // The page laid out again, unwrapped.
      auto laid_out = [&](qreal width) {
        std::unique_ptr<QTextDocument> page(shown->clone());
        page->setDefaultFont(shown->defaultFont());
        page->setDocumentMargin(shown->documentMargin());
        page->setTextWidth(width);
        return page;
      };
      auto table_width = [](QTextDocument* page) {
        QTextTable* table = OnlyTable(page);
        return table ? page->documentLayout()->frameBoundingRect(table).width() : -1;
      };
      const auto unwrapped = laid_out(1e6);
      QCOMPARE(table_width(shown), table_width(unwrapped.get()));
      const int line = QFontMetrics(text->font()).lineSpacing();
      const qreal spare = text->viewport()->height() - shown->size().height();
      QVERIFY2(spare >= 0 && spare < line,
               qPrintable(QString("%1 px to spare, lines of %2").arg(spare).arg(line)));

      auto* back = selection->findChild<QPushButton*>("cmd_Regresar");
      const QMargins margins = selection->layout()->contentsMargins();
      QCOMPARE(back->geometry().right(), selection->width() - margins.right() - 1);
      QCOMPARE(back->geometry().bottom(), selection->height() - margins.bottom() - 1);
      QVERIFY(back->geometry().top() > text->geometry().bottom());
      QCOMPARE(back->size(), back->sizeHint());
    });
  }

  // A new drive's page replaces the one shown, whatever the order of the two.
  void showsTheMostRecentDrivesPage() {
    choose();
    for (const auto& drive : {std::pair{"5", "PD = 6,50"},
                              {"4", "PD = 5,20"},
                              {"5", "PD = 6,50"},
                              {"40", "PD = 52,00"}}) {
      type("txt_Pm", drive.first);
      calculate();
      const char* pd = drive.second;
      openSelection([pd](QDialog* selection) { QVERIFY2(Shown(selection).contains(pd), pd); });
    }
  }
};

QTEST_MAIN(SelectionWindowTest)
#include "selection_window_test.moc"
