// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Rolvia developers

#include "texts/control_help.h"

#include <algorithm>
#include <iterator>
#include <string>

namespace rolvia {
namespace {

struct Help {
  std::string_view name;
  const char* text;  // UTF-8; {decimal} stands for the user's decimal separator,
                     // {pitch_forms} for the ways a pitch may be written
};

// In the words of the README's tables; a line break keeps a tooltip narrow.
const Help kHelp[] = {
    {"txt_ne", "ne: velocidad de la rueda motriz, en rpm."},
    {"txt_ns", "ns: velocidad deseada de la rueda conducida, en rpm."},
    {"txt_Pm",
     "Pm: potencia del motor, en hp; la potencia de diseño PD = Pm × FS\n"
     "es la que se compara con la tabla. De kW a hp: 1 kW = 1{decimal}341 hp."},
    {"cmd_Calcular",
     "Calcula el factor de servicio, la potencia de diseño, los dientes,\n"
     "los diámetros, la longitud de la cadena y la distancia entre centros."},
    {"cbo_Carga",
     "Tipo de carga: elija Ligera, Choque Moderado o Choque Pesado.\n"
     "Con el tipo de impulsor da el factor de servicio FS."},
    {"cbo_Impulsor",
     "Tipo de impulsor: elija Impulsor Hidráulico, Motor Electrico o Motor de Combustion.\n"
     "Con el tipo de carga da el factor de servicio FS."},
    {"txt_Z1", "Z1: dientes de la rueda motriz."},
    {"txt_Paso",
     "Paso de la cadena, en pulgadas u otra unidad de longitud (1 para la n.º 80).\n"
     "{pitch_forms}; se ignora lo que siga al número (1 pulg)."},
    {"cmd_Tabla", "Muestra la tabla de potencias nominales de la cadena n.º 80, en hp."},
    {"cmd_Cadena",
     "Comprueba si la cadena transmite PD: potencias nominales en hp de las cadenas\n"
     "n.º 40 a 160 con 1 a 4 hileras, lubricación, reglas de diseño y la cadena real."},
    {"lbl_Pd", "PD: potencia de diseño, Pm × FS, en la unidad de Pm."},
    {"lbl_i", "i: relación de velocidades ne / ns, sin unidad."},
    {"lbl_z2", "Z2: dientes de la rueda conducida, Z1 × i redondeado al entero más próximo."},
    {"lbl_nr", "NR: velocidad real de la rueda conducida, ne × Z1 / Z2, en rpm."},
    {"lbl_D1", "D1: diámetro de paso de la rueda motriz, en la unidad del paso."},
    {"lbl_D2", "D2: diámetro de paso de la rueda conducida, en la unidad del paso."},
    {"lbl_L",
     "L: longitud de la cadena en pasos para 40 pasos entre centros;\n"
     "si sale impar, se añade un eslabón."},
    {"lbl_C", "C: distancia entre centros en pasos para esa longitud."},
    {"lbl_Cin", "Cin: distancia entre centros en la unidad del paso, Paso × C."},
    {"lbl_L_", "L_: longitud de la cadena en la unidad del paso, Paso × L."},
    {"lbl_FS", "FS: factor de servicio para la carga y el impulsor elegidos, sin unidad."},
};

// The ways a pitch may be written: the full stop always, and the user's own
// decimal separator.
std::string PitchForms(const NumberFormat& format) {
  if (format.decimal == ".") return "Se escribe con punto decimal (.5, 0.625)";
  const std::string mark = format.decimal == "," ? "coma" : "«" + format.decimal + "»";
  return "Se escribe con punto o con " + mark + " decimal (.5, 0" + format.decimal + "625)";
}

void Replace(std::string& text, std::string_view field, std::string_view by) {
  if (const auto at = text.find(field); at != std::string::npos) text.replace(at, field.size(), by);
}

}  // namespace

std::string HelpFor(std::string_view name, const NumberFormat& format) {
  const auto* help = std::find_if(std::begin(kHelp), std::end(kHelp),
                                  [name](const Help& entry) { return entry.name == name; });
  if (help == std::end(kHelp)) return {};
  std::string text(help->text);
  Replace(text, "{decimal}", format.decimal);
  Replace(text, "{pitch_forms}", PitchForms(format));
  return text;
}

}  // namespace rolvia
