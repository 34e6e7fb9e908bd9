// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Rolvia developers

#pragma once

#include <optional>
#include <string>

#include "calc/chain_selection.h"
#include "calc/number_format.h"
#include "calc/tn80_table.h"

namespace rolvia {

// What the rating table of chain No. 80 shows of the drive of the most
// recent complete calculation: the cell to mark, and a sentence beside the
// legend with the exact rating of one No. 80 strand at the drive's own teeth
// and speed. With the defaults but Paso 1 (20 teeth at 750 rpm):
//
//   cell: 20 teeth, 700 rpm
//   text: "Casilla marcada: la más cercana, 20 dientes y 700 rpm. A 20
//          dientes y 750 rpm (rueda motriz Z1), una hilera n.º 80 transmite
//          39,33 hp; PD = 6,50 hp."
//
// No cell, with "fuera de la tabla", when the teeth or speed lie outside the
// table; no cell, and a sentence sending the user to "Elegir cadena", for
// any pitch but 1; neither cell nor text without a complete calculation.
// `stale` is set, by the drive session, when the inputs have changed since
// that calculation; the text then says so first.
struct TablePoint {
  std::optional<TableCell> cell;
  std::string text;
  bool stale = false;
};
TablePoint TablePointFor(const std::optional<CompletedDrive>& completed,
                         const NumberFormat& format);

}  // namespace rolvia
