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
#include "texts/changed_inputs_text.h"
#include "texts/design_sheet.h"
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

// How the result labels are to be drawn for the texts that show now. A
// label in either set is drawn as an earlier calculation's; its help says
// why.
struct LineMarks {
  // Not reached by the last calculation, though an earlier one wrote them.
  LabelSet earlier;
  // Written by the last calculation, whose inputs have changed since.
  LabelSet changed;

  LabelSet any() const { return earlier | changed; }
  friend bool operator==(const LineMarks&, const LineMarks&) = default;
};

// What one press of "Cacular" leaves for a front end to show.
struct Calculation {
  std::vector<ResultLine> lines;  // in step order
  std::optional<CalculationError> error;
  // The labels that show a line of an earlier calculation: those that have
  // shown a result and that this calculation did not write.
  LabelSet earlier;
  // The lists whose typed text was read as one of their entries written
  // otherwise ("ligera" as "Ligera"), with the entry each is to show now.
  struct Entry {
    Input list;
    std::string text;
  };
  std::vector<Entry> entries;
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
//   session.Selection(texts).notice: the request to run "Cacular" again
//
// Between calculations, a front end asks it how to mark the lines for what
// the boxes show now: typing Pm 30 after a calculation with Pm 10 marks
// every line that calculation wrote, and typing 10 back clears them.
class DriveSession {
 public:
  explicit DriveSession(NumberFormat format);

  // Runs the calculation on the texts, handing each line to `deliver` (when
  // given) as soon as its step is done, and returns all it leaves to show.
  Calculation Calculate(const InputTexts& texts, const LineSink& deliver = {});

  // The inputs whose texts `now` differ from those of the last calculation,
  // in the order of the form; nothing before the first calculation. Texts
  // are compared as typed ("5" and "5,0" differ), but a list's by the entry
  // each reads as.
  std::vector<InputChange> ChangedInputs(const InputTexts& now) const;
  // How to mark the lines while the boxes and lists show `now`.
  LineMarks Marks(const InputTexts& now) const;
  // A result label's help: what it means, then, for a line of the real
  // chain, the whole chain for 40 pitches, then why it is marked.
  std::string ResultHelp(ResultLabel label, const LineMarks& marks) const;

  // The chain selection window's own inputs: the centre distance and its
  // unit, and the units of Paso and Pm. They last as long as the session,
  // so that the window shows them again when it opens. A complete
  // calculation whose pitch is a size's in inches or in millimetres sets
  // "Paso en" to that unit; any other keeps the user's choice. A distance
  // typed in the pitch's unit then goes with it, inches to four decimals and
  // millimetres to two: 500 mm becomes "19,685" in with Paso .75.
  const SelectionInputs& selection_inputs() const { return selection_inputs_; }
  void SetSelectionInputs(SelectionInputs inputs) { selection_inputs_ = std::move(inputs); }

  // The chain selection and the No. 80 table's point, for the most recent
  // calculation that delivered all eleven lines, the selection at the
  // window's own inputs; their first line says so when `now` differs from
  // that calculation's inputs.
  SelectionPage Selection(const InputTexts& now) const;
  TablePoint TablePointOfDrive(const InputTexts& now) const;

  // The design sheet of the most recent calculation that delivered all
  // eleven lines: its inputs as typed for it, its lines, and the chain
  // selection as Selection(now) gives it, dated `date`, for the program's
  // `version`; none before such a calculation, or after one that stopped.
  std::optional<DesignSheet> Sheet(const InputTexts& now, const SheetDate& date,
                                   std::string_view version) const;

  // A control's help, the main window's tooltip: HelpFor, with Pm and Paso
  // in the units the chain selection's lists have chosen.
  std::string InputHelp(std::string_view name) const;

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
  LabelSet shown_;    // the labels that show a result rather than their placeholder
  LabelSet written_;  // those the last calculation wrote
  LabelSet earlier_;  // those it did not, which still show an earlier one's
  std::optional<InputTexts> last_inputs_;
  std::optional<CompletedDrive> completed_;
  std::vector<ResultLine> completed_lines_;  // the eleven lines of `completed_`
  // The real chain for 40 pitches, for the help of L, C, Cin and L_: worked
  // out once a calculation, not on every keystroke that asks for the marks.
  std::string chain_note_;
  SelectionInputs selection_inputs_;
};

}  // namespace rolvia
