// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Rolvia developers

#include <QAccessible>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QToolTip>
#include <algorithm>
#include <cmath>
#include <memory>

#include "calc/drive_state.h"
#include "tests/fixture.h"
#include "tests/ui/modal.h"
#include "tests/ui/outcome_rows.h"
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

// The window's own controls, those the layout places: Frame1, the buttons beside it and
// everything in the frame.
QList<QWidget*> Controls(const QWidget& window) {
  QList<QWidget*> controls;
  for (QWidget* widget : window.findChildren<QWidget*>()) {
    const QString parent = widget->parentWidget()->objectName();
    if (!widget->objectName().isEmpty() && (parent == "frm_Rolvia" || parent == "Frame1")) {
      controls << widget;
    }
  }
  return controls;
}

// Where a control draws: a label only where its text lies (a wrapped caption
// has room to spare below its text), anything else over its whole area.
QRect Inked(QWidget* widget) {
  auto* label = qobject_cast<QLabel*>(widget);
  if (!label) return widget->geometry();
  const int flags =
      static_cast<int>(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
  return label->fontMetrics()
      .boundingRect(label->contentsRect(), flags, label->text())
      .translated(label->pos());
}

QString Text(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

int InkDistance(const QColor& a, const QColor& b) {
  return std::max({std::abs(a.red() - b.red()), std::abs(a.green() - b.green()),
                   std::abs(a.blue() - b.blue())});
}

// The colour a label's text is drawn in: of the pixels it paints over its
// background (its most common colour), the one that differs most from it.
QColor InkOf(QLabel& label) {
  const QImage image = label.grab().toImage();
  QHash<QRgb, int> counts;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) ++counts[image.pixel(x, y)];
  }
  QRgb background = 0;
  for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
    if (it.value() > counts.value(background)) background = it.key();
  }
  QColor ink(background);
  for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
    if (InkDistance(QColor(it.key()), QColor(background)) > InkDistance(ink, QColor(background))) {
      ink = QColor(it.key());
    }
  }
  return ink;
}

}  // namespace

class MainWindowTest : public QObject {
  Q_OBJECT

 public:
  // Where the main window goes on a screen, one outcome for each.
  enum class Placement { kStays, kMoved, kScaled };
  Q_ENUM(Placement)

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

  // Picks a load type and a driver type, as a user does before calculating.
  static void choose(const MainWindow& window, const char* load = "Choque Moderado",
                     const char* driver = "Motor Electrico") {
    child<QComboBox>(window, "cbo_Carga")->setEditText(QString::fromUtf8(load));
    child<QComboBox>(window, "cbo_Impulsor")->setEditText(QString::fromUtf8(driver));
  }

 private slots:
  void initTestCase() { QVERIFY(rolvia::InstallSpanishTexts(*qApp)); }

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
  }

  // Run on several screens (see CMakeLists.txt), one outcome for each. One
  // that holds the window at its place leaves it there; on another it moves
  // into the free area, keeping its size, and only where it still does not
  // fit is it drawn smaller as a whole, every control and its text alike.
  void staysOnTheScreenItOpensOn_data() {
    QTest::addColumn<Placement>("placement");
    QTest::newRow("stays") << Placement::kStays;
    if (!rolvia::testing::NamesFunctions()) return;
    QTest::newRow("moved") << Placement::kMoved;
    QTest::newRow("scaled") << Placement::kScaled;
  }

  void staysOnTheScreenItOpensOn() {
    QFETCH(Placement, placement);
    const QRect designed(204, 61, 638, 337);
    const auto window = open();
    const QRect available = window->screen()->availableGeometry();
    const QRect frame = window->frameGeometry();
    auto where = [](const QRect& r) {
      return qPrintable(
          QString("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()));
    };
    if (placement == Placement::kStays) {
      QCOMPARE(window->geometry(), designed);
      return;
    }
    QVERIFY2(available.contains(frame), where(frame));
    auto* tabla = child(*window, "cmd_Tabla");
    const QRect button(tabla->mapToGlobal(QPoint()), tabla->size());
    QVERIFY2(available.contains(button), where(button));
    if (placement == Placement::kMoved) {
      QCOMPARE(window->size(), designed.size());
      QVERIFY(std::abs(window->y() - designed.y()) <= 1);  // a frame pixel at twice the scale
      QVERIFY(window->x() < designed.x());
      QCOMPARE(tabla->geometry(), QRect(512, 32, 121, 41));
      return;
    }
    const double scale = window->width() / 638.0;
    QVERIFY(scale < 1);
    for (const auto& [name, was] : {std::pair{"Frame1", QRect(24, 24, 473, 305)},
                                    std::pair{"cmd_Tabla", QRect(512, 32, 121, 41)},
                                    std::pair{"txt_Paso", QRect(40, 248, 113, 19)},
                                    std::pair{"cmd_Calcular", QRect(184, 48, 129, 25)}}) {
      const QRect now = child(*window, name)->geometry();
      QVERIFY2(std::abs(now.x() - was.x() * scale) <= 1 &&
                   std::abs(now.y() - was.y() * scale) <= 1 &&
                   std::abs(now.width() - was.width() * scale) <= 1 &&
                   std::abs(now.height() - was.height() * scale) <= 1,
               name);
    }
    for (const char* name : {"Label7", "Label8"}) {
      auto* caption = child<QLabel>(*window, name);
      const QRect needed = caption->fontMetrics().boundingRect(QRect(QPoint(), caption->size()),
                                                               Qt::TextWordWrap, caption->text());
      QVERIFY2(needed.width() <= caption->width() && needed.height() <= caption->height(), name);
    }
    for (auto* button_widget : window->findChildren<QPushButton*>()) {
      QVERIFY2(button_widget->fontMetrics().horizontalAdvance(button_widget->text()) <
                   button_widget->width(),
               qPrintable(button_widget->objectName()));
    }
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
    row("cmd_Cadena", "QPushButton", "Elegir cadena", "frm_Rolvia", {512, 81, 121, 41});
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
      QCOMPARE(box->maxLength(), 4096);
    }
    if (auto* list = qobject_cast<QComboBox*>(widget))
      QCOMPARE(list->lineEdit()->maxLength(), 4096);
    if (sizesItself) {
      QCOMPARE(widget->pos(), geometry.topLeft());
      QCOMPARE(widget->size(), widget->sizeHint());
    } else {
      QCOMPARE(widget->geometry(), geometry);
    }
  }

  // GNOME and Ubuntu default to 11 points, Plasma to 10; the fixed layout
  // keeps its text at the size it was drawn for, so nothing moves, overlaps
  // or is cut off whatever the desktop asks for.
  void keepsItsLayoutWhateverTheDesktopFont_data() {
    QTest::addColumn<int>("points");
    for (int points : {9, 10, 11, 14}) QTest::addRow("%d points", points) << points;
  }

  void keepsItsLayoutWhateverTheDesktopFont() {
    QFETCH(int, points);
    const auto reference = open();  // at the platform's own 9 points
    choose(*reference);
    click(*reference, "cmd_Calcular");
    const QFont desktop = QApplication::font();
    QFont asked = desktop;
    asked.setPointSize(points);
    QApplication::setFont(asked);
    const auto window = open();
    QApplication::setFont(desktop);
    choose(*window);
    click(*window, "cmd_Calcular");

    const QList<QWidget*> controls = Controls(*window);
    QCOMPARE(controls.size(), 29);
    for (QWidget* control : controls) {
      const QString name = control->objectName();
      QCOMPARE(control->geometry(), child(*reference, qPrintable(name))->geometry());
      QCOMPARE(control->font().family(), asked.family());
      if (auto* button = qobject_cast<QPushButton*>(control)) {
        QStyleOptionButton option;
        option.initFrom(button);
        const QRect room =
            button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        const QFontMetrics metrics(button->font());
        QVERIFY2(metrics.horizontalAdvance(button->text()) <= room.width() &&
                     metrics.height() <= room.height(),
                 qPrintable(name));
      }
    }
    for (QWidget* a : controls) {
      for (QWidget* b : controls) {
        if (a == b || a->parentWidget() != b->parentWidget()) continue;
        QVERIFY2(!Inked(a).intersects(Inked(b)),
                 qPrintable(a->objectName() + " overlaps " + b->objectName()));
      }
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
      // The prompt is wider than its box: it shows from its start.
      QCOMPARE(list->lineEdit()->cursorPosition(), 0);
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
    // Selected, so that typing 1750 replaces 750 rather than following it.
    QCOMPARE(child<QLineEdit>(*window, "txt_ne")->selectedText(), "750");
    QTest::keyClicks(child(*window, "txt_ne"), "1750");
    QCOMPARE(text(*window, "txt_ne"), "1750");
    const QStringList order = {"txt_ns",    "txt_Pm",    "cmd_Calcular", "txt_Z1",     "txt_Paso",
                               "cmd_Tabla", "cbo_Carga", "cbo_Impulsor", "cmd_Cadena", "txt_ne"};
    auto ten_tabs = [] {
      QStringList walked;
      for (int k = 0; k < 10; ++k) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        walked << QApplication::focusWidget()->objectName();
      }
      return walked;
    };
    QCOMPARE(ten_tabs(), order);
    // The result labels take the focus from a click, for Ctrl+C, yet Tab
    // passes them by, even once one has been selected.
    auto* result = child<QLabel>(*window, "lbl_FS");
    QTest::mouseMove(result);  // the pointer comes over it, as before any click
    QTest::mouseClick(result, Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), result);
    QVERIFY(result->textInteractionFlags() & Qt::TextSelectableByMouse);
    child(*window, "txt_ne")->setFocus();
    QCOMPARE(ten_tabs(), order);
    for (auto* button : window->findChildren<QPushButton*>()) {
      QVERIFY2(!button->isDefault(), qPrintable(button->objectName()));
    }
  }

  // A runaway paste is cut at the boxes' bound, and the calculation reads
  // what each box then holds: here a number and blanks, where the whole
  // paste, with the word after the blanks, would not be a number at all.
  void aLongPasteStopsAtTheBoundAndIsReadAsTheBoxHoldsIt() {
    const auto window = open();
    auto results = [&] {
      QStringList lines;
      for (rolvia::ResultLabel label : rolvia::kResultLabels)
        lines << text(*window, qPrintable(Name(label)));
      return lines;
    };
    choose(*window);
    click(*window, "cmd_Calcular");
    const QStringList before = results();
    for (const char* name : {"txt_ne", "txt_ns", "txt_Pm", "txt_Z1", "txt_Paso"}) {
      auto* box = child<QLineEdit>(*window, name);
      const QString pasted = box->text() + QString(5000, ' ') + "dientes";
      QApplication::clipboard()->setText(pasted);
      box->setFocus();
      box->selectAll();
      QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
      QCOMPARE(box->text().size(), 4096);
      QCOMPARE(box->text(), pasted.left(4096));
    }
    rolvia::testing::MessageCloser closer;
    click(*window, "cmd_Calcular");
    QCOMPARE(closer.shown, 0);
    QCOMPARE(results(), before);
  }

  // Enter in any of the five boxes calculates, as a form's Enter submits
  // it; Esc presses nothing; Enter on a focused button presses that button.
  void enterInABoxCalculates() {
    const auto window = open();
    QTest::keyClick(child(*window, "txt_ne"), Qt::Key_Escape);
    QCOMPARE(text(*window, "lbl_FS"), "=FS");
    choose(*window);
    const char* kLoads[] = {"Ligera", "Choque Moderado", "Choque Pesado", "Ligera",
                            "Choque Pesado"};
    const char* kFactors[] = {"FS= 1", "FS= 1.3", "FS= 1.5", "FS= 1", "FS= 1.5"};
    const char* kBoxes[] = {"txt_ne", "txt_ns", "txt_Pm", "txt_Z1", "txt_Paso"};
    for (int k = 0; k < 5; ++k) {
      child<QComboBox>(*window, "cbo_Carga")->setEditText(kLoads[k]);
      child(*window, kBoxes[k])->setFocus();
      QTest::keyClick(child(*window, kBoxes[k]), Qt::Key_Return);
      QCOMPARE(text(*window, "lbl_FS"), kFactors[k]);
    }
    child<QComboBox>(*window, "cbo_Carga")->setEditText("Choque Moderado");
    child(*window, "cmd_Calcular")->setFocus();
    QTest::keyClick(child(*window, "cmd_Calcular"), Qt::Key_Return);
    QCOMPARE(text(*window, "lbl_FS"), "FS= 1.3");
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
    choose(*window);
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

  // Every control a user works with says what it means and in which unit.
  void everyControlExplainsItselfWithItsUnit_data() {
    QTest::addColumn<QString>("unit");
    auto row = [](const QString& name, const char* unit) {
      QTest::newRow(qPrintable(name)) << QString::fromUtf8(unit);
    };
    row("txt_ne", "en rpm");
    row("txt_ns", "en rpm");
    row("txt_Pm", "en hp");
    row("txt_Z1", "dientes");
    row("txt_Paso", "en pulgadas u otra unidad de longitud");
    row("cbo_Carga", "factor de servicio");
    row("cbo_Impulsor", "factor de servicio");
    row("cmd_Calcular", "factor de servicio");
    row("cmd_Tabla", "en hp");
    using rolvia::ResultLabel;
    row(Name(ResultLabel::Pd), "en la unidad de Pm");
    row(Name(ResultLabel::i), "sin unidad");
    row(Name(ResultLabel::z2), "dientes");
    row(Name(ResultLabel::nr), "en rpm");
    row(Name(ResultLabel::D1), "en la unidad del paso");
    row(Name(ResultLabel::D2), "en la unidad del paso");
    row(Name(ResultLabel::L), "en pasos");
    row(Name(ResultLabel::C), "en pasos");
    row(Name(ResultLabel::Cin), "en la unidad del paso");
    row(Name(ResultLabel::L_), "en la unidad del paso");
    row(Name(ResultLabel::FS), "sin unidad");
  }

  void everyControlExplainsItselfWithItsUnit() {
    QFETCH(QString, unit);
    const auto window = open();
    QWidget* widget = child(*window, QTest::currentDataTag());
    QVERIFY2(widget->toolTip().contains(unit), qPrintable(widget->toolTip()));
    // One or two lines; the driver list's says what each of its entries means.
    const qsizetype most = QTest::currentDataTag() == QLatin1String("cbo_Impulsor") ? 4 : 1;
    QVERIFY(widget->toolTip().count('\n') <= most);
    // A screen reader says the same after the control's name.
    QCOMPARE(widget->accessibleDescription(), widget->toolTip());
  }

  void tooltipsShowThroughQtsOwnMechanism() {
    const auto window = open();
    QWidget* box = child(*window, "txt_Paso");
    const QPoint inside(5, 5);
    QHelpEvent help(QEvent::ToolTip, inside, box->mapToGlobal(inside));
    QApplication::sendEvent(box, &help);
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), box->toolTip());
    QToolTip::hideText();
  }

  void thePowerConversionUsesTheUsersDecimalSeparator() {
    QVERIFY(child(*open(), "txt_Pm")->toolTip().contains("1 kW = 1.341 hp"));
    const auto comma = open(rolvia::NumberFormat{",", "."});
    QVERIFY(child(*comma, "txt_Pm")->toolTip().contains("1 kW = 1,341 hp"));
  }

  void aResultCanBeSelectedAndCopied() {
    const auto window = open();
    choose(*window);
    click(*window, "cmd_Calcular");
    auto* result = child<QLabel>(*window, "lbl_nr");
    QCOMPARE(result->text(), "NR= 326.09");
    QCOMPARE(result->size(), result->sizeHint());  // still sized to its text
    QApplication::clipboard()->clear();

    // Dragging across the label selects its text; Ctrl+C copies it.
    QTest::mouseMove(result, QPoint(1, result->height() / 2));
    QTest::mousePress(result, Qt::LeftButton, {}, QPoint(1, result->height() / 2));
    QTest::mouseMove(result, QPoint(result->width() - 1, result->height() / 2));
    QTest::mouseRelease(result, Qt::LeftButton, {},
                        QPoint(result->width() - 1, result->height() / 2));
    QCOMPARE(result->selectedText(), "NR= 326.09");
    QCOMPARE(QApplication::focusWidget(), result);
    QTest::keyClick(result, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), "NR= 326.09");

    // Its context menu copies in Spanish too: the whole line when nothing is selected.
    QApplication::clipboard()->clear();
    auto* other = child<QLabel>(*window, "lbl_Cin");
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5),
                            other->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(other, &event);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(menu);
    QStringList actions;
    for (QAction* action : menu->actions()) actions << action->text().section('\t', 0, 0);
    QCOMPARE(actions, QStringList({"&Copiar", "Copiar &valor", "Seleccionar todo"}));
    menu->actions().first()->trigger();
    menu->close();
    QCOMPARE(QApplication::clipboard()->text(), "Cin= 20.14");
  }

  // For a spreadsheet: the number alone, as shown, from the menu or from a
  // double-click, which takes the whole number, not the digits after its comma.
  void aResultsValueCanBeCopiedAlone() {
    const auto window = open(rolvia::NumberFormat{",", "."});
    auto value_menu = [&](const char* name) {
      auto* label = child<QLabel>(*window, name);
      QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(3, 3),
                              label->mapToGlobal(QPoint(3, 3)));
      QApplication::sendEvent(label, &event);
      auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      QAction* action = menu ? menu->actions().value(1) : nullptr;
      if (menu) menu->close();
      return action;
    };
    QVERIFY(!value_menu("lbl_D1")->isEnabled());  // a placeholder holds no number
    choose(*window);
    click(*window, "cmd_Calcular");
    for (const auto& [name, value] : {std::pair{"lbl_D1", "3,20"}, std::pair{"lbl_i", "2,31"},
                                      std::pair{"lbl_FS", "1,3"}, std::pair{"lbl_Pd", "6,50"}}) {
      QApplication::clipboard()->clear();
      QAction* copy_value = value_menu(name);
      QVERIFY(copy_value && copy_value->isEnabled());
      copy_value->trigger();
      QCOMPARE(QApplication::clipboard()->text(), value);

      auto* label = child<QLabel>(*window, name);
      const QPoint on_decimals(label->width() - 2, label->height() / 2);
      QTest::mouseMove(label, on_decimals);
      QTest::mouseDClick(label, Qt::LeftButton, {}, on_decimals);
      QCOMPARE(label->selectedText(), value);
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
    choose(*window);
    click(*window, "cmd_Calcular");
    const QStringList expected = {"PD = 6.50",  "i =2.31",   "Z2= 46.00", "NR= 326.09",
                                  "D1= 3.20",   "D2= 7.33",  "L= 114.00", "C= 40.29",
                                  "Cin= 20.14", "L_= 57.00", "FS= 1.3"};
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
    choose(*window);
    click(*window, "cmd_Calcular");
    choose(*window, "Choque Pesado", "Motor de Combustion");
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
    QCOMPARE(message, QString::fromUtf8("La casilla Pm está vacía."));
    QCOMPARE(buttons, QStringList{"Aceptar"});  // Qt's own texts in Spanish too
    QCOMPARE(text(*window, "lbl_FS"), "FS= 1.7");
    QCOMPARE(text(*window, "lbl_Pd"), "PD = 6.50");  // the earlier design's, marked so
    QCOMPARE(text(*window, "lbl_L_"), "L_= 57.00");
    QVERIFY(window->isVisible());
  }

  // A type that reads as none of its entries, and the prompts at start-up,
  // stop the calculation: no factor from an earlier pair, and no factor of 0,
  // passes for the pair that shows.
  void aTypeThatIsNoEntryStopsTheCalculation() {
    const auto window = open();
    QString message;
    WhenModal([&](QWidget* modal) {
      message = qobject_cast<QMessageBox*>(modal)->text();
      modal->close();
    });
    click(*window, "cmd_Calcular");  // both prompts showing
    const QString choose_them =
        QString::fromUtf8("Elija el tipo de carga y el tipo de impulsor de las listas.");
    QCOMPARE(message, choose_them);
    QCOMPARE(text(*window, "lbl_FS"), "=FS");
    QCOMPARE(text(*window, "lbl_Pd"), "= PD");
    QTRY_COMPARE(window->focusWidget(), child(*window, "cbo_Carga"));

    child<QLineEdit>(*window, "txt_Pm")->setText("25");
    choose(*window, "Choque Pesado", "Motor de Combustion");
    click(*window, "cmd_Calcular");
    QCOMPARE(text(*window, "lbl_FS"), "FS= 1.7");
    QCOMPARE(text(*window, "lbl_Pd"), "PD = 42.50");

    choose(*window, "Ligeras", "Motor eléctrico");
    message.clear();
    WhenModal([&](QWidget* modal) {
      message = qobject_cast<QMessageBox*>(modal)->text();
      modal->close();
    });
    click(*window, "cmd_Calcular");
    QCOMPARE(message, QString::fromUtf8("Elija el tipo de carga de la lista."));
    QCOMPARE(window->state().FS, 1.7);
    // Still shown, but as the earlier pair's.
    QCOMPARE(text(*window, "lbl_FS"), "FS= 1.7");
    QVERIFY(child(*window, "lbl_FS")->toolTip().contains(QString::fromUtf8("cálculo anterior")));
    auto* carga = child<QComboBox>(*window, "cbo_Carga");
    QTRY_COMPARE(window->focusWidget(), carga);
    QCOMPARE(carga->lineEdit()->selectedText(), "Ligeras");

    choose(*window, "ligera", "Motor a gas");
    WhenModal([](QWidget* modal) { modal->close(); });
    click(*window, "cmd_Calcular");
    QTRY_COMPARE(window->focusWidget(), child(*window, "cbo_Impulsor"));
  }

  // Lines that the last calculation did not reach keep their text, drawn in
  // the disabled colour and said to be from an earlier calculation, until a
  // calculation writes them again; a placeholder is never marked. The
  // colour is read off the label as it is drawn.
  void linesFromAnEarlierCalculationAreMarked() {
    const auto window = open();
    const QPalette frame = child(*window, "Frame1")->palette();
    const QColor normal = frame.color(QPalette::Active, QPalette::WindowText);
    // "marked" or "plain" when the drawing, the tooltip and what a screen
    // reader says agree; what they say apart otherwise.
    auto look = [&](rolvia::ResultLabel result) {
      auto* label = child<QLabel>(*window, qPrintable(Name(result)));
      // Marked in a grey of its own, and in italics (how readable that grey
      // is, changed_inputs_test measures).
      const QColor ink = InkOf(*label);
      const bool dim = InkDistance(ink, normal) > 24;
      if (dim != label->font().italic()) {
        return QString(dim ? "drawn in %1, upright" : "in italics, drawn in %1").arg(ink.name());
      }
      const bool said = label->toolTip().contains(QString::fromUtf8("cálculo anterior"));
      if (label->accessibleDescription() != label->toolTip()) return QString("read otherwise");
      if (dim != said) return QString(dim ? "dimmed without the note" : "the note, not dimmed");
      return QString(dim ? "marked" : "plain");
    };
    auto looks = [&] {
      QStringList all;
      for (rolvia::ResultLabel result : rolvia::fixture::kStepOrder) {
        all << Name(result) + ": " + look(result);
      }
      return all;
    };
    auto expected = [](int plain) {  // the first `plain` in step order, then marked
      QStringList all;
      for (int k = 0; k < 11; ++k) {
        all << Name(rolvia::fixture::kStepOrder[static_cast<std::size_t>(k)]) + ": " +
                   (k < plain ? "plain" : "marked");
      }
      return all;
    };
    choose(*window);
    auto z1 = [&](const char* teeth) {
      child<QLineEdit>(*window, "txt_Z1")->setText(teeth);
      rolvia::testing::MessageCloser closer;
      click(*window, "cmd_Calcular");
    };

    z1("0");  // stops at Z2: the later labels still show their placeholders
    QCOMPARE(looks(), expected(11));
    QCOMPARE(text(*window, "lbl_z2"), "= z2");
    z1("20");
    QCOMPARE(looks(), expected(11));
    z1("0");  // i is written, Z2 and the lines after it are the earlier design's
    QCOMPARE(text(*window, "lbl_z2"), "Z2= 46.00");
    QCOMPARE(text(*window, "lbl_D1"), "D1= 3.20");
    QCOMPARE(looks(), expected(3));
    z1("20");
    QCOMPARE(looks(), expected(11));
    QCOMPARE(child(*window, "lbl_D1")->toolTip(),
             QString::fromUtf8("D1: diámetro de paso de la rueda motriz, en la unidad del paso."));
  }

  void oneMessageBoxServesEveryError() {
    const auto window = open();
    child<QLineEdit>(*window, "txt_Pm")->clear();
    QList<QPointer<QWidget>> shown;
    for (int k = 0; k < 2; ++k) {
      WhenModal([&](QWidget* modal) {
        shown << modal;
        modal->close();
      });
      click(*window, "cmd_Calcular");
    }
    QCOMPARE(shown.size(), 2);
    QVERIFY(shown[0]);  // kept after it closed, not thrown away
    QCOMPARE(shown[0], shown[1]);
  }

  // One failing input for each step that can fail: the message says what is
  // wrong, its informative text names the quantity and the boxes to check,
  // and once it closes the focus is on the box to correct, its text selected.
  void eachFailingStepSaysWhereToLook_data() {
    QTest::addColumn<QStringList>("boxes");  // ne, ns, Pm, Z1, Paso
    QTest::addColumn<bool>("chosen");        // both lists hold an entry
    QTest::addColumn<QString>("decimal");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("quantity");
    QTest::addColumn<QStringList>("named");
    QTest::addColumn<QString>("focus");
    const QString too_large = "El resultado es demasiado grande para calcularlo.";
    auto row = [](const char* name, const QStringList& boxes, const char* decimal,
                  const char* message, const char* quantity, const QStringList& named,
                  const char* focus, bool chosen = true) {
      QTest::newRow(name) << boxes << chosen << decimal << QString::fromUtf8(message) << quantity
                          << named << focus;
    };
    const QStringList defaults = {"750", "325", "5", "20", ".5"};
    row("FS: the prompts", defaults, ".",
        "Elija el tipo de carga y el tipo de impulsor de las listas.", "(FS)", {}, "cbo_Carga",
        false);
    row("PD: Pm empty", {"750", "325", "", "20", ".5"}, ".", "La casilla Pm está vacía.", "(PD)",
        {"Pm"}, "txt_Pm");
    row("i: ns zero", {"750", "0", "5", "20", ".5"}, ".", "ns no puede ser 0.", "(i)", {"ne", "ns"},
        "txt_ns");
    row("i: ne a word, ns empty", {"rpm", "", "5", "20", ".5"}, ".", "ne no es un número.", "(i)",
        {"ne", "ns"}, "txt_ne");
    row("Z2: Z1 with a word", {"750", "325", "5", "20 dientes", ".5"}, ".", "Z1 no es un número.",
        "(Z2)", {"ne", "ns", "Z1"}, "txt_Z1");
    row("i: ne zero", {"0", "325", "5", "20", ".5"}, ".", "ne debe ser mayor que 0.", "(i)",
        {"ne", "ns"}, "txt_ne");
    row("Z2: Z1 zero", {"750", "325", "5", "0", ".5"}, ".",
        "Z1 debe ser un número entero de 2 o más dientes.", "(Z2)", {"ne", "ns", "Z1"}, "txt_Z1");
    row("Z2: too few teeth", {"100", "325", "5", "2", ".5"}, ",",
        "Z2 sale con menos de 2 dientes: Z1 es demasiado pequeño para esta relación.", "(Z2)",
        {"ne", "ns", "Z1"}, "txt_Z1");
    row("NR: beyond doubles", {"1e308", "1e308", "5", "20", ".5"}, ".", qPrintable(too_large),
        "(NR)", {"ne", "ns", "Z1"}, "txt_ne");
    row("D1: Paso a fraction over 0", {"750", "325", "5", "20", "3/0"}, ".",
        "Paso no es un número: escríbalo como .5, 0.625 o 5/8.", "(D1)", {"Z1", "Paso"},
        "txt_Paso");
    row("D1: Paso with a comma", {"750", "325", "5", "20", "1,5"}, ".",
        "Paso no es un número: escríbalo como .5, 0.625 o 5/8.", "(D1)", {"Z1", "Paso"},
        "txt_Paso");
    row("D1: Paso empty", {"750", "325", "5", "20", ""}, ",", "La casilla Paso está vacía.", "(D1)",
        {"Z1", "Paso"}, "txt_Paso");
    row("D1: Paso zero", {"750", "325", "5", "20", "0"}, ",", "Paso debe ser mayor que 0.", "(D1)",
        {"Z1", "Paso"}, "txt_Paso");
    row("D2: pitch too large", {"750", "325", "5", "20", "1.3e307"}, ".", qPrintable(too_large),
        "(D2)", {"ne", "ns", "Z1", "Paso"}, "txt_Paso");
    row("L: beyond 32 bits", {"1", "1000000000", "5", "10000000000000", ".5"}, ".",
        qPrintable(too_large), "(L)", {"ne", "ns", "Z1"}, "txt_Z1");
    row("Cin: pitch too large", {"750", "325", "5", "20", "1e307"}, ".", qPrintable(too_large),
        "(Cin)", {"Paso"}, "txt_Paso");
    row("L_: pitch too large", {"750", "325", "5", "20", "3e306"}, ".", qPrintable(too_large),
        "(L_)", {"Paso"}, "txt_Paso");
  }

  void eachFailingStepSaysWhereToLook() {
    QFETCH(QStringList, boxes);
    QFETCH(bool, chosen);
    QFETCH(QString, decimal);
    QFETCH(QString, message);
    QFETCH(QString, quantity);
    QFETCH(QStringList, named);
    QFETCH(QString, focus);
    const auto window = open(decimal == "," ? rolvia::NumberFormat{",", "."} : kFullStop);
    const char* const box_names[] = {"txt_ne", "txt_ns", "txt_Pm", "txt_Z1", "txt_Paso"};
    for (int k = 0; k < boxes.size(); ++k)
      child<QLineEdit>(*window, box_names[k])->setText(boxes[k]);
    if (chosen) choose(*window);
    // Pressed from the keyboard, so that the focus starts on the button.
    child(*window, "cmd_Calcular")->setFocus();
    QString shown;
    QString informative;
    WhenModal([&](QWidget* modal) {
      auto* box = qobject_cast<QMessageBox*>(modal);
      shown = box->text();
      informative = box->informativeText();
      modal->close();
    });
    QTest::keyClick(child(*window, "cmd_Calcular"), Qt::Key_Space);
    QCOMPARE(shown, message);
    QVERIFY2(informative.startsWith("Al ") && informative.contains(quantity),
             qPrintable(informative));
    // Which of the five boxes it names, as whole words ("paso" in "diámetro
    // de paso" is not the box Paso).
    QStringList mentioned;
    for (const char* caption : {"ne", "ns", "Pm", "Z1", "Paso"}) {
      if (informative.contains(QRegularExpression(QString("\\b%1\\b").arg(caption)))) {
        mentioned << caption;
      }
    }
    QCOMPARE(mentioned, named);
    // The window's focus, which it has again once it is active again.
    QTRY_COMPARE(window->focusWidget(), child(*window, qPrintable(focus)));
    // Its text selected, so that what is typed at once replaces it.
    auto* at_fault = qobject_cast<QLineEdit*>(child(*window, qPrintable(focus)));
    if (!at_fault) at_fault = child<QComboBox>(*window, qPrintable(focus))->lineEdit();
    QCOMPARE(at_fault->selectedText(), at_fault->text());
  }

  // Run once under C.UTF-8 and once under es_ES.UTF-8 (see CMakeLists.txt),
  // whose decimal separator is a comma. Qt reads the locale's name from the
  // environment, so es_ES need not be generated on the machine.
  void readsAndShowsNumbersInTheSystemLocale_data() {
    QTest::addColumn<QString>("point");
    QTest::newRow("point") << ".";
    if (!rolvia::testing::NamesFunctions()) return;
    QTest::newRow("comma") << ",";
  }

  void readsAndShowsNumbersInTheSystemLocale() {
    QFETCH(QString, point);
    QCOMPARE(QLocale::system().decimalPoint(), point);
    const auto window = open(rolvia::NumberFormatOf(QLocale::system()));
    choose(*window);
    child<QLineEdit>(*window, "txt_Pm")->setText("0" + point + "5");
    child<QLineEdit>(*window, "txt_Paso")->setText("0" + point + "5");
    click(*window, "cmd_Calcular");
    QCOMPARE(text(*window, "lbl_FS"), "FS= 1" + point + "3");
    QCOMPARE(text(*window, "lbl_Pd"), "PD = 0" + point + "65");
    QCOMPARE(text(*window, "lbl_L_"), "L_= 57" + point + "00");
  }
};

QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
