// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Rolvia developers

#pragma once

#include <QWidget>
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "calc/chain_selection.h"
#include "calc/diagnosis.h"
#include "calc/drive_calculation.h"
#include "calc/drive_state.h"
#include "calc/earlier_lines.h"
#include "calc/number_format.h"
#include "calc/result_line.h"

class QLabel;
class QLineEdit;
class QMessageBox;

namespace rolvia {

class SelectionWindow;
class TableWindow;
struct Control;  // a row of the window's control table, in main_window.cpp

// frm_Rolvia, the program's main window: five input boxes, two lists, the
// "Cacular" button that runs the calculation into eleven result labels,
// "Mostrar Tabla #80 " which shows the rating table, and "Elegir cadena"
// which rates the chain for the last complete calculation. It owns the
// program's one DriveState, whose PI it sets when it is created.
class MainWindow : public QWidget {
  Q_OBJECT

 public:
  // `format` is the user's way of writing numbers, used both to read the
  // boxes and to show the results.
  explicit MainWindow(NumberFormat format, QWidget* parent = nullptr);

  const DriveState& state() const { return state_; }

 protected:
  bool event(QEvent* event) override;

 private:
  // Makes the control of one table row inside `container` and keeps what
  // the window needs of it.
  QWidget* create(const Control& control, QWidget* container);
  void calculate();
  void showTable();
  void chooseChain();
  void apply(const ResultLine& line);
  // Draws the result lines that the last calculation, which delivered this
  // many lines, did not write in the disabled colour, with a note in their
  // help; a line it wrote goes back to normal.
  void markEarlierLines(std::size_t delivered);
  void report(const std::string& text, const std::string& hint);
  // Puts the focus on the box or list that holds the input, its text selected.
  void focusInput(Input input);

  NumberFormat format_;
  double scale_ = 1;  // below 1 on a screen too small for the window
  bool frame_fitted_ = false;
  DriveState state_;
  // Each box, and each list's text, with the input of the calculation it feeds.
  std::vector<std::pair<std::string_view DriveInputs::*, QLineEdit*>> inputs_;
  std::array<QLabel*, kResultLabels.size()> results_{};
  // The labels that show a result rather than their placeholder, and those
  // drawn as an earlier calculation's.
  LabelSet shown_;
  LabelSet earlier_;
  TableWindow* table_ = nullptr;          // created on first use, then kept hidden
  SelectionWindow* selection_ = nullptr;  // likewise
  // What the chain is chosen for: the record of the most recent calculation
  // when it delivered all eleven lines, and whether one has run at all.
  std::optional<CompletedDrive> completed_;
  bool calculated_ = false;
  QMessageBox* message_ = nullptr;  // the error message, likewise
};

}  // namespace rolvia
