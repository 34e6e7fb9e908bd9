// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/application_setup.h"

#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QTimer>
#include <QTranslator>

namespace rolvia {

bool SetUpApplication(QApplication& app) {
  // No application display name: Qt would append it to every window's caption.
  // Lets desktop shells match the windows with the installed desktop entry.
  QGuiApplication::setDesktopFileName("org.rolvia.Rolvia");

  // The icon's pictures are decoded once the event loop runs, after the first
  // window has been put on the screen: the desktop shows the icon a moment
  // later, and the window opens that much sooner.
  QTimer::singleShot(0, &app, [] {
    QIcon icon;
    for (int size : {16, 32, 48, 64}) {
      icon.addFile(QString(":/resources/icons/rolvia-%1.png").arg(size), QSize(size, size));
    }
    QApplication::setWindowIcon(icon);
  });

  auto* translator = new QTranslator(&app);
  if (!translator->load("qtbase_es", QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    delete translator;
    return false;
  }
  return QCoreApplication::installTranslator(translator);
}

}  // namespace rolvia
