// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Rolvia developers

#pragma once

#include <string>
#include <string_view>

#include "calc/diagnosis.h"
#include "calc/number_format.h"
#include "calc/result_line.h"

namespace rolvia {

// The caption of each input, as the window and the messages name it:
//   InputCaption(Input::Paso) == "Paso", InputCaption(Input::carga) == "Tipo de Carga"
std::string_view InputCaption(Input input);

// What the user reads first when a calculation stops: what is wrong, in plain
// Spanish, with the input it concerns. Numbers in it use the user's decimal
// separator. For example:
//
//   {Pd, Pm, Empty}       -> "La casilla Pm está vacía."
//   {i, ns, Zero}         -> "ns no puede ser 0."
//   {Pd, Pm, Negative}    -> "Pm no puede ser negativa."
//   {Pd, Pm, FullStopDecimal, "7,5"} -> "Pm no es un número: escriba 7,5."
//   {FS, impulsor, NotInList}  -> "Elija el tipo de impulsor de la lista."
//   {FS, carga, NeitherInList} -> "Elija el tipo de carga y el tipo de impulsor de las listas."
std::string ErrorText(const Diagnosis& diagnosis, const NumberFormat& format);

// Where to look: the quantity whose step failed, named by the label that
// step fills, and the boxes that step reads, itself or through the values
// it takes from earlier steps (Z2 comes from Z1, ne and ns):
//
//   WhereToLook(ResultLabel::i) ==
//       "Al calcular la relación de velocidades (i). Revise ne y ns."
std::string WhereToLook(ResultLabel failing_step);

// The line a result label's help gains while it shows a value that the last
// calculation did not write.
std::string_view EarlierCalculationNote();

}  // namespace rolvia
