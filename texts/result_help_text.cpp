// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Rolvia developers

#include "texts/result_help_text.h"

#include "calc/number_to_text.h"

namespace rolvia {

// Words a RealChain that is already calculated: the link count goes through GeneralNumber, while
// both centre distances are given two decimals.
std::string RealChainNote(const RealChain& chain, const NumberFormat& f) {
  return "Cadena real para 40 pasos entre centros: " + GeneralNumber(chain.links, f) +
         " eslabones, con una distancia entre centros de " + FixedTwo(chain.C, f) + " pasos, " +
         FixedTwo(chain.Cin, f) + " en la unidad del paso.";
}

}  // namespace rolvia
