// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Rolvia developers

// The drift of resident memory over many error messages: Rolvia's main
// window, set up as the program sets itself up, with txt_Pm emptied and
// "Cacular" clicked again and again, each message box closed as soon as it
// has been painted. Prints one "name figure" line each:
//   messages         how many messages were shown after the warm-up
//   rss_before_kb    resident memory after a warm-up of 50 messages
//   rss_after_kb     resident memory after the messages
//   per_message_b    growth per message, in bytes
//
// Usage: message_bench [MESSAGES]   (default 2000)

#include <QApplication>
#include <QEvent>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <cstdio>
#include <cstdlib>

#include "bench/process_usage.h"
#include "ui/application_setup.h"
#include "ui/main_window.h"
#include "ui/user_number_format.h"

namespace {

// Closes every message box once it has been painted, as a person would after
// reading it, and counts them. A box closed before its first paint would not
// show the cost of drawing it.
class MessageCloser : public QObject {
 public:
  int shown = 0;

 protected:
  bool eventFilter(QObject* object, QEvent* event) override {
    if (event->type() == QEvent::Show) {
      if (auto* box = qobject_cast<QMessageBox*>(object)) {
        ++shown;
        pending_ = box;
      }
    } else if (event->type() == QEvent::Paint && pending_ && object->isWidgetType() &&
               static_cast<QWidget*>(object)->window() == pending_) {
      // Runs once this painting of the whole box has ended.
      QTimer::singleShot(0, pending_, &QDialog::reject);
      pending_ = nullptr;
    }
    return false;
  }

 private:
  QMessageBox* pending_ = nullptr;
};

}  // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  const int messages = argc > 1 ? std::atoi(argv[1]) : 2000;

  rolvia::MainWindow window(rolvia::NumberFormatOf(QLocale::system()));
  rolvia::SetUpApplication(window);
  window.show();
  QCoreApplication::processEvents();
  window.findChild<QLineEdit*>("txt_Pm")->clear();
  auto* calcular = window.findChild<QPushButton*>("cmd_Calcular");
  MessageCloser closer;
  app.installEventFilter(&closer);

  constexpr int kWarmUp = 50;
  for (int k = 0; k < kWarmUp; ++k) calcular->click();  // each returns once its box has closed
  const long before = rolvia::bench::StatusKb("VmRSS:");
  for (int k = 0; k < messages; ++k) calcular->click();
  const long after = rolvia::bench::StatusKb("VmRSS:");
  if (closer.shown != kWarmUp + messages) {
    std::fprintf(stderr, "%d messages shown, not %d\n", closer.shown, kWarmUp + messages);
    return 1;
  }
  std::printf("messages %d\n", messages);
  std::printf("rss_before_kb %ld\n", before);
  std::printf("rss_after_kb %ld\n", after);
  std::printf("per_message_b %.0f\n", static_cast<double>(after - before) * 1024 / messages);
  return 0;
}
