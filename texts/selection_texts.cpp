// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Rolvia developers

#include "texts/selection_texts.h"

#include <cmath>

#include "calc/chain_rating.h"
#include "calc/number_to_text.h"
#include "texts/plain_number.h"

namespace rolvia {
namespace {

std::string Hp(double hp, const NumberFormat& f) { return FixedTwo(hp, f); }

// A value said to be beyond a limit, rounded to two decimals away from the
// limit: up for "more than", down for "less than".
std::string Beyond(double value, bool above, const NumberFormat& f) {
  // Values too large for hundredths are whole numbers anyway.
  if (value == std::floor(value)) return GeneralNumber(value, f);
  const double hundredths = above ? std::ceil(value * 100) : std::floor(value * 100);
  return FixedTwo(hundredths / 100, f);
}

// To one decimal, rounded half away from zero; `down` truncates instead, for
// a value said to be under a limit.
std::string OneDecimal(double value, const NumberFormat& f, bool down = false) {
  if (!std::isfinite(value * 10)) return GeneralNumber(value, f);  // whole at that size
  const double tenths = down ? std::floor(value * 10) : std::round(value * 10);
  std::string text = FixedTwo(tenths / 10, f);
  text.pop_back();  // the hundredths digit, always 0 here
  return text;
}

// A percentage followed by a non-breaking space and the sign, as Spanish
// writes it: "31,7 %".
std::string Percent(double fraction, const NumberFormat& f) {
  return OneDecimal(fraction * 100, f) + "\u00A0%";
}

std::string ChainName(const ChainSize& size) { return "n.º " + std::to_string(size.number); }

std::string Strands(int count) {
  return count == 1 ? std::string("una hilera") : std::to_string(count) + " hileras";
}

const char* LubricationName(Lubrication type) {
  switch (type) {
    case Lubrication::I: return "I";
    case Lubrication::II: return "II";
    case Lubrication::III: return "III";
  }
  return "";
}

}  // namespace

std::string NoCalculationText() {
  return "Todavía no hay ningún cálculo. Pulse «Cacular» en la ventana principal: la cadena "
         "se elige con los resultados del último cálculo completo.";
}

std::string FailedCalculationText() {
  return "El último cálculo se detuvo en un error. Corrija el dato y pulse «Cacular» de "
         "nuevo: la cadena se elige con los resultados de un cálculo completo.";
}

std::string UnratableText(Unratable value, const CompletedDrive& d, const NumberFormat& f,
                          const DesignLimits& limits) {
  const std::string intro = "No se puede elegir la cadena: ";
  const std::string teeth =
      " y una rueda necesita al menos " + GeneralNumber(limits.least_teeth, f) + " dientes.";
  switch (value) {
    case Unratable::ne:
      return intro + "ne es " + PlainNumber(d.ne, f) + " rpm y debe ser mayor que 0.";
    case Unratable::Z1: return intro + "Z1 es " + PlainNumber(d.Z1, f) + teeth;
    case Unratable::z2:
      return intro + "Z2 es " + PlainNumber(d.z2, f) + teeth + " Revise Z1, ne y ns.";
    case Unratable::NR:
      return intro + "NR es " + FixedTwo(d.NR, f) + " rpm y debe ser mayor que 0.";
    case Unratable::PD:
      return intro + "PD es " + Hp(d.PD, f) +
             " hp y debe ser mayor que 0. Revise Pm y los tipos de carga e impulsor.";
    case Unratable::Paso:
      return intro + "Paso es " + GeneralNumber(d.pitch, f) + " y debe ser mayor que 0.";
  }
  return {};
}

std::string RatedSprocketText(const ChainSelection& s, const NumberFormat& f) {
  const std::string power =
      "PD = " + Hp(s.PD, f) + " hp (" + Hp(s.PD * kKilowattsPerHp, f) + " kW)";
  const std::string where =
      PlainNumber(s.sprocket.teeth, f) + " dientes a " + PlainNumber(s.sprocket.rpm, f) + " rpm";
  if (s.sprocket.driven) {
    return "Esta transmisión multiplica la velocidad, así que la rueda menor es la conducida, "
           "Z2: la cadena se elige para " +
           power + " en ella, con " + where + " (NR).";
  }
  return "Se elige la cadena para " + power + " en la rueda menor, la motriz Z1: " + where + ".";
}

std::string SizeTableTitle(const ChainSelection& s, const NumberFormat& f) {
  return "Potencia nominal en hp, con " + PlainNumber(s.sprocket.teeth, f) + " dientes a " +
         PlainNumber(s.sprocket.rpm, f) + " rpm:";
}

SizeTableRow SizeTableHeader() {
  return {"Cadena",    "Paso (pulg)", "1 hilera",   "2 hileras",
          "3 hileras", "4 hileras",   "Lubricación"};
}

SizeTableRow SizeTableCells(const ChainSelection& s, std::size_t k, const NumberFormat& f) {
  const SizeRating& row = s.sizes[k];
  SizeTableRow cells;
  cells[0] = (s.typed == k ? "▶ " : "") + ChainName(row.size);
  cells[1] = GeneralNumber(row.size.pitch, f);
  for (std::size_t n = 0; n < row.hp.size(); ++n) {
    std::string& cell = cells[2 + n];
    cell = Hp(row.hp[n], f);
    if (row.Carries(static_cast<int>(n) + 1, s.PD)) cell += " ✓";
  }
  cells[6] = LubricationName(row.lubrication);
  return cells;
}

std::string SizeTableLegend(const ChainSelection& s) {
  std::string legend = "✓ transmite PD. ";
  if (s.typed) legend += "▶ la cadena del Paso escrito. ";
  return legend +
         "Lubricación a la velocidad de cada cadena: I manual o por goteo, II en baño o con "
         "disco, III por chorro de aceite.";
}

std::string TypedPitchText(const ChainSelection& s, const NumberFormat& f) {
  if (!s.typed) {
    return "Paso " + GeneralNumber(s.pitch, f) +
           " no es el de ninguna de las ocho cadenas: esta ventana evalúa solo las cadenas "
           "n.º 40 a 160, con Paso en pulgadas (de ½ a 2).";
  }
  const SizeRating& row = s.sizes[*s.typed];
  const int shown = s.strands_needed > 0 ? s.strands_needed : kMostStrands;
  const std::string hp = Hp(row.hp[static_cast<std::size_t>(shown - 1)], f) + " hp";
  std::string margin;
  if (s.margin && std::isfinite(*s.margin * 100)) {
    margin = s.strands_needed > 0 ? ", un " + Percent(*s.margin, f) + " más que PD"
                                  : ", un " + Percent(-*s.margin, f) + " menos que PD";
  } else {
    margin = ", muy por encima de PD";
  }
  const std::string start =
      "Con Paso " + GeneralNumber(s.pitch, f) + ", la cadena " + ChainName(row.size);
  if (s.strands_needed == 1) return start + " transmite PD con una hilera: " + hp + margin + ".";
  if (s.strands_needed > 1) {
    return start + " necesita " + Strands(s.strands_needed) + ": " + hp + margin + ".";
  }
  return start + " no transmite PD ni con 4 hileras: dan " + hp + margin + ".";
}

std::string SmallestSizeText(const ChainSelection& s, const NumberFormat& f) {
  if (!s.smallest_single) {
    const SizeRating& largest = s.sizes.back();
    return "Ninguna de las ocho cadenas transmite PD con una hilera: la mayor, la " +
           ChainName(largest.size) + ", da " + Hp(largest.hp[0], f) + " hp.";
  }
  const SizeRating& row = s.sizes[*s.smallest_single];
  return "La cadena más pequeña que transmite PD con una hilera es la " + ChainName(row.size) +
         " (Paso " + GeneralNumber(row.size.pitch, f) + "), con " + Hp(row.hp[0], f) + " hp.";
}

std::string RuleWarningText(const RuleWarning& w, const NumberFormat& f,
                            const DesignLimits& limits) {
  const std::string rough = GeneralNumber(limits.rough_below_teeth, f);
  switch (w.kind) {
    case RuleKind::RoughRunning:
    case RuleKind::TooFewTeeth: {
      std::string text = "La rueda menor tiene " + Beyond(w.value, false, f) +
                         " dientes, menos de " + rough +
                         ": la cadena marcha a tirones, porque su "
                         "velocidad varía un " +
                         Percent(w.other, f) + " con cada diente.";
      if (w.kind == RuleKind::TooFewTeeth) {
        text += " Con menos de " + GeneralNumber(limits.avoid_below_teeth, f) +
                " dientes no se recomienda: elija una rueda de " + rough + " o más.";
      }
      return text;
    }
    case RuleKind::TwoStages:
      return "La relación entre los dientes de las ruedas es " + Beyond(w.value, true, f) +
             ", más de " + GeneralNumber(limits.most_ratio, f) +
             ": conviene hacer la transmisión en dos etapas.";
    case RuleKind::LargeSprocket:
      return "La rueda mayor tiene " + Beyond(w.value, true, f) + " dientes, más de " +
             GeneralNumber(limits.most_teeth, f) +
             ": cuando la cadena se alargue con el desgaste, saltará de "
             "los dientes.";
    case RuleKind::ShortWrap:
      return "La cadena abraza la rueda menor solo " + OneDecimal(w.value, f, true) +
             "°, menos de " + GeneralNumber(limits.least_wrap_degrees, f) +
             "°: hace falta una distancia entre centros mayor o una relación "
             "menor.";
    case RuleKind::Overlap:
      return "Las ruedas se solapan: la suma de sus radios, (D1 + D2) / 2 = " +
             FixedTwo(w.value, f) +
             ", no es menor que la distancia entre centros de la cadena "
             "real, " +
             FixedTwo(w.other, f) +
             " (en la unidad de Paso). Hace falta una distancia entre centros mayor.";
    case RuleKind::UnusualCentres: {
      const bool above = w.value > limits.most_usual_centre;
      return "La distancia entre centros de la cadena real es de " + Beyond(w.value, above, f) +
             " pasos, " + (above ? "más" : "menos") + " de " +
             GeneralNumber(above ? limits.most_usual_centre : limits.least_usual_centre, f) +
             ": lo habitual es de " + GeneralNumber(limits.least_usual_centre, f) + " a " +
             GeneralNumber(limits.most_usual_centre, f) + " pasos.";
    }
    case RuleKind::LongCentres:
      return "La distancia entre centros de la cadena real es de " + Beyond(w.value, true, f) +
             " pasos, más de " + GeneralNumber(limits.most_centre, f) +
             ": no se recomienda, porque el ramal flojo cuelga y la cadena azota. Acorte la "
             "distancia o ponga un tensor.";
    case RuleKind::WeakChain:
      return "El factor de seguridad a la rotura es " + Beyond(w.value, false, f) + ", menos de " +
             GeneralNumber(limits.least_safety, f) + ": la cadena tira con más de 1/" +
             GeneralNumber(limits.least_safety, f) +
             " de su resistencia mínima. Elija una cadena mayor o más hileras.";
  }
  return {};
}

std::string NoRuleWarningText(const NumberFormat& f, const DesignLimits& limits) {
  return "Cumple las reglas de diseño: rueda menor de " +
         GeneralNumber(limits.rough_below_teeth, f) + " dientes o más, relación de " +
         GeneralNumber(limits.most_ratio, f) + " o menos, rueda mayor de " +
         GeneralNumber(limits.most_teeth, f) + " dientes o menos y abrazamiento de " +
         GeneralNumber(limits.least_wrap_degrees, f) + "° o más.";
}

std::string RealChainText(const ChainSelection& s, const NumberFormat& f) {
  return "Cadena real: " + GeneralNumber(s.chain.links, f) +
         " eslabones, el número par a partir de L = " + FixedTwo(s.chain.length, f) +
         " pasos; la distancia entre centros es de " + FixedTwo(s.chain.C, f) + " pasos, " +
         FixedTwo(s.chain.Cin, f) + " en la unidad de Paso.";
}

SelectionPage SelectionPageFor(const std::optional<CompletedDrive>& completed, bool calculated,
                               const NumberFormat& f, const DesignLimits& limits) {
  SelectionPage page;
  if (!completed) {
    page.notice = calculated ? FailedCalculationText() : NoCalculationText();
    return page;
  }
  const SelectionOutcome outcome = SelectChain(*completed, limits);
  if (outcome.unratable) {
    page.notice = UnratableText(*outcome.unratable, *completed, f, limits);
    return page;
  }
  const ChainSelection& s = outcome.selection;
  page.rated = RatedSprocketText(s, f);
  page.table_title = SizeTableTitle(s, f);
  page.header = SizeTableHeader();
  for (std::size_t k = 0; k < s.sizes.size(); ++k) {
    page.rows.push_back(SizeTableCells(s, k, f));
    auto& carries = page.carries.emplace_back();
    for (std::size_t n = 0; n < carries.size(); ++n) {
      carries[n] = s.sizes[k].Carries(static_cast<int>(n) + 1, s.PD);
    }
  }
  page.typed = s.typed;
  page.legend = SizeTableLegend(s);
  page.typed_pitch = TypedPitchText(s, f);
  page.smallest = SmallestSizeText(s, f);
  for (const RuleWarning& w : s.warnings) page.warnings.push_back(RuleWarningText(w, f, limits));
  if (page.warnings.empty()) page.warnings.push_back(NoRuleWarningText(f, limits));
  page.chain = RealChainText(s, f);
  return page;
}

}  // namespace rolvia
