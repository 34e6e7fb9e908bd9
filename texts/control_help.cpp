// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Rolvia developers

#include "texts/control_help.h"

#include <array>
#include <cmath>
#include <string>

#include "calc/chain_rating.h"
#include "calc/number_to_text.h"
#include "texts/main_form.h"
#include "texts/rating_table_text.h"

namespace rolvia {
namespace {

// The ways a pitch may be written: with the full stop always, with the
// user's own decimal separator, and as a fraction.
std::string PitchForms(const NumberFormat& format) {
  return "Se escribe como .5, 0" + format.decimal + "625, 5/8 o 1 1/4";
}

void Replace(std::string& text, std::string_view field, std::string_view by) {
  if (const auto at = text.find(field); at != std::string::npos) text.replace(at, field.size(), by);
}

// In the order of the service-factor table's rows and columns.
constexpr std::array<std::string_view, 3> kLoadHelp = {
    "Carga uniforme, sin choques: ventiladores, bombas centrífugas, transportadores de carga "
    "uniforme.",
    "Choques moderados: máquinas herramienta, grúas, transportadores pesados, mezcladoras.",
    "Choques fuertes: prensas, molinos de martillos, trituradoras, transportadores alternativos."};
constexpr std::array<std::string_view, 3> kDriverHelp = {
    "Motor de combustión con acoplamiento o transmisión hidráulica.", "Motor eléctrico o turbina.",
    "Motor de combustión con acoplamiento mecánico."};

// Pm and Paso in the units the chain selection reads them in, when those are
// not the form's own hp and inches.
constexpr std::string_view kPmInKilowatts =
    "Pm: potencia del motor, en kW, según «Pm en» de «Selección de cadena»; la potencia\n"
    "de diseño PD = Pm × FS es la que se compara con la tabla. De hp a kW: 1 hp = {kw_in_hp} kW.";
constexpr std::string_view kPasoInMillimetres =
    "Paso de la cadena, en milímetros, según «Paso en» de «Selección de cadena»\n"
    "({no80_mm} para la n.º 80). Se escribe como {mm_forms};\n"
    "se ignora lo que siga al número ({no80_mm} mm).";

}  // namespace

std::string_view ListEntryHelp(Input list, std::size_t entry) {
  const auto& help = list == Input::carga ? kLoadHelp : kDriverHelp;
  return entry < help.size() ? help[entry] : std::string_view();
}

std::string HelpFor(std::string_view name, const NumberFormat& format) {
  const FormControl* control = FindControl(name);
  if (!control) return {};
  std::string text(control->help);
  Replace(text, "{hp_in_kw}", HpInOneKilowatt(format));
  Replace(text, "{pitch_forms}", PitchForms(format));
  return text;
}

std::string HelpFor(std::string_view name, const NumberFormat& format, PitchUnit pitch_unit,
                    PowerUnit power_unit) {
  if (name == "txt_Pm" && power_unit == PowerUnit::Kilowatts) {
    std::string text(kPmInKilowatts);
    Replace(text, "{kw_in_hp}", GeneralNumber(std::round(kKilowattsPerHp * 1000) / 1000, format));
    return text;
  }
  if (name == "txt_Paso" && pitch_unit == PitchUnit::Millimetres) {
    std::string text(kPasoInMillimetres);
    const std::string no80 = GeneralNumber(kMillimetresPerInch, format);
    Replace(text, "{no80_mm}", no80);
    Replace(text, "{no80_mm}", no80);
    Replace(text, "{mm_forms}", "12" + format.decimal + "7 o 15" + format.decimal + "875");
    return text;
  }
  return HelpFor(name, format);
}

}  // namespace rolvia
