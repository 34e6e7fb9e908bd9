// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Rolvia developers

#include "texts/rating_table_text.h"

#include <cmath>

#include "calc/number_to_text.h"

namespace rolvia {
namespace {

// Limits are whole numbers of ft/min, which need no decimal separator.
std::string Speed(double ft_per_min) { return GeneralNumber(ft_per_min, {".", ""}); }

}  // namespace

std::array<std::string, 3> LubricationTypes(const ChainSize& size) {
  const std::string one = Speed(size.type_one_up_to);
  const std::string two = Speed(size.type_two_up_to);
  return {
      "Tipo I: lubricación manual o por goteo (velocidad de la cadena hasta " + one + " ft/min)",
      "Tipo II: lubricación en baño o con disco (de " + one + " a " + two + " ft/min)",
      "Tipo III: lubricación por chorro de aceite (más de " + two + " ft/min)"};
}

// Scaled to thousandths before rounding: about 1341.02 becomes 1341, then 1.341.
std::string HpInOneKilowatt(const NumberFormat& format) {
  return GeneralNumber(std::round(1000 / kKilowattsPerHp) / 1000, format);
}

std::array<std::string, 3> RatingReading(const NumberFormat& format) {
  return {"Potencias en hp (caballos de fuerza)",
          "Compare PD en hp: 1 kW = " + HpInOneKilowatt(format) + " hp",
          "Paso de 1 pulgada, cadena simple (una hilera)"};
}

// Works on the written text, not on a number, so "37.0" keeps its final zero and "1220" gains no
// thousands separator.
std::string RatingCellText(std::string_view written, const NumberFormat& format) {
  std::string text;
  for (const char c : written) {
    if (c == '.') {
      text += format.decimal;
    } else {
      text += c;
    }
  }
  return text;
}

}  // namespace rolvia
