// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include "calc/calc_error.h"
#include "calc/result_line.h"

namespace rolvia {

// What the user reads when a calculation stops: one Spanish wording per
// kind, for instance "División por cero" for DivisionByZero.
QString ErrorMessage(CalcErrorKind kind);

// Where to look: the quantity whose step failed, named by the label that
// step fills, and the boxes that step reads, for instance
//   WhereToLook(ResultLabel::i) ==
//       "Al calcular la relación de velocidades (i). Revise ne y ns; ns no puede ser 0."
QString WhereToLook(ResultLabel failing_step);

}  // namespace rolvia
