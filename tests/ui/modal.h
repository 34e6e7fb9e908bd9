// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Rolvia developers

#pragma once

#include <QApplication>
#include <QEvent>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>
#include <functional>

namespace rolvia::testing {

// Runs `act` on the modal window once one is showing: call it just before the
// click that opens the window, since that click only returns when the modal
// window has closed again. Gives up after about two seconds, so a window that
// never appears fails the test instead of hanging it.
inline void WhenModal(std::function<void(QWidget*)> act, int attempts = 200) {
  QTimer::singleShot(10, [act = std::move(act), attempts]() mutable {
    if (QWidget* modal = QApplication::activeModalWidget()) {
      act(modal);
    } else if (attempts > 0) {
      WhenModal(std::move(act), attempts - 1);
    }
  });
}

// While it lives, closes every message box as soon as it shows, and counts
// them; for clicks that may or may not raise one.
class MessageCloser : public QObject {
 public:
  MessageCloser() { qApp->installEventFilter(this); }

  int shown = 0;

 protected:
  bool eventFilter(QObject* object, QEvent* event) override {
    if (event->type() == QEvent::Show) {
      if (auto* box = qobject_cast<QMessageBox*>(object)) {
        ++shown;
        QTimer::singleShot(0, box, &QDialog::reject);
      }
    }
    return false;
  }
};

}  // namespace rolvia::testing
