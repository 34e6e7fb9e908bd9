// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Rolvia developers

#pragma once

#include <string>
#include <string_view>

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

// What an entry of a list means, as the published service-factor tables
// mean it: the tooltip of that entry. `list` is Input::carga or
// Input::impulsor, `entry` its place in ListEntries(list):
//
//   ListEntryHelp(Input::impulsor, 0) ==
//     "Motor de combustión con acoplamiento o transmisión hidráulica."
std::string_view ListEntryHelp(Input list, std::size_t entry);

}  // namespace rolvia
