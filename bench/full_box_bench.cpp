// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Rolvia developers

// Rolvia's main window with one input box filled to its bound by a paste,
// on a real window system (xcb under script/bench: the costs come from
// painting and the blinking cursor). Prints one "name figure" line each:
//   keystroke_ms    a typed character in the full box, handled and repainted
//                   and on the server (median of many)
//   backspace_ms    the same for a Backspace
//   idle_fresh_pct  processor time over wall time, fresh window, first box focused
//   idle_full_pct   the same with the full box focused, its cursor blinking
//   rss_fresh_kb    resident memory of the fresh window
//   rss_full_kb     resident memory with the full box, after the keystrokes
//   bound           the box's bound, the characters it was filled with
//
// Usage: full_box_bench [BOX] [KEYSTROKES] [BOUND]   (default txt_Pm, 201)
// BOUND, when given, replaces the box's own bound, to weigh another one.

#include <xcb/xcb.h>
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "bench/process_usage.h"
#include "ui/application_setup.h"
#include "ui/main_window.h"
#include "ui/user_number_format.h"

namespace {

using rolvia::bench::CpuSeconds;
using rolvia::bench::StatusKb;

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

// Runs the event loop for `ms` milliseconds.
void Run(int ms) {
  QEventLoop loop;
  QTimer::singleShot(ms, &loop, &QEventLoop::quit);
  loop.exec();
}

// A round trip to the X server, so that everything sent has been drawn there.
void Sync() {
  auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
  if (!x11) return;
  xcb_connection_t* x = x11->connection();
  std::free(xcb_get_input_focus_reply(x, xcb_get_input_focus(x), nullptr));
}

// Percent of one processor used while the event loop idles for `ms`.
double IdlePercent(int ms) {
  QElapsedTimer wall;
  const double cpu = CpuSeconds();
  wall.start();
  Run(ms);
  return (CpuSeconds() - cpu) / (static_cast<double>(wall.nsecsElapsed()) / 1e9) * 100;
}

// Counts the paintings of one widget, to know a keystroke's repaint happened.
struct PaintCount : QObject {
  int paints = 0;
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++paints;
    return false;
  }
};

// One key typed into the focused widget, until its repaint is on the server.
double Keystroke(QLineEdit* box, PaintCount& count, int key, const QString& text) {
  QElapsedTimer timer;
  const int before = count.paints;
  timer.start();
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
  QApplication::sendEvent(box, &press);
  QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
  QApplication::sendEvent(box, &release);
  QCoreApplication::processEvents();  // the repaint the keystroke asked for
  Sync();
  const double ms = static_cast<double>(timer.nsecsElapsed()) / 1e6;
  return count.paints > before ? ms : -1;
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  const char* box_name = argc > 1 ? argv[1] : "txt_Pm";
  const int keystrokes = argc > 2 ? std::atoi(argv[2]) : 201;
  const int bound = argc > 3 ? std::atoi(argv[3]) : 0;

  rolvia::MainWindow window(rolvia::NumberFormatOf(QLocale::system()));
  rolvia::SetUpApplication(window);
  window.show();
  window.activateWindow();
  for (int k = 0; k < 200 && !window.isActiveWindow(); ++k) Run(10);
  if (!window.isActiveWindow()) {
    std::fprintf(stderr, "the main window did not become active\n");
    return 1;
  }
  Run(500);  // the icon and whatever else waits for the event loop
  const double idle_fresh = IdlePercent(3000);
  const long rss_fresh = StatusKb("VmRSS:");

  auto* box = window.findChild<QLineEdit*>(box_name);
  if (!box) return 1;
  if (bound > 0) box->setMaxLength(bound);
  box->setFocus();
  QApplication::clipboard()->setText(QString(box->maxLength(), QLatin1Char('7')));
  box->selectAll();
  box->paste();
  if (box->text().size() != box->maxLength()) {
    std::fprintf(stderr, "the paste left %lld characters\n",
                 static_cast<long long>(box->text().size()));
    return 1;
  }
  PaintCount count;
  box->installEventFilter(&count);
  Run(200);

  // A Backspace then a typed character, so the box is full again before each Backspace.
  std::vector<double> typed, erased;
  for (int k = 0; k < keystrokes; ++k) {
    erased.push_back(Keystroke(box, count, Qt::Key_Backspace, QString()));
    typed.push_back(Keystroke(box, count, Qt::Key_7, QStringLiteral("7")));
  }
  if (box->text().size() != box->maxLength() ||
      std::any_of(typed.begin(), typed.end(), [](double ms) { return ms < 0; })) {
    std::fprintf(stderr, "a keystroke was not repainted\n");
    return 1;
  }
  const double idle_full = IdlePercent(3000);
  const long rss_full = StatusKb("VmRSS:");

  std::printf("keystroke_ms %.3f\n", Median(typed));
  std::printf("backspace_ms %.3f\n", Median(erased));
  std::printf("idle_fresh_pct %.3f\n", idle_fresh);
  std::printf("idle_full_pct %.3f\n", idle_full);
  std::printf("rss_fresh_kb %ld\n", rss_fresh);
  std::printf("rss_full_kb %ld\n", rss_full);
  std::printf("bound %d\n", box->maxLength());
  return 0;
}
