// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Rolvia developers

#include <QAccessible>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <memory>

#include "tests/ui/modal.h"
#include "ui/main_window.h"

using rolvia::testing::WhenModal;

// The No. 80 picture writes its numbers as the user's format does, and a
// screen reader gets it as a short text: what the table is, and the drive's
// cell when one is marked.
class TablePictureTest : public QObject {
  Q_OBJECT

  struct Shown {
    QImage picture;
    QString name;
    QString description;
  };

  // The handler is registered before the click so that it is in place when the modal window
  // appears. It fills `shown` by reference, so the returned values count only if it has run by the
  // time mouseClick returns.
  static Shown Open(rolvia::MainWindow& window) {
    Shown shown;
    WhenModal([&](QWidget* modal) {
      auto* image = modal->findChild<QLabel*>("Image1");
      shown.picture = image->pixmap().toImage();
      QAccessibleInterface* read = QAccessible::queryAccessibleInterface(image);
      shown.name = read->text(QAccessible::Name);
      shown.description = read->text(QAccessible::Description);
      // Picture and texts are copied out first, because the label need not outlive its window.
      modal->close();
    });
    QTest::mouseClick(window.findChild<QWidget*>("cmd_Tabla"), Qt::LeftButton);
    return shown;
  }

 private slots:
  void followsTheNumberFormat_data() {
    // QFETCH looks columns up by name and type, so both must match the test body.
    QTest::addColumn<QString>("decimal");
    QTest::addColumn<QString>("picture");
    QTest::newRow("full stop") << "."
                               << ":/resources/tn80.png";
    QTest::newRow("comma") << ","
                           << ":/resources/tn80_comma.png";
  }
  void followsTheNumberFormat() {
    QFETCH(QString, decimal);
    QFETCH(QString, picture);
    // The second separator is whichever of the two the decimal is not, so they never coincide: ","
    // gives {",", "."} and "." gives {".", ","}.
    rolvia::MainWindow window({decimal.toStdString(), decimal == "," ? "." : ","});
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    const Shown shown = Open(window);
    // QImage equality also compares the pixel format, so the resource is converted to the shown
    // picture's format first.
    QCOMPARE(shown.picture, QImage(picture).convertToFormat(shown.picture.format()));
    QCOMPARE(
        shown.name,
        QString::fromUtf8("Potencia nominal (hp) de la cadena de rodillos simple estándar n.º 80"));
  }

  void saysTheDrivesCell() {
    rolvia::MainWindow window({",", "."});
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    window.findChild<QComboBox*>("cbo_Carga")->setEditText("Ligera");
    window.findChild<QComboBox*>("cbo_Impulsor")->setEditText("Motor Electrico");
    // Teeth and speed are not set here, so the cell expected below, 20 teeth and 700 rpm, depends
    // on the values the window starts with.
    window.findChild<QLineEdit*>("txt_Paso")->setText("1");
    QTest::mouseClick(window.findChild<QWidget*>("cmd_Calcular"), Qt::LeftButton);
    const Shown shown = Open(window);
    QVERIFY2(shown.description.contains("Casilla marcada: la más cercana, 20 dientes y 700 rpm"),
             qPrintable(shown.description));
    // The pitch has to open the description, while the marked cell may come anywhere in it.
    QVERIFY2(shown.description.startsWith(QString::fromUtf8("Paso de 1 pulgada")),
             qPrintable(shown.description));
  }
};

QTEST_MAIN(TablePictureTest)
#include "table_picture_test.moc"
