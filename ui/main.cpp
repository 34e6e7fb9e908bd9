// SPDX-License-Identifier: GPL-3.0-or-later

#include <fontconfig/fontconfig.h>
#include <malloc.h>

#include <QApplication>
#include <QLocale>
#include <thread>

#include "ui/application_setup.h"
#include "ui/main_window.h"
#include "ui/user_number_format.h"

int main(int argc, char* argv[]) {
  // Reading fontconfig's configuration is most of what the first text
  // measured costs, a fifth of start-up; a second thread reads it while the
  // toolkit connects to the display, and Qt then finds it read. With one
  // malloc arena, what that thread frees is reused afterwards instead of
  // staying resident in an arena of its own; the program does all the rest
  // of its work on one thread.
  mallopt(M_ARENA_MAX, 1);
  std::thread fonts(FcInit);
  QApplication app(argc, argv);
  fonts.join();
  rolvia::MainWindow window(rolvia::NumberFormatOf(QLocale::system()));
  rolvia::SetUpApplication(window);
  window.show();
  return app.exec();
}
