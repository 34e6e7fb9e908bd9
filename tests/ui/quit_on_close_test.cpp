// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Rolvia developers

// Runs the program's event loop for real: after the table window has been
// opened and hidden, closing the main window must end the program, with
// exit code 0. A program still running after five seconds fails with 1.

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "tests/ui/modal.h"
#include "ui/main_window.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  rolvia::MainWindow window(rolvia::NumberFormat{".", ","});
  window.show();

  QTimer::singleShot(0, &window, [&window] {
    rolvia::testing::WhenModal(
        [](QWidget* table) { table->findChild<QPushButton*>("cmd_Regresar")->click(); });
    window.findChild<QPushButton*>("cmd_Tabla")->click();
    if (!window.findChild<QWidget*>("frm_TN80")) QCoreApplication::exit(2);
    window.close();
  });
  QTimer::singleShot(5000, &app, [] { QCoreApplication::exit(1); });
  return app.exec();
}
