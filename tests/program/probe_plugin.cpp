// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Rolvia developers

// What the program's own tests see of it from inside, without a line of it
// in the program: a Qt "generic" plugin, which Qt loads into any Qt program
// that is started with
//
//   QT_PLUGIN_PATH=<this build>/tests/program/plugins QT_QPA_GENERIC_PLUGINS=rolviaprobe
//
// so the tests run the program exactly as it is built and installed. Once
// a window has drawn its first frame, and the program's set-up that follows
// it is done (or five seconds have passed), the probe prints
//
//   caption: <<< ROLVIA >>>
//   platform: offscreen
//   application: rolvia
//   desktop-file: org.rolvia.Rolvia
//   texts: Aceptar
//   icon: 16x16 32x32 48x48 64x64
//
// the window's caption, Qt's platform, the application's name (the window
// class on X11), its desktop entry, the text of an "OK" button, which is
// "Aceptar" once Qt's Spanish texts are installed, and the icon's sizes.
// It then closes that window, as a user would, and the program ends as it
// would then; started as "rolviaprobe:leave-open" it leaves the window for
// the test to close from outside. With no frame drawn within ten seconds,
// it prints "caption: (none)" and ends the program with status 3.

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QGenericPlugin>
#include <QIcon>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <cstdio>

namespace {

constexpr int kSetUpWaitMs = 5000;
constexpr int kFirstFrameWaitMs = 10000;

QString OkButtonText() { return QCoreApplication::translate("QPlatformTheme", "OK"); }

class TestProbe : public QObject {
 public:
  explicit TestProbe(bool close) : close_(close) {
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
      connect(poll, &QTimer::timeout, this, [this, poll] {
        if (!SetUpDone() && since_frame_.elapsed() < kSetUpWaitMs) return;
        poll->stop();
        Report();
      });
      poll->start(10);
    }
    return false;
  }

 private:
  bool SetUpDone() const {
    return window_ && OkButtonText() != "OK" && !window_->windowIcon().isNull();
  }

  void Report() {
    if (!window_) return;
    QStringList sizes;
    for (const QSize& size : window_->windowIcon().availableSizes()) {
      sizes += QString("%1x%2").arg(size.width()).arg(size.height());
    }
    Print(QString("caption: %1\n"
                  "platform: %2\n"
                  "application: %3\n"
                  "desktop-file: %4\n"
                  "texts: %5\n"
                  "icon: %6\n")
              .arg(window_->windowTitle(), QGuiApplication::platformName(),
                   QCoreApplication::applicationName(), QGuiApplication::desktopFileName(),
                   OkButtonText(), sizes.join(' ')));
    if (close_) window_->close();
  }

  static void Print(const QString& text) {
    std::fputs(text.toUtf8().constData(), stdout);
    std::fflush(stdout);
  }

  bool close_;
  QPointer<QWidget> window_;
  QElapsedTimer since_frame_;
};

}  // namespace

class ProbePlugin : public QGenericPlugin {
  Q_OBJECT
  Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "probe_plugin.json")

 public:
  // Qt owns what this returns and deletes it with the application.
  QObject* create(const QString& key, const QString& option) override {
    if (key != "rolviaprobe") return nullptr;
    return new TestProbe(option != "leave-open");
  }
};

#include "probe_plugin.moc"
