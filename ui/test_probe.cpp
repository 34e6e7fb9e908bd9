// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Rolvia developers

#include "ui/test_probe.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QIcon>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <cstdio>

namespace rolvia {
namespace {

// Filters the whole application's events until a top-level window paints, then polls on a 10 ms
// timer until the set-up shows or its wait runs out, prints the report and closes that window. The
// probe is a child of the application object, which must therefore exist first and which deletes
// it.
constexpr int kSetUpWaitMs = 5000;
constexpr int kFirstFrameWaitMs = 10000;

// Without a translation installed, translate() gives back its source text, so "OK" here means the
// texts are not in place yet.
QString OkButtonText() { return QCoreApplication::translate("QPlatformTheme", "OK"); }

class TestProbe : public QObject {
 public:
  TestProbe() : QObject(QCoreApplication::instance()) {
    QCoreApplication::instance()->installEventFilter(this);
    QTimer::singleShot(kFirstFrameWaitMs, this, [this] {
      if (window_) return;
      Print("caption: (none)\n");
      QCoreApplication::exit(3);
    });
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* widget = qobject_cast<QWidget*>(watched);
    if (event->type() == QEvent::Paint && widget && widget->isWindow() && !window_) {
      window_ = widget;
      QCoreApplication::instance()->removeEventFilter(this);
      since_frame_.start();
      // Look again after each turn of the event loop, the first one after
      // this frame has been handed to the display.
      auto* poll = new QTimer(this);
      // A window destroyed meanwhile never counts as set up: the poll runs on to 5000 ms, then
      // stops without a report.
      connect(poll, &QTimer::timeout, this, [this, poll] {
        if (!SetUpDone() && since_frame_.elapsed() < kSetUpWaitMs) return;
        poll->stop();
        ReportAndClose();
      });
      poll->start(10);
    }
    // False lets the paint event go on to the window, which still draws its frame.
    return false;
  }

 private:
  bool SetUpDone() const {
    return window_ && OkButtonText() != "OK" && !window_->windowIcon().isNull();
  }

  void ReportAndClose() {
    if (!window_) return;
    QStringList sizes;
    for (const QSize& size : window_->windowIcon().availableSizes()) {
      sizes += QString("%1x%2").arg(size.width()).arg(size.height());
    }
    // One arg() call fills all six places in a single pass, so a "%2" inside a caption stays as it
    // is.
    Print(QString("caption: %1\n"
                  "platform: %2\n"
                  "application: %3\n"
                  "desktop-file: %4\n"
                  "texts: %5\n"
                  "icon: %6\n")
              .arg(window_->windowTitle(), QGuiApplication::platformName(),
                   QCoreApplication::applicationName(), QGuiApplication::desktopFileName(),
                   OkButtonText(), sizes.join(' ')));
    window_->close();
  }

  static void Print(const QString& text) {
    std::fputs(text.toUtf8().constData(), stdout);
    std::fflush(stdout);
  }

  // Turns null by itself when the window is destroyed.
  QPointer<QWidget> window_;
  QElapsedTimer since_frame_;
};

}  // namespace

void StartTestProbe() { new TestProbe(); }

}  // namespace rolvia
