// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Rolvia developers

#pragma once

#include <QWidget>
#include <array>
#include <string>

#include "calc/diagnosis.h"
#include "calc/drive_state.h"
#include "calc/number_format.h"
#include "calc/result_line.h"
#include "session/drive_session.h"

class QLabel;
class QLineEdit;
class QMessageBox;

namespace rolvia {

class SelectionWindow;
class TableWindow;
struct FormControl;

// frm_Rolvia, the program's main window: five input boxes, two lists, the
// "Cacular" button that runs the calculation into eleven result labels,
// "Mostrar Tabla #80 " which shows the rating table, and "Elegir cadena"
// which rates the chain for the last complete calculation. It is built
// from the form's control table, and its calculations are those of the
// drive session it owns.
class MainWindow : public QWidget {
  Q_OBJECT

 public:
  // `format` is the user's way of writing numbers, used both to read the
  // boxes and to show the results.
  explicit MainWindow(NumberFormat format, QWidget* parent = nullptr);

  const DriveState& state() const { return session_.state(); }

 protected:
  bool event(QEvent* event) override;

 private:
  // Makes the control of one table row inside `container` and keeps what
  // the window needs of it.
  QWidget* create(const FormControl& control, QWidget* container);
  void calculate();
  void showTable();
  void chooseChain();
  void apply(const ResultLine& line);
  // The texts the boxes and lists show now.
  InputTexts texts() const;
  // Draws the result lines as the session marks them for what the boxes
  // show now: a line of an earlier calculation in a grey that still reads,
  // and in italics, with a note in its help; the others as usual. Just
  // after a calculation, every label's help is written anew.
  void markLines(bool calculated);
  // Gives Pm and Paso the help that names the units the chain selection
  // reads them in.
  void showUnitHelp();
  void report(const std::string& text, const std::string& hint);
  // Puts the focus on the box or list that holds the input, its text selected.
  void focusInput(Input input);

  DriveSession session_;
  double scale_ = 1;  // below 1 on a screen too small for the window
  bool frame_fitted_ = false;
  // Each box, and each list's line edit, by the input it feeds.
  std::array<QLineEdit*, 7> inputs_{};
  std::array<QLabel*, kResultLabels.size()> results_{};
  LineMarks marks_;                       // how the result labels are drawn
  TableWindow* table_ = nullptr;          // created on first use, then kept hidden
  SelectionWindow* selection_ = nullptr;  // likewise
  QMessageBox* message_ = nullptr;        // the error message, likewise
};

}  // namespace rolvia
