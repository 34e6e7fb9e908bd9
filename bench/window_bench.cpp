// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Rolvia developers

// Times the real windows on the current platform (offscreen under
// script/bench) and prints one "name milliseconds" line per measure:
//   click      a click on cmd_Calcular until all eleven labels show their text
//   table      the first opening of frm_TN80: created, picture decoded and
//              scaled, shown and painted (one per process, so the script runs
//              this program many times)
//   table_again  a later opening of the same window
//   selection    the first opening of frm_Cadena for the defaults' drive:
//                created, its page laid out, shown and painted
//   selection_again  a later opening of the same window for the same drive
//   selection_new    a later opening after a click on cmd_Calcular has
//                    computed another drive, so the page is laid out again
//
// Usage: window_bench CLICKS REOPENINGS

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "ui/main_window.h"

namespace {

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

// Opens a window through its button and returns the milliseconds until its
// main content has been painted (the table's Image1, or the view of the
// selection's text), then presses "Regresar".
double OpenWindow(QPushButton* button) {
  QElapsedTimer timer;
  double elapsed = -1;
  // The table window is created by the click itself, so it is found once it is modal.
  struct PaintWatch : QObject {
    QElapsedTimer* timer;
    double* elapsed;
    bool eventFilter(QObject* object, QEvent* event) override {
      if (event->type() != QEvent::Paint || *elapsed >= 0) return false;
      QObject* window = nullptr;
      if (object->objectName() == "Image1") window = object->parent();
      if (object->parent() && object->parent()->objectName() == "txt_Seleccion") {
        window = object->parent()->parent();
      }
      if (window) {
        // The painting itself ends when this event has been handled.
        QTimer::singleShot(0, object, [this, window] {
          *elapsed = static_cast<double>(timer->nsecsElapsed()) / 1e6;
          window->findChild<QPushButton*>("cmd_Regresar")->click();
        });
      }
      return false;
    }
  } watch;
  watch.timer = &timer;
  watch.elapsed = &elapsed;
  qApp->installEventFilter(&watch);
  timer.start();
  button->click();
  qApp->removeEventFilter(&watch);
  return elapsed;
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  const int clicks = argc > 1 ? std::atoi(argv[1]) : 200;
  const int reopenings = argc > 2 ? std::atoi(argv[2]) : 20;

  rolvia::MainWindow window(rolvia::NumberFormat{".", ","});
  window.show();
  QCoreApplication::processEvents();

  window.findChild<QComboBox*>("cbo_Carga")->setEditText("Choque Moderado");
  window.findChild<QComboBox*>("cbo_Impulsor")->setEditText("Motor Electrico");
  auto* calcular = window.findChild<QPushButton*>("cmd_Calcular");
  std::vector<double> click_times;
  for (int k = 0; k < clicks; ++k) {
    QElapsedTimer timer;
    timer.start();
    calcular->click();  // the labels are set before click() returns
    click_times.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
    QCoreApplication::processEvents();  // let the labels repaint between clicks
  }
  if (window.findChild<QLabel*>("lbl_L_")->text() != "L_= 57.00") return 1;

  auto* tabla = window.findChild<QPushButton*>("cmd_Tabla");
  const double first = OpenWindow(tabla);
  std::vector<double> again;
  for (int k = 0; k < reopenings; ++k) again.push_back(OpenWindow(tabla));

  auto* cadena = window.findChild<QPushButton*>("cmd_Cadena");
  const double first_selection = OpenWindow(cadena);
  std::vector<double> selection_again;
  for (int k = 0; k < reopenings; ++k) selection_again.push_back(OpenWindow(cadena));
  std::vector<double> selection_new;
  auto* pm = window.findChild<QLineEdit*>("txt_Pm");
  for (int k = 0; k < reopenings; ++k) {
    pm->setText(QString::number(5 + k % 2));
    calcular->click();
    selection_new.push_back(OpenWindow(cadena));
  }

  std::printf("click %.4f\n", Median(click_times));
  std::printf("table %.3f\n", first);
  if (!again.empty()) std::printf("table_again %.3f\n", Median(again));
  std::printf("selection %.3f\n", first_selection);
  if (!selection_again.empty()) std::printf("selection_again %.3f\n", Median(selection_again));
  if (!selection_new.empty()) std::printf("selection_new %.3f\n", Median(selection_new));
  return first < 0 || first_selection < 0 ? 1 : 0;
}
