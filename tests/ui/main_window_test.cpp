// SPDX-License-Identifier: GPL-3.0-or-later

#include <QAccessible>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <memory>

#include "calc/drive_state.h"
#include "tests/fixture.h"
#include "tests/ui/modal.h"
#include "ui/application_setup.h"
#include "ui/main_window.h"
#include "ui/user_number_format.h"

using rolvia::MainWindow;
using rolvia::testing::WhenModal;

namespace {

const rolvia::NumberFormat kFullStop{".", ","};

QString TextOf(QWidget* widget) {
  if (auto* label = qobject_cast<QLabel*>(widget)) return label->text();
  if (auto* box = qobject_cast<QLineEdit*>(widget)) return box->text();
  if (auto* button = qobject_cast<QPushButton*>(widget)) return button->text();
  if (auto* list = qobject_cast<QComboBox*>(widget)) return list->currentText();
  if (auto* frame = qobject_cast<QGroupBox*>(widget)) return frame->title();
  return {};
}

QString Name(rolvia::ResultLabel label) {
  const std::string_view name = rolvia::fixture::ResultName(label);
  return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
}

QString Text(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

class MainWindowTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<MainWindow> open(const rolvia::NumberFormat& format = kFullStop) {
    auto window = std::make_unique<MainWindow>(format);
    window->show();
    if (!QTest::qWaitForWindowActive(window.get())) qWarning("main window not active");
    return window;
  }

  template <typename T = QWidget>
  static T* child(const MainWindow& window, const char* name) {
    T* widget = window.findChild<T*>(name);
    if (!widget) qFatal("no control named %s", name);
    return widget;
  }

  static QString text(const MainWindow& window, const char* name) {
    return TextOf(child(window, name));
  }

  static void click(const MainWindow& window, const char* name) {
    QTest::mouseClick(child(window, name), Qt::LeftButton);
  }

 private slots:
  void initTestCase() { QVERIFY(rolvia::SetUpApplication(*qApp)); }

  void window() {
    const auto window = open();
    QCOMPARE(window->objectName(), "frm_Rolvia");
    QCOMPARE(window->windowTitle(), "<<< ROLVIA >>>");
    // A display name of the program's own would be appended to the caption on screen.
    QCOMPARE(QGuiApplication::applicationDisplayName(), QCoreApplication::applicationName());
    QCOMPARE(window->geometry(), QRect(204, 61, 638, 337));
    QCOMPARE(window->state().PI, rolvia::kDrivePi);
    QCOMPARE(window->state().FS, 0.0);
    QVERIFY(window->windowFlags() & Qt::WindowMinMaxButtonsHint);
    QTRY_COMPARE(QApplication::windowIcon().availableSizes(),
                 QList<QSize>({{16, 16}, {32, 32}, {48, 48}, {64, 64}}));
  }

  void controls_data() {
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("container");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<bool>("sizesItself");

    auto row = [](const QString& name, const char* cls, const QString& caption,
                  const char* container, QRect geometry, bool sizes_itself = false) {
      QTest::newRow(qPrintable(name)) << cls << caption << container << geometry << sizes_itself;
    };
    row("Frame1", "QGroupBox", "datos de entrada", "frm_Rolvia", {24, 24, 473, 305});
    row("cmd_Tabla", "QPushButton", "Mostrar Tabla #80 ", "frm_Rolvia", {512, 32, 121, 41});
    row("Label1", "QLabel", "ne", "Frame1", {16, 24, 0, 0}, true);
    row("txt_ne", "QLineEdit", "750", "Frame1", {40, 24, 113, 19});
    row("Label2", "QLabel", "ns", "Frame1", {16, 56, 0, 0}, true);
    row("txt_ns", "QLineEdit", "325", "Frame1", {40, 56, 113, 19});
    row("label3", "QLabel", "Pm", "Frame1", {16, 88, 0, 0}, true);
    row("txt_Pm", "QLineEdit", "5", "Frame1", {40, 88, 113, 19});
    row("cmd_Calcular", "QPushButton", "Cacular", "Frame1", {184, 48, 129, 25});
    row("Label7", "QLabel", "Tipo de Carga", "Frame1", {16, 120, 41, 33});
    row("cbo_Carga", "QComboBox", Text(rolvia::fixture::kLoadPrompt), "Frame1", {72, 120, 161, 21});
    row("Label8", "QLabel", "Tipo de Impulsor", "Frame1", {16, 152, 41, 33});
    row("cbo_Impulsor", "QComboBox", Text(rolvia::fixture::kDriverPrompt), "Frame1",
        {72, 160, 161, 21});
    row("Label5", "QLabel", "Z1", "Frame1", {16, 216, 0, 0}, true);
    row("txt_Z1", "QLineEdit", "20", "Frame1", {40, 216, 113, 19});
    row("Label6", "QLabel", "Paso", "Frame1", {8, 248, 0, 0}, true);
    row("txt_Paso", "QLineEdit", ".5", "Frame1", {40, 248, 113, 19});
    using rolvia::ResultLabel;
    row(Name(ResultLabel::Pd), "QLabel", "= PD", "Frame1", {328, 24, 0, 0}, true);
    row(Name(ResultLabel::i), "QLabel", "= i", "Frame1", {328, 48, 0, 0}, true);
    row(Name(ResultLabel::z2), "QLabel", "= z2", "Frame1", {320, 72, 0, 0}, true);
    row(Name(ResultLabel::nr), "QLabel", "= NR", "Frame1", {320, 96, 0, 0}, true);
    row(Name(ResultLabel::D1), "QLabel", "= D1", "Frame1", {320, 120, 0, 0}, true);
    row(Name(ResultLabel::D2), "QLabel", "= D2", "Frame1", {320, 144, 0, 0}, true);
    row(Name(ResultLabel::L), "QLabel", "= L", "Frame1", {320, 168, 0, 0}, true);
    row(Name(ResultLabel::C), "QLabel", "= C", "Frame1", {320, 192, 0, 0}, true);
    row(Name(ResultLabel::Cin), "QLabel", "= Cin", "Frame1", {320, 208, 0, 0}, true);
    row(Name(ResultLabel::L_), "QLabel", "= L_", "Frame1", {320, 232, 0, 0}, true);
    row(Name(ResultLabel::FS), "QLabel", "=FS", "Frame1", {320, 256, 0, 0}, true);
  }

  void controls() {
    QFETCH(QString, className);
    QFETCH(QString, caption);
    QFETCH(QString, container);
    QFETCH(QRect, geometry);
    QFETCH(bool, sizesItself);
    const auto window = open();
    QWidget* widget = window->findChild<QWidget*>(QTest::currentDataTag());
    QVERIFY(widget);
    QCOMPARE(widget->metaObject()->className(), className);
    QCOMPARE(TextOf(widget), caption);
    QCOMPARE(widget->parentWidget()->objectName(), container);
    if (auto* box = qobject_cast<QLineEdit*>(widget)) {
      // A bound on the length keeps a runaway paste from freezing the window.
      QCOMPARE(box->maxLength(), 32767);
    }
    if (sizesItself) {
      QCOMPARE(widget->pos(), geometry.topLeft());
      QCOMPARE(widget->size(), widget->sizeHint());
    } else {
      QCOMPARE(widget->geometry(), geometry);
    }
  }

  void listsHoldTheTableEntriesAndShowTheirPrompt() {
    const auto window = open();
    const std::pair<const char*, QStringList> lists[] = {
        {"cbo_Carga", {"Ligera", "Choque Moderado", "Choque Pesado"}},
        {"cbo_Impulsor",
         {QString::fromUtf8("Impulsor Hidráulico"), "Motor Electrico", "Motor de Combustion"}},
    };
    for (const auto& [name, entries] : lists) {
      auto* list = child<QComboBox>(*window, name);
      QVERIFY(list->isEditable());
      QStringList items;
      for (int k = 0; k < list->count(); ++k) items << list->itemText(k);
      QCOMPARE(items, entries);
      // Typing a text and pressing Enter must not add it to the fixed list.
      list->setFocus();
      list->lineEdit()->selectAll();
      QTest::keyClicks(list->lineEdit(), "Otra");
      QTest::keyClick(list->lineEdit(), Qt::Key_Return);
      QCOMPARE(list->count(), 3);
      QCOMPARE(list->currentText(), "Otra");
    }
  }

  void focusStartsOnNeAndTabWalksTheInputs() {
    const auto window = open();
    QCOMPARE(QApplication::focusWidget(), child(*window, "txt_ne"));
    QStringList walked;
    for (int k = 0; k < 9; ++k) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      walked << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(walked, QStringList({"txt_ns", "txt_Pm", "cmd_Calcular", "txt_Z1", "txt_Paso",
                                  "cmd_Tabla", "cbo_Carga", "cbo_Impulsor", "txt_ne"}));
    for (auto* button : window->findChildren<QPushButton*>()) {
      QVERIFY2(!button->isDefault(), qPrintable(button->objectName()));
    }
  }

  void enterPressesOnlyAFocusedButton() {
    const auto window = open();
    QTest::keyClick(child(*window, "txt_ne"), Qt::Key_Return);
    QTest::keyClick(child(*window, "txt_ne"), Qt::Key_Escape);
    QCOMPARE(text(*window, "lbl_FS"), "=FS");
    child(*window, "cmd_Calcular")->setFocus();
    QTest::keyClick(child(*window, "cmd_Calcular"), Qt::Key_Return);
    QCOMPARE(text(*window, "lbl_FS"), "FS= 0");
  }

  void captionsNameTheirBoxesForScreenReaders() {
    const auto window = open();
    const std::pair<const char*, const char*> buddies[] = {
        {"Label1", "txt_ne"},      {"Label2", "txt_ns"},   {"label3", "txt_Pm"},
        {"Label5", "txt_Z1"},      {"Label6", "txt_Paso"}, {"Label7", "cbo_Carga"},
        {"Label8", "cbo_Impulsor"}};
    for (const auto& pair : buddies) {
      const char* caption = pair.first;
      const char* box = pair.second;
      QCOMPARE(child<QLabel>(*window, caption)->buddy(), child(*window, box));
      // Screen readers on Linux take a box's name from the label that labels it.
      QAccessibleInterface* access = QAccessible::queryAccessibleInterface(child(*window, box));
      QVERIFY(access);
      const auto labels = access->relations(QAccessible::Label);
      QVERIFY2(std::any_of(labels.begin(), labels.end(),
                           [&](const auto& relation) {
                             return relation.first->object() == child(*window, caption);
                           }),
               caption);
    }
    QCOMPARE(
        QAccessible::queryAccessibleInterface(child(*window, "txt_ne"))->text(QAccessible::Name),
        "ne");
    click(*window, "cmd_Calcular");
    for (rolvia::ResultLabel result : rolvia::kResultLabels) {
      const QString name = Name(result);
      auto* label = child<QLabel>(*window, qPrintable(name));
      QVERIFY2(label->accessibleName().isEmpty(), qPrintable(name));
      QVERIFY2(!label->accessibleDescription().isEmpty(), qPrintable(name));
      QCOMPARE(QAccessible::queryAccessibleInterface(label)->text(QAccessible::Name),
               label->text());
    }
  }

  void textBoxMenusSpeakSpanish() {
    const auto window = open();
    std::unique_ptr<QMenu> menu(child<QLineEdit>(*window, "txt_Pm")->createStandardContextMenu());
    QStringList actions;
    for (QAction* action : menu->actions()) {
      if (!action->isSeparator()) actions << action->text().section('\t', 0, 0);
    }
    QCOMPARE(actions, QStringList({"&Deshacer", "&Rehacer", "Cor&tar", "&Copiar", "&Pegar",
                                   "Borrar", "Seleccionar todo"}));
  }

  void defaultInputsFillEveryLabel() {
    const auto window = open();
    const int left_of_l = child(*window, "lbl_L")->x();
    click(*window, "cmd_Calcular");
    const QStringList expected = {"PD = 0.00",  "i =2.31",   "Z2= 46.00", "NR= 326.09",
                                  "D1= 3.20",   "D2= 7.33",  "L= 114.00", "C= 40.29",
                                  "Cin= 20.14", "L_= 57.00", "FS= 0"};
    for (int k = 0; k < expected.size(); ++k) {
      const QString name = Name(rolvia::kResultLabels[static_cast<std::size_t>(k)]);
      QCOMPARE(text(*window, qPrintable(name)), expected[k]);
      auto* label = child(*window, qPrintable(name));
      QCOMPARE(label->size(), label->sizeHint());
    }
    QCOMPARE(child(*window, "lbl_L")->x(), left_of_l);  // grew to the right only
    QCOMPARE(text(*window, "txt_ne"), "750");

    click(*window, "cmd_Calcular");
    QCOMPARE(text(*window, "lbl_L_"), "L_= 57.00");
  }

  void aFailedStepKeepsTheLaterLabelsAndSaysWhy() {
    const auto window = open();
    click(*window, "cmd_Calcular");
    child<QComboBox>(*window, "cbo_Carga")->setEditText("Choque Pesado");
    child<QComboBox>(*window, "cbo_Impulsor")->setEditText("Motor de Combustion");
    child<QLineEdit>(*window, "txt_Pm")->clear();

    QString message;
    QStringList buttons;
    WhenModal([&](QWidget* modal) {
      auto* box = qobject_cast<QMessageBox*>(modal);
      QVERIFY(box);
      message = box->text();
      for (auto* button : box->buttons()) buttons << button->text();
      box->accept();
    });
    click(*window, "cmd_Calcular");
    QCOMPARE(message, "No coinciden los tipos");
    QCOMPARE(buttons, QStringList{"Aceptar"});  // Qt's own texts in Spanish too
    QCOMPARE(text(*window, "lbl_FS"), "FS= 1.7");
    QCOMPARE(text(*window, "lbl_Pd"), "PD = 0.00");
    QCOMPARE(text(*window, "lbl_L_"), "L_= 57.00");
    QVERIFY(window->isVisible());
  }

  void eachErrorKindHasItsMessage_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("message");
    QTest::newRow("ns zero") << "txt_ns"
                             << "0" << QString::fromUtf8("División por cero");
    QTest::newRow("ne zero") << "txt_ne"
                             << "0"
                             << "Desbordamiento";
    QTest::newRow("negative root") << "txt_Z1"
                                   << "-1,000" << QString::fromUtf8("Argumento no válido");
  }

  void eachErrorKindHasItsMessage() {
    QFETCH(QString, box);
    QFETCH(QString, value);
    QFETCH(QString, message);
    const auto window = open();
    child<QLineEdit>(*window, qPrintable(box))->setText(value);
    if (box == "txt_Z1") child<QLineEdit>(*window, "txt_ns")->setText("750");
    QString shown;
    WhenModal([&](QWidget* modal) {
      shown = qobject_cast<QMessageBox*>(modal)->text();
      modal->close();
    });
    click(*window, "cmd_Calcular");
    QCOMPARE(shown, message);
  }

  // Run once under the C locale and once under es_ES (see CMakeLists.txt).
  void readsAndShowsNumbersInTheSystemLocale() {
    const QString point = QLocale::system().decimalPoint();
    if (qEnvironmentVariable("LC_ALL").startsWith("es_ES")) QCOMPARE(point, ",");
    const auto window = open(rolvia::NumberFormatOf(QLocale::system()));
    child<QComboBox>(*window, "cbo_Carga")->setEditText("Choque Moderado");
    child<QComboBox>(*window, "cbo_Impulsor")->setEditText("Motor Electrico");
    child<QLineEdit>(*window, "txt_Pm")->setText("0" + point + "5");
    click(*window, "cmd_Calcular");
    QCOMPARE(text(*window, "lbl_FS"), "FS= 1" + point + "3");
    QCOMPARE(text(*window, "lbl_Pd"), "PD = 0" + point + "65");
    QCOMPARE(text(*window, "lbl_L_"), "L_= 57" + point + "00");
  }
};

QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
