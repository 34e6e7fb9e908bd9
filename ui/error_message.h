// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include "calc/calc_error.h"

namespace rolvia {

// What the user reads when a calculation stops: one Spanish wording per
// kind, for instance "División por cero" for DivisionByZero.
QString ErrorMessage(CalcErrorKind kind);

}  // namespace rolvia
