// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Rolvia developers

#include "texts/error_text.h"

namespace rolvia {

// Turns the outcome of a calculation that stopped into Spanish sentences. InputCaption names an
// input, and the design sheet uses it for its lines too; ErrorText says what is wrong, starting
// from that caption where the fault belongs to one box; WhereToLook names the step that failed and
// the inputs to check. These are switches over enums without a default case, each followed by a
// return for a value that matches no case. No state is shared.
std::string_view InputCaption(Input input) {
  switch (input) {
    case Input::ne: return "ne";
    case Input::ns: return "ns";
    case Input::Pm: return "Pm";
    case Input::Z1: return "Z1";
    case Input::Paso: return "Paso";
    case Input::carga: return "Tipo de Carga";
    case Input::impulsor: return "Tipo de Impulsor";
  }
  return {};
}

// Which fields of the diagnosis count depends on the fault: `written` is read only for
// FullStopDecimal and `step` only for ResultTooLarge, while faults such as NeitherInList or
// NotToothCount have fixed sentences and ignore the input.
std::string ErrorText(const Diagnosis& diagnosis, const NumberFormat& format) {
  const std::string caption(InputCaption(diagnosis.input));
  switch (diagnosis.fault) {
    case Fault::NotInList:
      // Any input other than impulsor gets the sentence about the load.
      return diagnosis.input == Input::impulsor ? "Elija el tipo de impulsor de la lista."
                                                : "Elija el tipo de carga de la lista.";
    case Fault::NeitherInList: return "Elija el tipo de carga y el tipo de impulsor de las listas.";
    case Fault::Empty: return "La casilla " + caption + " está vacía.";
    case Fault::NotANumber:
      // Paso also takes fractions, so its message shows the accepted forms; with a decimal comma
      // the middle one reads "0,625".
      if (diagnosis.input == Input::Paso) {
        // The ways a pitch may be written under this format.
        return "Paso no es un número: escríbalo como .5, 0" + format.decimal + "625 o 5/8.";
      }
      return caption + " no es un número.";
    case Fault::FullStopDecimal:
      return caption + " no es un número: escriba " + diagnosis.written + ".";
    case Fault::TooLarge: return caption + " es demasiado grande.";
    case Fault::Zero: return caption + " no puede ser 0.";
    case Fault::NotPositive: return caption + " debe ser mayor que 0.";
    // The power is feminine, the speed masculine.
    case Fault::Negative:
      return caption +
             (diagnosis.input == Input::Pm ? " no puede ser negativa." : " no puede ser negativo.");
    case Fault::NotToothCount: return "Z1 debe ser un número entero de 2 o más dientes.";
    case Fault::TooFewDrivenTeeth:
      return "Z2 sale con menos de 2 dientes: Z1 es demasiado pequeño para esta relación.";
    case Fault::NoCentreDistance:
      return "Con estos dientes, ninguna distancia entre centros da esa longitud de cadena.";
    case Fault::ResultTooLarge:
      // Only the step that finds Z2 has a limit to name; an excess at any other step gets the
      // general sentence.
      if (diagnosis.step == ResultLabel::z2) return "Z2 sale con más de 32767 dientes.";
      return "El resultado es demasiado grande para calcularlo.";
  }
  return "No se puede calcular.";
}

// The sprockets are named by what they do: in a speed increaser the driven
// one is the smaller.
std::string WhereToLook(ResultLabel failing_step) {
  // Each sentence lists the typed inputs behind the step, not the results in between. NR is ne ×
  // Z1 / Z2, and Z2 itself comes from Z1, ne and ns, so the advice names those three and leaves Z2
  // out.
  switch (failing_step) {
    case ResultLabel::FS:
      return "Al leer el factor de servicio (FS). Revise Tipo de Carga y Tipo de Impulsor.";
    case ResultLabel::Pd: return "Al calcular la potencia de diseño (PD). Revise Pm.";
    case ResultLabel::i: return "Al calcular la relación de velocidades (i). Revise ne y ns.";
    case ResultLabel::z2:
      return "Al calcular los dientes de la rueda conducida (Z2). Revise Z1, ne y ns.";
    case ResultLabel::nr:
      return "Al calcular la velocidad real de la rueda conducida (NR). Revise ne, ns y Z1.";
    case ResultLabel::D1:
      return "Al calcular el diámetro de paso de la rueda motriz (D1). Revise Z1 y Paso.";
    case ResultLabel::D2:
      return "Al calcular el diámetro de paso de la rueda conducida (D2). Revise Paso, Z1, ne y "
             "ns.";
    case ResultLabel::L: return "Al calcular la longitud de la cadena (L). Revise Z1, ne y ns.";
    case ResultLabel::C: return "Al calcular la distancia entre centros (C). Revise Z1, ne y ns.";
    // C and L are counted in pitches, so their advice does not mention Paso. Cin and L_ are the
    // same quantities as lengths, and Paso is the input that comes in here.
    case ResultLabel::Cin:
      return "Al calcular la distancia entre centros en la unidad del paso (Cin). Revise Paso.";
    case ResultLabel::L_:
      return "Al calcular la longitud de la cadena en la unidad del paso (L_). Revise Paso.";
  }
  return {};
}

std::string_view EarlierCalculationNote() {
  return "Este valor es de un cálculo anterior: el último cálculo se detuvo antes de llegar aquí.";
}

}  // namespace rolvia
