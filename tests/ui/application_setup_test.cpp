// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Rolvia developers

// The program's set-up as main() does it: the desktop entry is named before
// the window shows; Qt's Spanish texts and the icon come once the window has
// drawn its first frame, and are in place before anything that shows them
// can be reached.

#include <QApplication>
#include <QIcon>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include "tests/ui/modal.h"
#include "ui/application_setup.h"
#include "ui/main_window.h"

namespace {

// A window that notes every event that reaches it.
class EventNotingWindow : public QWidget {
 public:
  QList<QEvent::Type> received;

 protected:
  bool event(QEvent* event) override {
    received << event->type();
    return QWidget::event(event);
  }
};

// Notes every event the application offers to `window`, before any filter
// of the window's own can take it.
class OfferedEvents : public QObject {
 public:
  explicit OfferedEvents(QObject* window) : window_(window) { qApp->installEventFilter(this); }

  QList<QEvent::Type> offered;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == window_) offered << event->type();
    return false;
  }

 private:
  QObject* window_;
};

}  // namespace

class ApplicationSetupTest : public QObject {
  Q_OBJECT

 private slots:
  void completesOnceTheFirstFrameIsDrawn() {
    rolvia::MainWindow window(rolvia::NumberFormat{".", ","});
    rolvia::SetUpApplication(window);
    QCOMPARE(QGuiApplication::desktopFileName(), "org.rolvia.Rolvia");
    // A display name of the program's own would be appended to the caption on screen.
    QCOMPARE(QGuiApplication::applicationDisplayName(), QCoreApplication::applicationName());
    // Nothing more happens before the window has been drawn.
    QCoreApplication::processEvents();
    QVERIFY(QApplication::windowIcon().isNull());

    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_COMPARE(QApplication::windowIcon().availableSizes(),
                 QList<QSize>({{16, 16}, {32, 32}, {48, 48}, {64, 64}}));

    // The first message box already speaks Spanish.
    window.findChild<QLineEdit*>("txt_Pm")->clear();
    QStringList buttons;
    rolvia::testing::WhenModal([&](QWidget* modal) {
      for (auto* button : qobject_cast<QMessageBox*>(modal)->buttons()) buttons << button->text();
      modal->close();
    });
    QTest::mouseClick(window.findChild<QPushButton*>("cmd_Calcular"), Qt::LeftButton);
    QCOMPARE(buttons, QStringList{"Aceptar"});
  }

  // The set-up only watches for the first frame: the window itself still
  // gets every event, its first paint included.
  void leavesTheWindowItsEvents() {
    EventNotingWindow window;
    window.resize(200, 100);
    const OfferedEvents offered(&window);
    rolvia::SetUpApplication(window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_VERIFY(window.received.contains(QEvent::Paint));
    QTest::keyClick(&window, Qt::Key_A);
    QVERIFY(offered.offered.contains(QEvent::KeyPress));
    QCOMPARE(window.received, offered.offered);
  }
};

QTEST_MAIN(ApplicationSetupTest)
#include "application_setup_test.moc"
