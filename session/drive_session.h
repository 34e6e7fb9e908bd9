// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Rolvia developers

#pragma once

#include <array>
#include <bitset>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calc/calc_error.h"
#include "calc/chain_selection.h"
#include "calc/diagnosis.h"
#include "calc/drive_calculation.h"
#include "calc/drive_state.h"
#include "calc/number_format.h"
#include "calc/result_line.h"
#include "texts/selection_texts.h"
#include "texts/table_point_text.h"

namespace rolvia {

// The texts of the seven inputs, by Input, as the boxes and lists show them.
class InputTexts {
 public:
  InputTexts() = default;
  // In the order of Input: ne, ns, Pm, Z1, Paso, carga, impulsor.
  explicit InputTexts(std::array<std::string, 7> texts) : texts_(std::move(texts)) {}

  std::string& operator[](Input input) { return texts_[static_cast<std::size_t>(input)]; }
  const std::string& operator[](Input input) const {
    return texts_[static_cast<std::size_t>(input)];
  }
  // What the calculation reads; valid while this record lives unchanged.
  DriveInputs View() const;

  friend bool operator==(const InputTexts&, const InputTexts&) = default;

 private:
  std::array<std::string, 7> texts_;
};

// A set of result labels, by ResultLabel.
using LabelSet = std::bitset<kResultLabels.size()>;

// Why a calculation stopped, in the words the user reads.
struct CalculationError {
  CalcErrorKind kind;
  Diagnosis diagnosis;     // the failing step, the input to correct and why
  std::string message;     // what is wrong: "La casilla Pm está vacía."
  std::string hint;        // where to look: "Al calcular la potencia de diseño (PD). Revise Pm."
  std::string_view focus;  // the control that gets the focus: "txt_Pm"
};

// What one press of "Cacular" leaves for a front end to show.
struct Calculation {
  std::vector<ResultLine> lines;  // in step order
  std::optional<CalculationError> error;
  // The labels that show a line of an earlier calculation: those that have
  // shown a result and that this calculation did not write.
  LabelSet earlier;
};

// One main window's calculations, from its first "Cacular" to its last: the
// user's number format, the drive record with its pi, which labels show a
// result, and the most recent calculation's inputs and, when it delivered
// all eleven lines, its drive, which the chain selection and the No. 80
// table rate. Both front ends own one for the life of their main window and
// only show what it returns:
//
//   DriveSession session({",", "."});
//   InputTexts texts({"750", "325", "5", "20", ".5", "Choque Moderado", "Motor Electrico"});
//   Calculation c = session.Calculate(texts);
//     c.lines: "FS= 1,3", "PD = 6,50", "i =2,31", ... "L_= 57,00"; no error; nothing earlier
//   texts[Input::Pm] = "";
//   c = session.Calculate(texts);
//     c.lines: "FS= 1,3"; c.error: step Pd, focus "txt_Pm", "La casilla Pm está vacía.";
//     c.earlier: the ten labels after FS, which still show the first calculation's lines
//   session.Selection().notice: the request to run "Cacular" again
class DriveSession {
 public:
  explicit DriveSession(NumberFormat format);

  // Runs the calculation on the texts, handing each line to `deliver` (when
  // given) as soon as its step is done, and returns all it leaves to show.
  Calculation Calculate(const InputTexts& texts, const LineSink& deliver = {});

  // The chain selection and the No. 80 table's point, for the most recent
  // calculation that delivered all eleven lines.
  SelectionPage Selection() const;
  TablePoint TablePointOfDrive() const;

  const NumberFormat& format() const { return format_; }
  const DriveState& state() const { return state_; }
  // Whether "Cacular" has run at all, and with which texts the last time.
  bool calculated() const { return last_inputs_.has_value(); }
  const std::optional<InputTexts>& last_inputs() const { return last_inputs_; }
  // The most recent calculation's drive, when it delivered all eleven lines.
  const std::optional<CompletedDrive>& completed() const { return completed_; }

 private:
  NumberFormat format_;
  DriveState state_;
  LabelSet shown_;  // the labels that show a result rather than their placeholder
  std::optional<InputTexts> last_inputs_;
  std::optional<CompletedDrive> completed_;
};

}  // namespace rolvia
