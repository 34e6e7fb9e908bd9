// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Rolvia developers

// Times the real windows on the current platform (offscreen under
// script/bench) and prints one "name milliseconds" line per measure:
//   click      a click on cmd_Calcular until all eleven labels show their text
//   table      the first opening of frm_TN80: created, picture decoded and
//              scaled, shown and painted (one per process, so the script runs
//              this program many times)
//   table_again  a later opening of the same window
//
// Usage: window_bench CLICKS TABLE_REOPENINGS

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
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

// Opens the table through its button and returns the milliseconds until
// Image1 has been painted, then presses "Regresar".
double OpenTable(QPushButton* tabla) {
  QElapsedTimer timer;
  double elapsed = -1;
  // The table window is created by the click itself, so it is found once it is modal.
  struct PaintWatch : QObject {
    QElapsedTimer* timer;
    double* elapsed;
    bool eventFilter(QObject* object, QEvent* event) override {
      if (event->type() == QEvent::Paint && object->objectName() == "Image1" && *elapsed < 0) {
        // The painting itself ends when this event has been handled.
        QTimer::singleShot(0, object, [this, object] {
          *elapsed = static_cast<double>(timer->nsecsElapsed()) / 1e6;
          object->parent()->findChild<QPushButton*>("cmd_Regresar")->click();
        });
      }
      return false;
    }
  } watch;
  watch.timer = &timer;
  watch.elapsed = &elapsed;
  qApp->installEventFilter(&watch);
  timer.start();
  tabla->click();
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
  const double first = OpenTable(tabla);
  std::vector<double> again;
  for (int k = 0; k < reopenings; ++k) again.push_back(OpenTable(tabla));

  std::printf("click %.4f\n", Median(click_times));
  std::printf("table %.3f\n", first);
  if (!again.empty()) std::printf("table_again %.3f\n", Median(again));
  return first < 0 ? 1 : 0;
}
