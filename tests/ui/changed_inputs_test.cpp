// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Rolvia developers

#include <QAccessible>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>
#include <cmath>
#include <memory>

#include "tests/fixture.h"
#include "tests/ui/modal.h"
#include "ui/application_setup.h"
#include "ui/main_window.h"

using rolvia::MainWindow;
using rolvia::testing::WhenModal;

namespace {

const rolvia::NumberFormat kFullStop{".", ","};

QString Name(rolvia::ResultLabel label) {
  const std::string_view name = rolvia::fixture::ResultName(label);
  return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
}

// The contrast of two colours by WCAG 2's formula, written out here.
double Contrast(QColor a, QColor b) {
  auto linear = [](double c) {
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  auto luminance = [&](QColor c) {
    return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
  };
  const double la = luminance(a);
  const double lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The colour a label's text is drawn in, from its pixels: the one farthest
// from the background, which is the colour of its top-left corner.
struct Drawn {
  QColor text;
  QColor background;
};
Drawn DrawnColours(QWidget* label) {
  const QImage image = label->grab().toImage();
  const QColor background = image.pixelColor(0, 0);
  QColor text = background;
  double most = 1;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QColor c = image.pixelColor(x, y);
      if (const double contrast = Contrast(c, background); contrast > most) {
        most = contrast;
        text = c;
      }
    }
  }
  return {text, background};
}

}  // namespace

class ChangedInputsTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<MainWindow> window_;

  template <typename T = QWidget>
  T* child(const char* name) const {
    T* widget = window_->findChild<T*>(name);
    if (!widget) qFatal("no control named %s", name);
    return widget;
  }
  QLabel* result(rolvia::ResultLabel label) const { return child<QLabel>(qPrintable(Name(label))); }
  void type(const char* box, const char* text) const {
    auto* edit = child<QLineEdit>(box);
    edit->selectAll();
    QTest::keyClicks(edit, text);
  }
  void calculate() const { QTest::mouseClick(child("cmd_Calcular"), Qt::LeftButton); }
  // The labels drawn as an earlier calculation's: in italics and in a
  // colour that is not the window's text colour.
  int markedCount() const {
    int marked = 0;
    for (rolvia::ResultLabel label : rolvia::fixture::kStepOrder) {
      QLabel* l = result(label);
      if (l->font().italic() && l->palette().color(QPalette::WindowText) !=
                                    window_->palette().color(QPalette::WindowText)) {
        ++marked;
      }
    }
    return marked;
  }
  // What a window opened from the main window says, before it is closed.
  QString openedText(const char* button, const char* text_widget) {
    QString shown;
    WhenModal([&](QWidget* modal) {
      if (auto* browser = modal->findChild<QTextBrowser*>(text_widget)) {
        shown = browser->toPlainText();
      } else if (auto* label = modal->findChild<QLabel*>(text_widget)) {
        shown = label->text();
      }
      modal->close();
    });
    QTest::mouseClick(child(button), Qt::LeftButton);
    return shown;
  }

 private slots:
  void initTestCase() { QVERIFY(rolvia::InstallSpanishTexts(*qApp)); }

  void init() {
    window_ = std::make_unique<MainWindow>(kFullStop);
    window_->show();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    child<QComboBox>("cbo_Carga")->setEditText("Choque Moderado");
    child<QComboBox>("cbo_Impulsor")->setEditText("Motor Electrico");
  }
  void cleanup() { window_.reset(); }

  // Pm 10 and Paso .625 calculated, then Pm 30 and Paso 1 typed: every line
  // is marked and says why, and both windows say first that they show the
  // earlier calculation, naming what changed. Typing the old texts back
  // clears it all.
  void linesAreMarkedAsSoonAsAnInputChanges() {
    type("txt_Pm", "10");
    type("txt_Paso", ".625");
    calculate();
    QCOMPARE(markedCount(), 0);
    type("txt_Pm", "30");
    QCOMPARE(markedCount(), 11);
    for (rolvia::ResultLabel label : rolvia::fixture::kStepOrder) {
      QVERIFY2(result(label)->toolTip().endsWith(QString::fromUtf8(
                   "Los datos cambiaron después de este cálculo: pulse «Cacular».")),
               qPrintable(result(label)->toolTip()));
      QCOMPARE(result(label)->accessibleDescription(), result(label)->toolTip());
    }
    type("txt_Paso", "1");
    const QString changed = QString::fromUtf8(
        "Los datos cambiaron después del último cálculo (Pm: 10 → 30; Paso: .625 → 1): lo que "
        "sigue es de ese cálculo. Pulse «Cacular» para actualizarlo.");
    const QString selection = openedText("cmd_Cadena", "txt_Seleccion");
    QVERIFY2(selection.startsWith(changed), qPrintable(selection));
    QVERIFY(selection.contains("Con Paso 0.625"));
    const QString table = openedText("cmd_Tabla", "lbl_Punto");
    QVERIFY2(table.startsWith(changed), qPrintable(table));
    // Neither window calculated.
    QCOMPARE(result(rolvia::ResultLabel::Pd)->text(), "PD = 13.00");

    type("txt_Pm", "10");
    type("txt_Paso", ".625");
    QCOMPARE(markedCount(), 0);
    QVERIFY(!result(rolvia::ResultLabel::Pd)->toolTip().contains("cambiaron"));
    QVERIFY(!openedText("cmd_Cadena", "txt_Seleccion").contains("cambiaron"));
  }

  // A list's text typed in lower case and without its accents is read as
  // the entry, which the list then shows; nothing is marked for it.
  void aTypedListTextShowsAsItsEntry() {
    child<QComboBox>("cbo_Carga")->setEditText("choque pesado");
    child<QComboBox>("cbo_Impulsor")->setEditText(QString::fromUtf8("motor de combustión "));
    calculate();
    QCOMPARE(child<QComboBox>("cbo_Carga")->currentText(), "Choque Pesado");
    QCOMPARE(child<QComboBox>("cbo_Impulsor")->currentText(), "Motor de Combustion");
    QCOMPARE(result(rolvia::ResultLabel::FS)->text(), "FS= 1.7");
    QCOMPARE(markedCount(), 0);
  }

  // A marked line is told apart by more than its colour, and still reads:
  // at least 4.5 : 1 against the window, measured on its drawn pixels.
  void aMarkedLineReads() {
    calculate();
    const Drawn normal = DrawnColours(result(rolvia::ResultLabel::nr));
    type("txt_ne", "751");
    QLabel* nr = result(rolvia::ResultLabel::nr);
    QVERIFY(nr->font().italic());
    const Drawn marked = DrawnColours(nr);
    QVERIFY2(Contrast(marked.text, marked.background) >= 4.5,
             qPrintable(QString("%1 on %2").arg(marked.text.name(), marked.background.name())));
    QVERIFY(marked.text != normal.text);
  }

  // The lists are named by their captions; every message about what was
  // typed has the warning icon.
  void listsAreNamedAndMessagesWarn() {
    QCOMPARE(child("cbo_Carga")->accessibleName(), "Tipo de Carga");
    QCOMPARE(child("cbo_Impulsor")->accessibleName(), "Tipo de Impulsor");
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(child("cbo_Impulsor"));
    QCOMPARE(list->text(QAccessible::Name), "Tipo de Impulsor");

    child<QLineEdit>("txt_Pm")->clear();
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    WhenModal([&](QWidget* modal) {
      if (auto* box = qobject_cast<QMessageBox*>(modal)) icon = box->icon();
      modal->close();
    });
    calculate();
    QCOMPARE(icon, QMessageBox::Warning);
  }
};

QTEST_MAIN(ChangedInputsTest)
#include "changed_inputs_test.moc"
