// SPDX-License-Identifier: GPL-3.0-or-later

// The floor of the toolkit: the smallest Qt Widgets program, one window with
// one label, against which Rolvia's start-up is measured.

#include <QApplication>
#include <QLabel>

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QLabel label("Rolvia");
  label.show();
  return app.exec();
}
