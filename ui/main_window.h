// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>
#include <array>

#include "calc/drive_state.h"
#include "calc/number_format.h"
#include "calc/result_line.h"

class QComboBox;
class QLabel;
class QLineEdit;

namespace rolvia {

class TableWindow;

// frm_Rolvia, the program's main window: five input boxes, two lists, the
// "Cacular" button that runs the calculation into eleven result labels, and
// "Mostrar Tabla #80 " which shows the rating table. It owns the program's
// one DriveState, whose PI it sets when it is created.
class MainWindow : public QWidget {
  Q_OBJECT

 public:
  // `format` is the user's way of writing numbers, used both to read the
  // boxes and to show the results.
  explicit MainWindow(NumberFormat format, QWidget* parent = nullptr);

  const DriveState& state() const { return state_; }

 private:
  void calculate();
  void showTable();
  void apply(const ResultLine& line);

  NumberFormat format_;
  DriveState state_;
  QLineEdit* ne_ = nullptr;
  QLineEdit* ns_ = nullptr;
  QLineEdit* pm_ = nullptr;
  QLineEdit* z1_ = nullptr;
  QLineEdit* paso_ = nullptr;
  QComboBox* carga_ = nullptr;
  QComboBox* impulsor_ = nullptr;
  std::array<QLabel*, kResultLabels.size()> results_{};
  TableWindow* table_ = nullptr;  // created on first use, then kept hidden
};

}  // namespace rolvia
