// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QApplication>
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

}  // namespace rolvia::testing
