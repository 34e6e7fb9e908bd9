// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Rolvia developers

#include "ui/application_setup.h"

#include <QApplication>
#include <QEvent>
#include <QIcon>
#include <QLibraryInfo>
#include <QTimer>
#include <QTranslator>
#include <QWidget>
#include <functional>
#include <utility>

namespace rolvia {
namespace {

void SetWindowIcon() {
  QIcon icon;
  for (int size : {16, 32, 48, 64}) {
    icon.addFile(QString(":/resources/icons/rolvia-%1.png").arg(size), QSize(size, size));
  }
  QApplication::setWindowIcon(icon);
}

// Runs `work` once the window's first frame has been drawn and handed to the
// display: the window paints itself, then the event loop gets back here.
class AfterFirstFrame : public QObject {
 public:
  AfterFirstFrame(QWidget& window, std::function<void()> work)
      : QObject(&window), work_(std::move(work)) {
    window.installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      watched->removeEventFilter(this);
      QTimer::singleShot(0, this, [this] {
        work_();
        deleteLater();
      });
    }
    return false;
  }

 private:
  std::function<void()> work_;
};

}  // namespace

void SetUpApplication(QWidget& first_window) {
  // No application display name: Qt would append it to every window's caption.
  // The name is the window class on X11, which the desktop entry's
  // StartupWMClass names; it would otherwise follow the name the program
  // was started by.
  QCoreApplication::setApplicationName("rolvia");
  QGuiApplication::setDesktopFileName("org.rolvia.Rolvia");
  new AfterFirstFrame(first_window, [] {
    InstallSpanishTexts(*QCoreApplication::instance());
    SetWindowIcon();
  });
}

bool InstallSpanishTexts(QCoreApplication& app) {
  auto* translator = new QTranslator(&app);
  if (!translator->load("qtbase_es", QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    delete translator;
    return false;
  }
  return QCoreApplication::installTranslator(translator);
}

}  // namespace rolvia
