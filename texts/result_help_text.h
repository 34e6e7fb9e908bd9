// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Rolvia developers

#pragma once

#include <string>

#include "calc/chain_selection.h"
#include "calc/number_format.h"

namespace rolvia {

// What the help of the main window's chain lines (L, C, Cin and L_) adds
// after a complete calculation: the real chain for a centre distance of 40
// pitches, a whole and even number of links, where L may keep a fraction:
//   "Cadena real para 40 pasos entre centros: 114 eslabones, con una distancia
//    entre centros de 40,29 pasos, 20,14 en la unidad del paso."
std::string RealChainNote(const RealChain& chain, const NumberFormat& format);

}  // namespace rolvia
