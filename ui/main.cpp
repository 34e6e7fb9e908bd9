// SPDX-License-Identifier: GPL-3.0-or-later

#include <QApplication>
#include <QLocale>

#include "ui/application_setup.h"
#include "ui/main_window.h"
#include "ui/user_number_format.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  rolvia::MainWindow window(rolvia::NumberFormatOf(QLocale::system()));
  rolvia::SetUpApplication(window);
  window.show();
  return app.exec();
}
