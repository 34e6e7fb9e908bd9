// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Rolvia developers

#pragma once

#include <array>
#include <string_view>

#include "calc/calc_error.h"
#include "calc/drive_calculation.h"
#include "calc/drive_state.h"
#include "calc/number_format.h"
#include "calc/result_line.h"

namespace rolvia {

// The seven inputs of a calculation, in the order of DriveInputs' fields.
enum class Input { ne, ns, Pm, Z1, Paso, carga, impulsor };

// The field of DriveInputs that holds each input's text, by Input.
inline constexpr std::array<std::string_view DriveInputs::*, 7> kInputFields = {
    &DriveInputs::ne,   &DriveInputs::ns,    &DriveInputs::Pm,      &DriveInputs::Z1,
    &DriveInputs::Paso, &DriveInputs::carga, &DriveInputs::impulsor};

// What is wrong with the input at fault.
enum class Fault {
  NotInList,         // a list shows a text that is none of its entries
  Empty,             // the box holds nothing but blanks
  NotANumber,        // the box's text is not a number
  TooLarge,          // the box's number is beyond the range of a double
  Zero,              // the box reads as 0 where the calculation divides by it
  NotPositive,       // the pitch is 0 or less
  LeadingZero,       // Z1, read up to its first mark, begins with 0 teeth
  RoundsToZero,      // Z1 x i rounds to 0 teeth for the driven sprocket
  NoCentreDistance,  // no centre distance joins the sprockets with that length
  ResultTooLarge,    // the step's result is beyond what can be computed
};

struct Diagnosis {
  ResultLabel step;  // the step that failed, named by the label it fills
  Input input;       // the input to correct: the one the window puts the focus on
  Fault fault;

  friend bool operator==(const Diagnosis&, const Diagnosis&) = default;
};

// Says which input made a calculation fail, and why, from the inputs it was
// given, the record as the failure left it, the step that failed and the
// kind it raised. The input is the first one that the step reads, in the
// order it reads them, whose text is not a number; else ns when it reads as
// zero, Z1 when the driven sprocket comes out with 0 teeth while ne is not
// zero, Paso when the pitch cannot be read, the first list whose text is not
// an entry; else the first box that the step's hint names. For example,
// with the default boxes and "Choque Moderado", "Motor Electrico":
//
//   Pm ""             -> {Pd, Pm, Empty}
//   ns "0"            -> {i,  ns, Zero}
//   Z1 "0"            -> {nr, Z1, Zero}        Z1 "0.01" -> {nr, Z1, RoundsToZero}
//   Paso "3/4"        -> {D1, Paso, NotANumber} Paso "-1" -> {D1, Paso, NotPositive}
//   the lists' prompts -> {FS, carga, NotInList}
Diagnosis Diagnose(const DriveInputs& inputs, const NumberFormat& format, const DriveState& state,
                   ResultLabel failing_step, CalcErrorKind kind);

}  // namespace rolvia
