// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Rolvia developers

#pragma once

// The drives the chain selection's tests start from: the main window's
// inputs with both lists chosen, run through the calculation as "Cacular"
// runs them, and equal sprockets made by hand.

#include <cmath>
#include <optional>

#include "calc/calc_error.h"
#include "calc/chain_selection.h"
#include "calc/drive_calculation.h"
#include "calc/drive_state.h"
#include "calc/number_format.h"
#include "tests/fixture.h"

namespace rolvia::fixture {

// `inputs` with "Choque Moderado" and "Motor Electrico" chosen: FS 1.3.
inline DriveInputs Chosen(DriveInputs inputs = kDefaultInputs) {
  inputs.carga = "Choque Moderado";
  inputs.impulsor = "Motor Electrico";
  return inputs;
}

// The record of a calculation run to its end, or nothing when it stopped
// at an error.
inline std::optional<CompletedDrive> Completed(const DriveInputs& inputs,
                                               const NumberFormat& format) {
  DriveState state;
  state.PI = kDrivePi;
  try {
    RunCalculation(inputs, format, state, [](const ResultLine&) {});
  } catch (const CalcError&) {
    return std::nullopt;
  }
  return CompletedDriveOf(inputs, format, state);
}

// Two sprockets of `teeth` teeth on Paso 1, at 100 rpm with PD 1 hp: their
// chain is 2C + N pitches long, so an even length gives back C itself, and
// N off a whole number moves C by as much.
inline CompletedDrive EqualSprockets(double teeth) {
  CompletedDrive d;
  d.PD = 1;
  d.ne = 100;
  d.Z1 = d.z2 = teeth;
  d.NR = 100;
  d.pitch = 1;
  d.D1 = d.D2 = 1 / std::sin(3.14159265358979 / teeth);
  d.Lp = 80 + teeth;
  return d;
}

}  // namespace rolvia::fixture
