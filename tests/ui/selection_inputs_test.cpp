// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Rolvia developers

// The chain selection's own inputs, used from the keyboard as a designer
// would: the centre distance and the units change the page and the
// drawing at once, through the session, the main window's lines stay as
// they were, Enter in them presses nothing, a reopened window shows them
// again, and the design sheet's buttons print and save once there is a
// complete calculation.

#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "tests/ui/modal.h"
#include "texts/design_sheet.h"
#include "ui/drive_drawing.h"
#include "ui/main_window.h"

using rolvia::MainWindow;
using rolvia::testing::WhenModal;

namespace {

const rolvia::NumberFormat kComma{",", "."};

QString Text(const std::string& text) { return QString::fromStdString(text); }

// As the page's plain text reads it, non-breaking spaces as spaces.
QString Plain(QString text) { return text.replace(QChar(0xA0), ' '); }

// While it lives, every dialog but the chain selection that shows is
// noted and, unless `keep` is set, closed at once: for keys that must
// open none, or must open one.
class DialogWatch : public QObject {
 public:
  explicit DialogWatch(std::function<void(QDialog*)> act = {}) : act_(std::move(act)) {
    qApp->installEventFilter(this);
  }
  ~DialogWatch() override { qApp->removeEventFilter(this); }

  std::vector<QString> shown;  // their class names

 protected:
  bool eventFilter(QObject* object, QEvent* event) override {
    auto* dialog = qobject_cast<QDialog*>(object);
    if (event->type() == QEvent::Show && dialog && dialog->objectName() != "frm_Cadena") {
      shown.emplace_back(dialog->metaObject()->className());
      QTimer::singleShot(0, dialog, [this, dialog] {
        if (act_) {
          act_(dialog);
        } else {
          dialog->reject();
        }
      });
    }
    return false;
  }

 private:
  std::function<void(QDialog*)> act_;
};

}  // namespace

class SelectionInputsTest : public QObject {
  Q_OBJECT

  std::unique_ptr<MainWindow> window_;

  template <typename T = QWidget>
  T* child(const char* name) const {
    return window_->findChild<T*>(name);
  }

  void calculate(const char* paso = ".5", const char* pm = "5") {
    child<QComboBox>("cbo_Carga")->setEditText("Choque Moderado");
    child<QComboBox>("cbo_Impulsor")->setEditText("Motor Electrico");
    child<QLineEdit>("txt_Paso")->setText(paso);
    child<QLineEdit>("txt_Pm")->setText(pm);
    QTest::mouseClick(child("cmd_Calcular"), Qt::LeftButton);
  }

  // The main window's eleven lines as they show.
  QStringList lines() const {
    QStringList texts;
    for (const char* name : {"lbl_FS", "lbl_Pd", "lbl_i", "lbl_z2", "lbl_nr", "lbl_D1", "lbl_D2",
                             "lbl_L", "lbl_C", "lbl_Cin", "lbl_L_"}) {
      texts << child<QLabel>(name)->text();
    }
    return texts;
  }

  // Opens "Elegir cadena" from the keyboard and hands the window to `look`,
  // then closes it with Esc.
  void whileOpen(const std::function<void(QDialog*)>& look) {
    bool looked = false;
    WhenModal([&](QWidget* modal) {
      looked = true;
      auto* selection = qobject_cast<QDialog*>(modal);
      if (!QTest::qWaitForWindowExposed(modal)) qWarning("selection window not shown");
      look(selection);
      // Just after a dialog over it has closed, the focus may not be back yet.
      QWidget* focus = QApplication::focusWidget();
      QTest::keyClick(focus ? focus : selection, Qt::Key_Escape);
    });
    child("cmd_Cadena")->setFocus();
    QTest::keyClick(child("cmd_Cadena"), Qt::Key_Space);
    QVERIFY(looked);
    QVERIFY(!child("frm_Cadena")->isVisible());
  }

  static QString Page(QDialog* selection) {
    return Plain(selection->findChild<QTextBrowser*>("txt_Seleccion")->toPlainText());
  }

  // Chooses entry `index` of a unit list with the keyboard, as a user does
  // with the list closed: Home, then Down.
  static void Choose(QDialog* selection, const char* list, int index) {
    auto* box = selection->findChild<QComboBox*>(list);
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Home);
    for (int k = 0; k < index; ++k) QTest::keyClick(box, Qt::Key_Down);
  }

  static void TypeDistance(QDialog* selection, const QString& text) {
    auto* box = selection->findChild<QLineEdit*>("txt_Distancia");
    box->setFocus();
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClicks(box, text);
  }

 private slots:
  void init() {
    window_ = std::make_unique<MainWindow>(kComma);
    window_->show();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
  }
  void cleanup() { window_.reset(); }

  // Typed key by key, the distance changes the real chain, the rules and
  // the drawing with each key, and the main window's lines not at all.
  // Mott's Example 7-3 works the same length formula: here, 20 and 46
  // teeth at 30 pitches give L = 93.57, 94 links, 30.22 pitches, 15.11 in.
  void typingADistanceUpdatesThePageAtOnce() {
    calculate();
    const QStringList before = lines();
    whileOpen([&](QDialog* selection) {
      auto* drawing = selection->findChild<rolvia::DriveDrawing*>("img_Transmision");
      auto* message = selection->findChild<QLabel*>("lbl_MensajeDistancia");
      QVERIFY(Page(selection).contains("Cadena real: 114 eslabones"));
      const double main_a = drawing->drive()->a;
      TypeDistance(selection, "30");
      QVERIFY2(Page(selection).contains("Cadena real a la distancia elegida, 30,00 pasos, 15,00 "
                                        "pulg (381,00 mm): L = 93,57 pasos, así que 94 "
                                        "eslabones"),
               qPrintable(Page(selection)));
      QVERIFY(std::abs(drawing->drive()->a - 15.11) < 0.005);
      QVERIFY(drawing->drive()->a < main_a);
      QVERIFY(message->isHidden());

      QTest::keyClicks(QApplication::focusWidget(), "x");  // "30x"
      QVERIFY(message->isVisible());
      QCOMPARE(message->text(), QString::fromUtf8("La distancia entre centros no es un número: "
                                                  "escriba solo el número, como 30 o 39,37."));
      QCOMPARE(selection->findChild<QLineEdit*>("txt_Distancia")->accessibleDescription(),
               message->text());
      QVERIFY(!Page(selection).contains("Cadena real"));
      QVERIFY(drawing->isHidden());
      TypeDistance(selection, "0");
      QCOMPARE(message->text(),
               QString::fromUtf8("La distancia entre centros debe ser mayor que 0."));
      TypeDistance(selection, "85");
      QVERIFY(message->isHidden());
      QVERIFY(Page(selection).contains(QString::fromUtf8("pasos, más de 80: no se recomienda")));
      QVERIFY(drawing->isVisible());
    });
    QCOMPARE(lines(), before);
  }

  // Typing a distance while reading the foot of the page, where the real
  // chain is, keeps the page there. (On a screen that shows the whole page
  // there is nothing to keep: the laptop's screen has its own run.)
  void typingADistanceKeepsThePlaceOnThePage() {
    calculate();
    whileOpen([&](QDialog* selection) {
      QScrollBar* bar = selection->findChild<QTextBrowser*>("txt_Seleccion")->verticalScrollBar();
      if (bar->maximum() < 100) QSKIP("The whole page is in view on this screen.");
      bar->setValue(bar->maximum());
      const int foot = bar->value();
      TypeDistance(selection, "35");
      QVERIFY(Page(selection).contains("Cadena real a la distancia elegida, 35,00 pasos"));
      QVERIFY(bar->maximum() > 0);
      QCOMPARE(bar->value(), std::min(foot, bar->maximum()));
    });
  }

  // Pm in kW, a distance in the pitch's unit, Paso in millimetres: each
  // redraws the page at once, and the main window's Pm and Paso say so in
  // their tooltips and to screen readers.
  void theUnitsChangeThePageAndTheMainWindowsHelp() {
    calculate();
    auto* pm = child<QLineEdit>("txt_Pm");
    auto* paso = child<QLineEdit>("txt_Paso");
    QVERIFY(pm->toolTip().contains("en hp"));
    whileOpen([&](QDialog* selection) {
      Choose(selection, "cbo_UnidadPm", 1);
      QVERIFY2(Page(selection).contains("PD = 6,50 kW (8,72 hp)"), qPrintable(Page(selection)));
      QVERIFY(pm->toolTip().contains("en kW"));
      QCOMPARE(pm->accessibleDescription(), pm->toolTip());

      Choose(selection, "cbo_UnidadDistancia", 1);
      QCOMPARE(selection->findChild<QComboBox*>("cbo_UnidadDistancia")->currentText(), "pulg");
      TypeDistance(selection, "20");
      QVERIFY(
          Page(selection).contains("a la distancia elegida, 40,00 pasos, 20,00 pulg (508,00 "
                                   "mm)"));

      Choose(selection, "cbo_UnidadPaso", 1);
      QCOMPARE(selection->findChild<QComboBox*>("cbo_UnidadDistancia")->itemText(1), "mm");
      QVERIFY(Page(selection).contains("Paso 0,5 mm no es el de ninguna de las ocho cadenas"));
      QVERIFY(paso->toolTip().contains(QString::fromUtf8("en milímetros")));
      QCOMPARE(paso->accessibleDescription(), paso->toolTip());
    });
    // A pitch of a size's in inches turns "Paso en" back to them.
    calculate(".5");
    QVERIFY(paso->toolTip().contains("pulgadas"));
    whileOpen([&](QDialog* selection) {
      QCOMPARE(selection->findChild<QComboBox*>("cbo_UnidadPaso")->currentText(), "pulgadas");
    });
  }

  // Enter in the box and in the lists neither closes the window nor
  // presses a button; Esc closes it (whileOpen).
  void enterInItsInputsPressesNothing() {
    calculate();
    whileOpen([&](QDialog* selection) {
      DialogWatch watch;
      TypeDistance(selection, "35");
      const QString page = Page(selection);
      for (const char* name :
           {"txt_Distancia", "cbo_UnidadDistancia", "cbo_UnidadPaso", "cbo_UnidadPm"}) {
        QWidget* input = selection->findChild<QWidget*>(name);
        input->setFocus();
        for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
          QTest::keyClick(input, key);
          QVERIFY2(selection->isVisible(), name);
          QCOMPARE(QApplication::activeModalWidget(), selection);
        }
      }
      QVERIFY(watch.shown.empty());
      QCOMPARE(Page(selection), page);
    });
  }

  // Reopened, the window shows the distance and the units it was left with.
  void aReopenedWindowKeepsItsInputs() {
    calculate();
    whileOpen([&](QDialog* selection) {
      TypeDistance(selection, "35,5");
      Choose(selection, "cbo_UnidadPm", 1);
    });
    whileOpen([&](QDialog* selection) {
      QCOMPARE(selection->findChild<QLineEdit*>("txt_Distancia")->text(), "35,5");
      QCOMPARE(selection->findChild<QComboBox*>("cbo_UnidadPm")->currentText(), "kW");
      QVERIFY(Page(selection).contains("Cadena real a la distancia elegida, 35,50 pasos"));
      QVERIFY(Page(selection).contains("PD = 6,50 kW"));
    });
  }

  // The keyboard walks the inputs, the page and the buttons in their order,
  // starting at the distance box.
  void tabWalksTheWindowInItsOrder() {
    calculate();
    whileOpen([&](QDialog* selection) {
      QCOMPARE(QApplication::focusWidget()->objectName(), "txt_Distancia");
      QStringList order;
      for (int k = 0; k < 8; ++k) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        order << QApplication::focusWidget()->objectName();
      }
      QCOMPARE(order, (QStringList{"cbo_UnidadDistancia", "cbo_UnidadPaso", "cbo_UnidadPm",
                                   "txt_Seleccion", "cmd_Imprimir", "cmd_GuardarPDF",
                                   "cmd_Regresar", "txt_Distancia"}));
      (void)selection;
    });
  }

  // Before a complete calculation the sheet's buttons wait, and the page,
  // their tooltips and their descriptions say why; after one they work;
  // after one that stops they wait again.
  void theSheetsButtonsWaitForACompleteCalculation() {
    const auto check = [&](bool ready) {
      whileOpen([&](QDialog* selection) {
        const QString waits = Text(rolvia::kSheetWaits);
        QCOMPARE(Page(selection).contains(waits), !ready);
        for (const char* name : {"cmd_Imprimir", "cmd_GuardarPDF"}) {
          auto* button = selection->findChild<QPushButton*>(name);
          QCOMPARE(button->isEnabled(), ready);
          QCOMPARE(button->toolTip() == waits, !ready);
          QCOMPARE(button->accessibleDescription(), button->toolTip());
        }
        QCOMPARE(selection->findChild<QPushButton*>("cmd_Imprimir")->text(),
                 QString::fromUtf8("Imprimir…"));
        QCOMPARE(selection->findChild<QPushButton*>("cmd_GuardarPDF")->text(),
                 QString::fromUtf8("Guardar PDF…"));
      });
    };
    check(false);
    calculate();
    check(true);
    child<QLineEdit>("txt_Pm")->setText("");
    {
      rolvia::testing::MessageCloser closer;
      QTest::mouseClick(child("cmd_Calcular"), Qt::LeftButton);
    }
    check(false);
  }

  // "Imprimir…" opens Qt's print dialog; cancelled, it prints nothing.
  void printingOpensThePrintDialog() {
    calculate();
    whileOpen([&](QDialog* selection) {
      DialogWatch watch;
      QTest::keyClick(selection->findChild<QPushButton*>("cmd_Imprimir"), Qt::Key_Space);
      QCOMPARE(watch.shown, std::vector<QString>{"QPrintDialog"});
    });
  }

  // "Guardar PDF…" asks for a file, rolvia-<date>.pdf in the documents
  // folder unless the user names another, and writes the sheet there.
  void savingWritesThePdfWhereTheUserSays() {
    calculate();
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // A home of the test's own, with its documents folder and no
    // user-dirs.dirs to name another.
    const QByteArray home = qgetenv("HOME");
    const QByteArray config = qgetenv("XDG_CONFIG_HOME");
    qputenv("HOME", folder.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", folder.filePath(".config").toUtf8());
    QVERIFY(QDir(folder.path()).mkdir("Documents"));
    const QString chosen = folder.filePath("transmision");  // ".pdf" is added
    QString offered;
    whileOpen([&](QDialog* selection) {
      DialogWatch watch([&](QDialog* dialog) {
        auto* files = qobject_cast<QFileDialog*>(dialog);
        if (!files) return dialog->reject();
        offered = files->selectedFiles().value(0);
        files->selectFile(chosen);
        static_cast<QDialog*>(files)->accept();  // QFileDialog::accept(), as its button does
      });
      QTest::keyClick(selection->findChild<QPushButton*>("cmd_GuardarPDF"), Qt::Key_Space);
      QCOMPARE(watch.shown, std::vector<QString>{"QFileDialog"});
    });
    const QDate today = QDate::currentDate();
    QCOMPARE(offered, QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
                          .filePath(today.toString("'rolvia-'yyyy-MM-dd'.pdf'")));
    QFile pdf(chosen + ".pdf");
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    QCOMPARE(pdf.read(5), QByteArray("%PDF-"));
  }
};

QTEST_MAIN(SelectionInputsTest)
#include "selection_inputs_test.moc"
