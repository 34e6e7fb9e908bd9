// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Rolvia developers

#include "texts/table_point_text.h"

#include <cmath>
#include <string>

#include "calc/chain_rating.h"
#include "calc/number_to_text.h"
#include "texts/plain_number.h"
#include "texts/selection_texts.h"

namespace rolvia {
// Works through the cases from the least usable drive to the most, and the first that applies
// returns. The exact pitch test comes before SelectChain, so another pitch gets its own sentence
// whatever the selection's outcome. An outcome unratable for anything but PD ends with that
// reason's text. After that the rating sentence is built once, from the rated sprocket's own teeth
// and speed, and serves both endings: alone behind "fuera de la tabla" when NearestTableCell finds
// nothing, or behind the marked cell's teeth and speed, looked up by its row and column. `stale`
// stays false throughout.
TablePoint TablePointFor(const std::optional<CompletedDrive>& completed, const NumberFormat& f) {
  TablePoint point;
  if (!completed) return point;
  const CompletedDrive& d = *completed;
  if (d.pitch != kChainNo80.pitch) {
    point.text =
        "Esta tabla es de la cadena n.º 80, de Paso 1. «Elegir cadena» evalúa el Paso "
        "escrito, " +
        GeneralNumber(d.pitch, f) + ".";
    return point;
  }
  // The table needs only the sprocket; a drive without PD still has a point.
  const SelectionOutcome outcome = SelectChain(d);
  if (outcome.unratable && outcome.unratable != Unratable::PD) {
    point.text = UnratableText(*outcome.unratable, d, f);
    return point;
  }
  const RatedSprocket sprocket = RatedSprocketOf(d);
  const std::string teeth = PlainNumber(sprocket.teeth, f);
  const std::string rpm = PlainNumber(sprocket.rpm, f);
  const std::string rating =
      "A " + teeth + " dientes y " + rpm + " rpm (" +
      (sprocket.driven ? "rueda conducida Z2, la menor" : "rueda motriz Z1") +
      "), una hilera n.º 80 transmite " +
      FixedTwo(StrandRating(sprocket.teeth, sprocket.rpm, kChainNo80.pitch), f) +
      " hp; PD = " + FixedTwo(d.PD, f) + " hp.";
  point.cell = NearestTableCell(sprocket.teeth, sprocket.rpm);
  if (!point.cell) {
    point.text = "Su transmisión queda fuera de la tabla. " + rating;
    return point;
  }
  point.text = "Casilla marcada: la más cercana, " + std::to_string(kTableTeeth[point.cell->row]) +
               " dientes y " + std::to_string(kTableSpeeds[point.cell->column]) + " rpm. " + rating;
  return point;
}

}  // namespace rolvia
