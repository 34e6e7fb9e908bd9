// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Rolvia developers

#pragma once

#include <QDialog>

namespace rolvia {

// frm_TN80: the power-rating table of chain number 80, shown modally over
// the main window until "Regresar" hides it. Hiding keeps the window, with
// its place and size, for the next time.
class TableWindow : public QDialog {
  Q_OBJECT

 public:
  explicit TableWindow(QWidget* parent);
};

}  // namespace rolvia
