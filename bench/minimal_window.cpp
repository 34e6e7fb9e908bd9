// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Rolvia developers

// The floor of the toolkit: the smallest Qt Widgets program that opens a
// window like Rolvia's main window, one label in a window with a caption of
// the same length (14 characters, like "<<< ROLVIA >>>") and exactly the main
// window's geometry, client area at (204, 61), 638 x 337. Rolvia's start-up
// is measured against it.
//
// The fixed geometry matters. A window without one computes its size from
// its contents before it maps, so the label's size hint loads the font
// database before the window reaches the screen; with a fixed geometry, as
// Rolvia's main window has, the window maps first and the fonts are loaded
// when it paints. A floor without it would map later than the real floor
// and flatter the comparison of map times.

#include <QApplication>
#include <QLabel>

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QLabel label("Rolvia");
  label.setWindowTitle("<<< MINIMO >>>");
  label.setGeometry(204, 61, 638, 337);
  label.show();
  return app.exec();
}
