// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Rolvia developers

#pragma once

#include <string_view>

#include "calc/chain_units.h"

namespace rolvia {

// The units a power and a length are read and shown in, as the chain
// selection's "Pm en" and "Paso en" choose them: hp and inches at first.
struct UnitChoice {
  PowerUnit power = PowerUnit::Hp;
  PitchUnit pitch = PitchUnit::Inches;
};

// The unit written beside a box, or after the number of a result line, of
// the main window's control `name`, for the units chosen; empty for a
// control whose value has none (a list, a button, i and FS):
//
//   UnitOf("txt_ne", {})                     == "rpm"
//   UnitOf("txt_Z1", {})                     == "dientes"
//   UnitOf("txt_Pm", {PowerUnit::Kilowatts, ...})   == "kW"
//   UnitOf("lbl_Pd", {})                     == "hp"   (PD is in Pm's unit)
//   UnitOf("lbl_D1", {.., PitchUnit::Millimetres})    == "mm"   (in the pitch's unit)
//   UnitOf("lbl_L", {})                      == "pasos"
//   UnitOf("lbl_i", {})                      is empty
std::string_view UnitOf(std::string_view name, UnitChoice choice);

}  // namespace rolvia
