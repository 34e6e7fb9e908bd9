// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/error_message.h"

namespace rolvia {

// Turns a kind of calculation error, or the label of the step that failed, into fixed Spanish text
// for the user. The two functions are independent lookups that keep no state. Neither switch has a
// default, so a compiler that warns about unhandled enumerators can point out a missing case, and
// a value without one falls through to the return at the end.
QString ErrorMessage(CalcErrorKind kind) {
  switch (kind) {
    case CalcErrorKind::TypeMismatch: return QStringLiteral("No coinciden los tipos");
    case CalcErrorKind::DivisionByZero: return QStringLiteral("División por cero");
    case CalcErrorKind::Overflow: return QStringLiteral("Desbordamiento");
    case CalcErrorKind::InvalidArgument: return QStringLiteral("Argumento no válido");
  }
  // Reached only by a value that matches no case above, since each case returns.
  return QStringLiteral("Error de cálculo");
}

// Each step names the boxes it reads itself and those behind the values it
// takes from earlier steps: Z2 comes from Z1, ne and ns.
QString WhereToLook(ResultLabel failing_step) {
  switch (failing_step) {
    case ResultLabel::FS: break;  // the lookup never fails
    case ResultLabel::Pd:
      return QStringLiteral("Al calcular la potencia de diseño (PD). Revise Pm.");
    case ResultLabel::i:
      return QStringLiteral(
          "Al calcular la relación de velocidades (i). Revise ne y ns; ns no puede ser 0.");
    case ResultLabel::z2:
      return QStringLiteral("Al calcular los dientes de la rueda grande (Z2). Revise Z1, ne y ns.");
    case ResultLabel::nr:
      // Z2 is itself worked out from Z1, ne and ns, so those are the boxes named.
      return QStringLiteral(
          "Al calcular la velocidad real de la rueda conducida (NR). Revise ne, ns y Z1; "
          "Z2 no puede ser 0.");
    case ResultLabel::D1:
      return QStringLiteral(
          "Al calcular el diámetro de paso de la rueda pequeña (D1). Revise Z1 y Paso; "
          "Z1 no puede empezar por 0.");
    case ResultLabel::D2:
      return QStringLiteral(
          "Al calcular el diámetro de paso de la rueda grande (D2). Revise Paso, Z1, ne y ns.");
    case ResultLabel::L:
      return QStringLiteral("Al calcular la longitud de la cadena (L). Revise Z1, ne y ns.");
    case ResultLabel::C:
      return QStringLiteral("Al calcular la distancia entre centros (C). Revise Z1, ne y ns.");
    case ResultLabel::Cin:
      return QStringLiteral(
          "Al calcular la distancia entre centros en la unidad del paso (Cin). Revise Paso.");
    case ResultLabel::L_:
      return QStringLiteral(
          "Al calcular la longitud de la cadena en la unidad del paso (L_). Revise Paso.");
  }
  // FS ends here through its break, as does a value without a case; the empty string means there
  // is no place to point to.
  return {};
}

}  // namespace rolvia
