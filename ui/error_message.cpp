// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/error_message.h"

namespace rolvia {

QString ErrorMessage(CalcErrorKind kind) {
  switch (kind) {
    case CalcErrorKind::TypeMismatch: return QStringLiteral("No coinciden los tipos");
    case CalcErrorKind::DivisionByZero: return QStringLiteral("División por cero");
    case CalcErrorKind::Overflow: return QStringLiteral("Desbordamiento");
    case CalcErrorKind::InvalidArgument: return QStringLiteral("Argumento no válido");
  }
  return QStringLiteral("Error de cálculo");
}

}  // namespace rolvia
