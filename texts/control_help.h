// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Rolvia developers

#pragma once

#include <string>
#include <string_view>

#include "calc/chain_units.h"
#include "calc/diagnosis.h"
#include "calc/number_format.h"

namespace rolvia {

// What a control of the main window means, with its unit, in one or two
// short lines: the tooltip of every box, list, button and result label, and
// what a screen reader says after the control's name. Numbers in it use the
// user's decimal separator, as the results do:
//
//   HelpFor("txt_Pm", {",", "."}) ends "1 kW = 1,341 hp."
//   HelpFor("lbl_nr", ...) is "NR: velocidad real de la rueda conducida, ne × Z1 / Z2, en rpm."
//   HelpFor("Label1", ...) is empty: captions carry none.
//
// The help is UTF-8, with a line break where a tooltip would grow too wide.
std::string HelpFor(std::string_view name, const NumberFormat& format);

// The same with Pm and Paso in the units the chain selection's lists
// "Pm en" and "Paso en" have chosen, as the selection reads them: in hp and
// inches the help above; in kW and millimetres it says so, and names the
// list that chose the unit. Every other control's help is the one above.
//
//   HelpFor("txt_Pm", {",", "."}, PitchUnit::Inches, PowerUnit::Kilowatts) ==
//     "Pm: potencia del motor, en kW, según «Pm en» de «Selección de cadena»; la potencia\n"
//     "de diseño PD = Pm × FS es la que se compara con la tabla. De hp a kW: 1 hp = 0,746 kW."
//   HelpFor("txt_Paso", ..., PitchUnit::Millimetres, ...) starts
//     "Paso de la cadena, en milímetros, según «Paso en» de «Selección de cadena»\n"
std::string HelpFor(std::string_view name, const NumberFormat& format, PitchUnit pitch_unit,
                    PowerUnit power_unit);

// What an entry of a list means, as the published service-factor tables
// mean it: the tooltip of that entry. `list` is Input::carga or
// Input::impulsor, `entry` its place in ListEntries(list):
//
//   ListEntryHelp(Input::impulsor, 0) ==
//     "Motor de combustión con acoplamiento o transmisión hidráulica."
std::string_view ListEntryHelp(Input list, std::size_t entry);

}  // namespace rolvia
