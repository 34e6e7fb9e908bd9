// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Rolvia developers

#pragma once

#include <QDialog>

#include "calc/number_format.h"
#include "texts/table_point_text.h"

class QLabel;

namespace rolvia {

class CellMark;

// frm_TN80: the power-rating table of chain number 80, shown modally over
// the main window until "Regresar" hides it. Hiding keeps the window, with
// its place and size, for the next time.
class TableWindow : public QDialog {
  Q_OBJECT

 public:
  // The picture's numbers are written as `format` writes them: with a
  // decimal comma or a full stop.
  TableWindow(const NumberFormat& format, QWidget* parent);

  // Marks the point's cell, the one nearest the drive of the most recent
  // complete calculation when its pitch is 1 (chain No. 80) and its smaller
  // sprocket lies within the table, and shows its words beside the legend:
  // what one No. 80 strand carries at the drive's own teeth and speed, a
  // pointer to "Elegir cadena" for other pitches, nothing without a drive.
  void showPoint(const TablePoint& point);

 private:
  QLabel* image_ = nullptr;
  CellMark* mark_ = nullptr;
  QLabel* point_ = nullptr;
};

}  // namespace rolvia
