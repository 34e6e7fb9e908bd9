// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Rolvia developers

#pragma once

#include <array>
#include <string_view>

#include "calc/drive_state.h"
#include "calc/number_format.h"
#include "calc/result_line.h"

namespace rolvia {

// Service factors by load type (rows) and driver type (columns), in the order
// in which the main window's two lists show them. The texts are matched
// exactly, accents included.
struct ServiceFactorTable {
  std::array<std::string_view, 3> loads;
  std::array<std::string_view, 3> drivers;
  std::array<std::array<double, 3>, 3> factors;  // factors[load][driver]
};

inline constexpr ServiceFactorTable kServiceFactors = {
    {"Ligera", "Choque Moderado", "Choque Pesado"},
    {"Impulsor Hidráulico", "Motor Electrico", "Motor de Combustion"},
    {{{1.0, 1.0, 1.2}, {1.2, 1.3, 1.4}, {1.4, 1.5, 1.7}}},
};

// Looks the pair of texts up in kServiceFactors, stores the factor in
// state.FS and yields the line for lbl_FS:
//
//   "Choque Moderado", "Motor Electrico"  -> FS = 1.3, "FS= 1.3"
//   "Ligera", "Motor Electrico"           -> FS = 1.0, "FS= 1"
//
// A text that is not one of its list's entries ("ligera", "Ligera ",
// "Motor eléctrico", a list's prompt) raises CalcError NotInList and leaves
// FS as it was.
ResultLine Leer_FS(std::string_view carga, std::string_view impulsor, const NumberFormat& format,
                   DriveState& state);

}  // namespace rolvia
