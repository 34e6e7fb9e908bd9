// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Rolvia developers

#pragma once

#include <array>
#include <string>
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
  NotInList,          // a list shows a text that reads as none of its entries
  NeitherInList,      // both lists do
  Empty,              // the box holds nothing but blanks
  NotANumber,         // the box's text is not a number
  FullStopDecimal,    // not a number, but one with a full stop for its decimal point
  TooLarge,           // the box's number is beyond the range of a double
  Zero,               // ns reads as 0, and the ratio divides by it
  NotPositive,        // ne or the pitch is 0 or less
  Negative,           // Pm or ns is below 0
  NotToothCount,      // Z1 is not a whole number of at least 2
  TooFewDrivenTeeth,  // Z1 x i rounds to fewer than 2 teeth for the driven sprocket
  NoCentreDistance,   // no centre distance joins the sprockets with that length
  ResultTooLarge,     // the step's result is beyond what can be computed
};

struct Diagnosis {
  ResultLabel step;  // the step that failed, named by the label it fills
  Input input;       // the input to correct: the one the window puts the focus on
  Fault fault;
  // For FullStopDecimal, the box's number as the user's format writes it:
  // "7,5" for "7.5" under {",", "."}.
  std::string written = {};

  friend bool operator==(const Diagnosis&, const Diagnosis&) = default;
};

// Says which input made a calculation fail, and why, from the inputs it was
// given, the step that failed and the kind it raised (every fault shows in
// the texts: the record is not consulted). The input is the first one that
// the step reads, in the order it reads them, that is not a number or whose
// number the step refuses (ne is checked before ns is read); else ns when it
// reads as zero, Z1 when the driven sprocket comes out with fewer than 2
// teeth, Paso when the pitch cannot be read, the first list whose text reads
// as none of its entries (ListEntryOf); else the first box that the step's
// hint names. A box other than Paso that is not a number in the user's
// format, but is one with a full stop for its decimal point, is
// FullStopDecimal, with the number as the format writes it. For example,
// with the default boxes and "Choque Moderado", "Motor Electrico":
//
//   Pm ""             -> {Pd, Pm, Empty}        Pm "-5"  -> {Pd, Pm, Negative}
//   Pm "7.5" under {",", "."} -> {Pd, Pm, FullStopDecimal, "7,5"}; "1.000" there is 1000
//   ne "0", ns "abc"  -> {i,  ne, NotPositive}  ns "0"   -> {i,  ns, Zero}
//   Z1 "19.5"         -> {z2, Z1, NotToothCount}
//   Z1 "2", ne "1"    -> {z2, Z1, TooFewDrivenTeeth}
//   Paso "abc"        -> {D1, Paso, NotANumber} Paso "-1" -> {D1, Paso, NotPositive}
//   the lists' prompts -> {FS, carga, NeitherInList}
//   "Ligera", "Motor a gas" -> {FS, impulsor, NotInList}
Diagnosis Diagnose(const DriveInputs& inputs, const NumberFormat& format, const DriveState& state,
                   ResultLabel failing_step, CalcErrorKind kind);

}  // namespace rolvia
