// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Rolvia developers

// The program's set-up as main() does it: the desktop entry is named before
// the window shows; Qt's Spanish texts and the icon come once the window has
// drawn its first frame, and are in place before anything that shows them
// can be reached.

#include <QApplication>
#include <QIcon>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include "tests/ui/modal.h"
#include "ui/application_setup.h"
#include "ui/main_window.h"

class ApplicationSetupTest : public QObject {
  Q_OBJECT

 private slots:
  void completesOnceTheFirstFrameIsDrawn() {
    rolvia::MainWindow window(rolvia::NumberFormat{".", ","});
    rolvia::SetUpApplication(window);
    QCOMPARE(QGuiApplication::desktopFileName(), "org.rolvia.Rolvia");
    // A display name of the program's own would be appended to the caption on screen.
    QCOMPARE(QGuiApplication::applicationDisplayName(), QCoreApplication::applicationName());
    // Nothing more happens before the window has been drawn.
    QCoreApplication::processEvents();
    QVERIFY(QApplication::windowIcon().isNull());

    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_COMPARE(QApplication::windowIcon().availableSizes(),
                 QList<QSize>({{16, 16}, {32, 32}, {48, 48}, {64, 64}}));

    // The first message box already speaks Spanish.
    window.findChild<QLineEdit*>("txt_Pm")->clear();
    QStringList buttons;
    rolvia::testing::WhenModal([&](QWidget* modal) {
      for (auto* button : qobject_cast<QMessageBox*>(modal)->buttons()) buttons << button->text();
      modal->close();
    });
    QTest::mouseClick(window.findChild<QPushButton*>("cmd_Calcular"), Qt::LeftButton);
    QCOMPARE(buttons, QStringList{"Aceptar"});
  }
};

QTEST_MAIN(ApplicationSetupTest)
#include "application_setup_test.moc"
