// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Rolvia developers

#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "calc/drive_state.h"
#include "calc/number_format.h"
#include "calc/result_line.h"

namespace rolvia {

// Service factors by load type (rows) and driver type (columns), in the order
// in which the main window's two lists show them.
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

// The entry of a list that a typed text reads as: the one it equals when
// case, accents and the blanks around it are ignored (FoldedText), as the
// entry's own text, which the list's box then shows; nothing for any other
// text, a list's prompt included. The view is into `entries`.
//
//   ListEntryOf(kServiceFactors.loads, " ligera ")            -> "Ligera"
//   ListEntryOf(kServiceFactors.drivers, "MOTOR ELÉCTRICO")   -> "Motor Electrico"
//   ListEntryOf(kServiceFactors.drivers, "Impulsor Hidraulico") -> "Impulsor Hidráulico"
//   ListEntryOf(kServiceFactors.loads, "Choque  Pesado")      -> nothing: the blank inside counts
//   ListEntryOf(kServiceFactors.loads, "(Seleccione Tipo de Carga)") -> nothing
std::optional<std::string_view> ListEntryOf(const std::array<std::string_view, 3>& entries,
                                            std::string_view text);

// Looks the pair of texts up in kServiceFactors, each read as the entry it
// reads as (ListEntryOf), stores the factor in state.FS and yields the line
// for lbl_FS:
//
//   "Choque Moderado", "Motor Electrico"  -> FS = 1.3, "FS= 1.3"
//   "ligera", "Motor eléctrico"           -> FS = 1.0, "FS= 1"
//
// A text that reads as none of its list's entries ("Ligeras", a list's
// prompt) raises CalcError NotInList and leaves FS as it was.
ResultLine Leer_FS(std::string_view carga, std::string_view impulsor, const NumberFormat& format,
                   DriveState& state);

}  // namespace rolvia
