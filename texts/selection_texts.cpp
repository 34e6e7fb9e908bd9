// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Rolvia developers

#include "texts/selection_texts.h"

#include <algorithm>
#include <cmath>

#include "calc/chain_rating.h"
#include "calc/chain_strength.h"
#include "calc/number_to_text.h"
#include "calc/sprocket_size.h"
#include "texts/measure_text.h"
#include "texts/plain_number.h"

namespace rolvia {
namespace {

// Turns a chain selection into the sentences and table cells of the selection page.
// SelectionPageFor leads: it reads the typed distance, has SelectChain do the calculation, and
// hands the resulting ChainSelection to the text functions, one after another. Without a completed
// drive, or with one that cannot be rated, the page carries a notice alone. Two fields steer the
// wording in several functions: `typed`, empty when Paso matches none of the sizes, and
// `strands_needed`, zero when no strand count carries PD. The rounding helpers keep a value
// reported as past a limit from reading as the limit itself.
std::string Hp(double hp, const NumberFormat& f) { return FixedTwo(hp, f); }

// A value said to be beyond a limit, rounded to two decimals away from the
// limit: up for "more than", down for "less than".
std::string Beyond(double value, bool above, const NumberFormat& f) {
  // Values too large for hundredths are whole numbers anyway.
  if (value == std::floor(value)) return GeneralNumber(value, f);
  // A ratio of 7.001 against a limit of 7 gives 700.1, then 701, and reads 7,01; rounding to the
  // nearest would print 7,00 and contradict "más de 7".
  const double hundredths = above ? std::ceil(value * 100) : std::floor(value * 100);
  return FixedTwo(hundredths / 100, f);
}

// The same for the newer rules, closer to the value: rounded to the nearest
// hundredth, unless that reaches the limit, and then the hundredth just
// beyond it, so that a distance of 80.01 pitches, a hair over in binary,
// reads 80,01 rather than 80,02.
std::string PastLimit(double value, double limit, bool above, const NumberFormat& f) {
  if (value == std::floor(value)) return GeneralNumber(value, f);
  double hundredths = std::round(value * 100);
  // With a limit of 80, the value 80.001 rounds to 8000 hundredths, which is the limit, so it is
  // moved to 8001 and reads 80,01. Taking the floor first also gives the next hundredth when the
  // limit is not a whole number of hundredths.
  if (above && hundredths <= limit * 100) hundredths = std::floor(limit * 100) + 1;
  // The mirror case: 6.998 under a limit of 7 rounds to 700 hundredths and is moved to 699, so it
  // reads 6,99.
  if (!above && hundredths >= limit * 100) hundredths = std::ceil(limit * 100) - 1;
  return FixedTwo(hundredths / 100, f);
}

// To one decimal, rounded half away from zero; `down` truncates instead, for
// a value said to be under a limit.
std::string OneDecimal(double value, const NumberFormat& f, bool down = false) {
  // The product is tested, not the value, because a large finite value can overflow once
  // multiplied by ten.
  if (!std::isfinite(value * 10)) return GeneralNumber(value, f);  // whole at that size
  // Truncating turns 119.97 into 119,9; rounding would give 120,0, which is not under a limit of
  // 120.
  const double tenths = down ? std::floor(value * 10) : std::round(value * 10);
  std::string text = FixedTwo(tenths / 10, f);
  text.pop_back();  // the hundredths digit, always 0 here
  return text;
}

// A percentage followed by a non-breaking space and the sign, as Spanish
// writes it: "31,7 %".
std::string Percent(double fraction, const NumberFormat& f) {
  // Takes a fraction and multiplies it here, so 0.317 reads 31,7 %; PercentTwo below expects a
  // figure that is already a percentage. The space is non-breaking so that the sign cannot wrap
  // onto the next line alone.
  return OneDecimal(fraction * 100, f) + "\u00A0%";
}

std::string ChainName(const ChainSize& size) { return "n.º " + std::to_string(size.number); }

// A count of zero would read "0 hileras", so ChainSpeedText puts kMostStrands in its place before
// calling.
std::string Strands(int count) {
  return count == 1 ? std::string("una hilera") : std::to_string(count) + " hileras";
}

// A size's rating, in hp alone when Pm is in hp, as the window always said
// it, and first in kW with hp beside it when Pm is in kW.
std::string Rating(double hp, const ChainSelection& s, const NumberFormat& f) {
  if (s.power_unit == PowerUnit::Hp) return Hp(hp, f) + " hp";
  return PowerText(hp, hp * kKilowattsPerHp, s.power_unit, f);
}

// A size's pitch in the unit of Paso: "0,625", or "15,875 mm".
std::string SizePitch(const ChainSize& size, PitchUnit unit, const NumberFormat& f) {
  // The sizes keep their pitch in inches whatever unit Paso was typed in, so only the millimetre
  // branch converts.
  if (unit == PitchUnit::Inches) return GeneralNumber(size.pitch, f);
  return GeneralNumber(size.pitch * kMillimetresPerInch, f) + " mm";
}

// The typed pitch, with its unit in millimetres only, as in inches the
// window has always written it.
std::string TypedPasoText(const ChainSelection& s, const NumberFormat& f) {
  // s.pitch is already in the unit the user typed, so nothing is converted here, unlike in
  // SizePitch.
  const std::string pitch = GeneralNumber(s.pitch, f);
  return s.pitch_unit == PitchUnit::Inches ? pitch : pitch + " mm";
}

// A percentage with two decimals, for the wear limit: "2,99 %".
std::string PercentTwo(double percent, const NumberFormat& f) {
  return TwoDecimals(percent, f) + "\u00A0%";
}

std::string Pitches(double pitches, const NumberFormat& f) {
  return TwoDecimals(pitches, f) + " pasos";
}

const char* LubricationName(Lubrication type) {
  switch (type) {
    case Lubrication::I: return "I";
    case Lubrication::II: return "II";
    case Lubrication::III: return "III";
  }
  // Reached only by a value outside the three enumerators; the column then stays blank.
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

// The second entry follows the unit of Paso, so a distance can be typed in pitches or in that
// unit, but not in the other one: a pitch in millimetres offers "pasos" and "mm".
std::array<std::string, 2> DistanceUnitEntries(PitchUnit pitch_unit) {
  return {"pasos", UnitSymbol(pitch_unit)};
}

// An empty box and a usable distance both give an empty message. The other statuses say what to
// correct, and for those SelectionPageFor drops the centre distance from the selection.
std::string DistanceMessage(CentreReading::Status status, const ChainSelection& s,
                            const NumberFormat& f) {
  switch (status) {
    case CentreReading::Status::Empty:
    case CentreReading::Status::Distance: return {};
    case CentreReading::Status::NotANumber:
      // The sample with decimals goes through the user's format, so it also shows which decimal
      // sign to type: 39,37 or 39.37.
      return "La distancia entre centros no es un número: escriba solo el número, como 30 o " +
             GeneralNumber(39.37, f) + ".";
    case CentreReading::Status::NotPositive:
      return "La distancia entre centros debe ser mayor que 0.";
    case CentreReading::Status::TooShort: {
      // Both pitch diameters are in the unit of Paso, and so is the distance at which the
      // sprockets touch. Dividing it by the pitch gives pitches: 6 inches at a pitch of 0.5 are 12
      // pitches.
      const double touching =
          TouchingCentres(s.sprockets[0].pitch_diameter, s.sprockets[1].pitch_diameter);
      return "A esa distancia las ruedas se solapan y no cabe ninguna cadena: se tocan a " +
             Pitches(touching / s.pitch, f) + ", " + LengthText(touching, s.pitch_unit, f) +
             ". Escriba una distancia mayor.";
    }
    case CentreReading::Status::OutOfRange:
      return "Con esa distancia entre centros la cadena tendría " +
             GeneralNumber(kLongestChain, f) + " pasos o más: no se puede calcular.";
  }
  return {};
}

// Names the value that keeps the drive from being rated, shows what it is, and says which bound it
// misses. Z2 and PD are results, not inputs, so their messages also tell the user which inputs to
// go back to.
std::string UnratableText(Unratable value, const CompletedDrive& d, const NumberFormat& f,
                          const DesignLimits& limits, PowerUnit power_unit) {
  const std::string intro = "No se puede elegir la cadena: ";
  // The ending shared by the Z1 and Z2 messages. Z2 adds its advice after the full stop that
  // closes this text.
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
      // d.PD is in the unit Pm was typed in, so only the unit's name changes here and no
      // conversion is made.
      return intro + "PD es " + Hp(d.PD, f) + (power_unit == PowerUnit::Hp ? " hp" : " kW") +
             " y debe ser mayor que 0. Revise Pm y los tipos de carga e impulsor.";
    case Unratable::Paso:
      return intro + "Paso es " + GeneralNumber(d.pitch, f) + " y debe ser mayor que 0.";
  }
  return {};
}

// The chain is rated on the smaller sprocket. In a drive that raises the speed, that is the driven
// one, and the speed quoted for it is NR instead of ne, so the sentence says why Z2 is used. PD is
// written in both units, the typed one first.
std::string RatedSprocketText(const ChainSelection& s, const NumberFormat& f) {
  const std::string power = "PD = " + PowerText(s.PD, s.PD_kW, s.power_unit, f);
  const std::string where =
      PlainNumber(s.sprocket.teeth, f) + " dientes a " + PlainNumber(s.sprocket.rpm, f) + " rpm";
  if (s.sprocket.driven) {
    return "Esta transmisión multiplica la velocidad, así que la rueda menor es la conducida, "
           "Z2: la cadena se elige para " +
           power + " en ella, con " + where + " (NR).";
  }
  return "Se elige la cadena para " + power + " en la rueda menor, la motriz Z1: " + where + ".";
}

// The table stays in hp even when Pm is in kW, unlike the sentences that go through Rating.
std::string SizeTableTitle(const ChainSelection& s, const NumberFormat& f) {
  return "Potencia nominal en hp, con " + PlainNumber(s.sprocket.teeth, f) + " dientes a " +
         PlainNumber(s.sprocket.rpm, f) + " rpm:";
}

// The order must match the indexes SizeTableCells fills: 0 for the name, 1 for the pitch, 2 to 5
// for one to four strands, 6 for the lubrication.
SizeTableRow SizeTableHeader() {
  return {"Cadena",    "Paso (pulg)", "1 hilera",   "2 hileras",
          "3 hileras", "4 hileras",   "Lubricación"};
}

SizeTableRow SizeTableCells(const ChainSelection& s, std::size_t k, const NumberFormat& f) {
  const SizeRating& row = s.sizes[k];
  SizeTableRow cells;
  // Comparing an empty optional with an index gives false, so no row is marked when the typed
  // pitch belongs to none of the sizes.
  cells[0] = (s.typed == k ? "▶ " : "") + ChainName(row.size);
  cells[1] = GeneralNumber(row.size.pitch, f);
  // hp[n] is the rating with n + 1 strands and goes into column n + 2, so hp[0] fills "1 hilera".
  for (std::size_t n = 0; n < row.hp.size(); ++n) {
    std::string& cell = cells[2 + n];
    cell = Hp(row.hp[n], f);
    // Carries counts strands from one, hence the + 1, and compares in hp, the unit of s.PD. The
    // tick is added to the text of the rating, so a cell that carries PD is not a bare number.
    if (row.Carries(static_cast<int>(n) + 1, s.PD)) cell += " ✓";
  }
  cells[6] = LubricationName(row.lubrication);
  return cells;
}

std::string SizeTableLegend(const ChainSelection& s) {
  std::string legend = "✓ transmite PD. ";
  // The arrow is explained only when SizeTableCells has put one in a row.
  if (s.typed) legend += "▶ la cadena del Paso escrito. ";
  return legend +
         "Lubricación a la velocidad de cada cadena: I manual o por goteo, II en baño o con "
         "disco, III por chorro de aceite.";
}

// Says how the chain of the typed pitch fares: not among the sizes, enough with one strand, enough
// with several, or not enough even with four.
std::string TypedPitchText(const ChainSelection& s, const NumberFormat& f) {
  if (!s.typed) {
    const std::string none = "Paso " + TypedPasoText(s, f) +
                             " no es el de ninguna de las ocho cadenas: esta ventana evalúa solo "
                             "las cadenas n.º 40 a 160, con Paso ";
    // In inches the range is written out as ½ to 2; in millimetres it is taken from the first and
    // last sizes, which gives 12,7 mm to 50,8 mm. This relies on kChainSizes running from the
    // smallest pitch to the largest.
    if (s.pitch_unit == PitchUnit::Inches) return none + "en pulgadas (de ½ a 2).";
    return none + "de " + SizePitch(kChainSizes.front(), s.pitch_unit, f) + " a " +
           SizePitch(kChainSizes.back(), s.pitch_unit, f) + ".";
  }
  const SizeRating& row = s.sizes[*s.typed];
  // When no strand count is enough, the rating with the most strands is shown instead, to tell how
  // far short even that falls. It also keeps the index below from becoming -1.
  const int shown = s.strands_needed > 0 ? s.strands_needed : kMostStrands;
  const std::string hp = Rating(row.hp[static_cast<std::size_t>(shown - 1)], s, f);
  std::string margin;
  // The margin is a fraction of PD, tested after scaling to a percentage because that product can
  // overflow. When PD is not reached, the margin is negative and its sign is turned round: -0.12
  // reads "un 12,0 % menos que PD".
  if (s.margin && std::isfinite(*s.margin * 100)) {
    margin = s.strands_needed > 0 ? ", un " + Percent(*s.margin, f) + " más que PD"
                                  : ", un " + Percent(-*s.margin, f) + " menos que PD";
  } else {
    margin = ", muy por encima de PD";
  }
  const std::string start =
      "Con Paso " + TypedPasoText(s, f) + ", la cadena " + ChainName(row.size);
  if (s.strands_needed == 1) return start + " transmite PD con una hilera: " + hp + margin + ".";
  if (s.strands_needed > 1) {
    return start + " necesita " + Strands(s.strands_needed) + ": " + hp + margin + ".";
  }
  return start + " no transmite PD ni con 4 hileras: dan " + hp + margin + ".";
}

std::string SmallestSizeText(const ChainSelection& s, const NumberFormat& f) {
  // With no size strong enough on one strand, the sentence falls back on the last size, the
  // largest, and its single-strand rating, so the user sees the most that one strand can give.
  if (!s.smallest_single) {
    const SizeRating& largest = s.sizes.back();
    return "Ninguna de las ocho cadenas transmite PD con una hilera: la mayor, la " +
           ChainName(largest.size) + ", da " + Rating(largest.hp[0], s, f) + ".";
  }
  // smallest_single is an index into s.sizes, as `typed` is; it may be read only after the test
  // above.
  const SizeRating& row = s.sizes[*s.smallest_single];
  return "La cadena más pequeña que transmite PD con una hilera es la " + ChainName(row.size) +
         " (Paso " + SizePitch(row.size, s.pitch_unit, f) + "), con " + Rating(row.hp[0], s, f) +
         ".";
}

std::string ChainSpeedText(const ChainSelection& s, const NumberFormat& f) {
  const std::string speed = "corre a " + SpeedText(s.speed, f) + ".";
  // A pitch outside the eight sizes still has a chain speed, but no rating to put beside it.
  if (!s.typed) {
    return "La cadena de Paso " + GeneralNumber(s.pitch, f) + " " + UnitSymbol(s.pitch_unit) + " " +
           speed;
  }
  const SizeRating& row = s.sizes[*s.typed];
  // The same choice as in TypedPitchText, so both sentences speak of the same number of strands
  // and the same rating.
  const int shown = s.strands_needed > 0 ? s.strands_needed : kMostStrands;
  const double hp = row.hp[static_cast<std::size_t>(shown - 1)];
  // Goes to PowerText directly, so the rating has both units here, whereas Rating leaves out kW
  // when Pm is in hp.
  return "Con " + Strands(shown) + ", la cadena " + ChainName(row.size) + " da " +
         PowerText(hp, hp * kKilowattsPerHp, s.power_unit, f) + " y " + speed;
}

std::string LubricationText(const ChainSelection& s, const NumberFormat& f) {
  if (!s.typed) {
    return "La lubricación se da para las cadenas de las ocho medidas, en la última columna de "
           "la tabla.";
  }
  // The limits are read from the size itself, since they differ from chain to chain, and the type
  // comes from the same row as the last column of the table, so sentence and table agree.
  const SizeRating& row = s.sizes[*s.typed];
  const std::string one = GeneralNumber(row.size.type_one_up_to, f);
  const std::string two = GeneralNumber(row.size.type_two_up_to, f);
  std::string type;
  switch (row.lubrication) {
    case Lubrication::I: type = "I, manual o por goteo, hasta " + one; break;
    case Lubrication::II: type = "II, en baño o con disco, de " + one + " a " + two; break;
    case Lubrication::III: type = "III, por chorro de aceite, a más de " + two; break;
  }
  return "Lubricación de la cadena " + ChainName(row.size) + " a esa velocidad: tipo " + type +
         " ft/min para esta cadena.";
}

// The formula is shown with the constant the program holds, while the pull itself was worked out
// by the selection. With PD = 6.5 hp at 625 ft/min, 33000 · 6.5 / 625 gives 343.2 lbf. PD enters
// in hp even when Pm was typed in kW.
std::string PullText(const ChainSelection& s, const NumberFormat& f) {
  return "La cadena tira con F = " + GeneralNumber(kFootPoundsPerMinutePerHp, f) +
         " · PD / v = " + ForceText(s.pull.pull, f) + ", con PD en hp y v en ft/min.";
}

std::string StrengthText(const ChainSelection& s, const NumberFormat& f,
                         const DesignLimits& limits) {
  // Both are needed: `typed` names the chain, and the strength is dereferenced further down.
  if (!s.typed || !s.pull.strength) {
    return "La resistencia a la rotura y el factor de seguridad se dan solo para las cadenas "
           "ANSI de las ocho medidas, n.º 40 a 160.";
  }
  std::string text = "La cadena " + ChainName(s.sizes[*s.typed].size) + " con " +
                     Strands(s.pull.strands) + " resiste a la rotura al menos " +
                     ForceText(*s.pull.strength, f) + ", " +
                     GeneralNumber(kStrengthPerSquareInch, f) +
                     " · p² lbf por hilera con p en pulgadas (ANSI/ASME B29.1)";
  // Without a safety factor the sentence closes after the strength, which is still worth giving.
  if (!s.pull.safety) return text + ".";
  const double safety = *s.pull.safety;
  // Below the limit, the factor is rounded as in the WeakChain warning, so the two show the same
  // figure: with a limit of 7, a factor of 6.998 reads 6,99 in both. At or above the limit the
  // usual two decimals serve, and an infinite factor reads "—".
  return text + ": un factor de seguridad de " +
         (safety < limits.least_safety ? PastLimit(safety, limits.least_safety, false, f)
                                       : TwoDecimals(safety, f)) +
         " sobre la tracción.";
}

std::array<std::string, 2> SprocketTexts(const ChainSelection& s, const NumberFormat& f) {
  std::array<std::string, 2> texts;
  // Index 0 is the driving sprocket and 1 the driven one, whichever is larger. The names Z1 and
  // D1, or Z2 and D2, hang on that order alone.
  for (std::size_t k = 0; k < texts.size(); ++k) {
    const SprocketSize& sprocket = s.sprockets[k];
    texts[k] = std::string(k == 0 ? "Rueda motriz Z1, " : "Rueda conducida Z2, ") +
               PlainNumber(sprocket.teeth, f) + " dientes: diámetro primitivo " +
               (k == 0 ? "D1" : "D2") + " = " +
               LengthText(sprocket.pitch_diameter, s.pitch_unit, f) + ", exterior " +
               LengthText(sprocket.outside_diameter, s.pitch_unit, f) + ".";
  }
  return texts;
}

std::string WearText(const ChainSelection& s, const NumberFormat& f, const DesignLimits& limits) {
  // The larger sprocket sets the wear limit. In a drive that raises the speed it is the driving
  // one, so both tooth counts are compared instead of taking Z2.
  const double more = std::max(s.sprockets[0].teeth, s.sprockets[1].teeth);
  // s.stretch_limit arrives already calculated; the sentence only spells out the two terms it is
  // the lesser of. A change to that rule in the selection has to be made in these words too.
  return "Desgaste: cambie la cadena cuando se haya alargado un " + PercentTwo(s.stretch_limit, f) +
         ", el menor de " + GeneralNumber(limits.most_stretch, f) + "\u00A0% y " +
         GeneralNumber(limits.stretch_teeth, f) + " / " + PlainNumber(more, f) + "\u00A0% (" +
         PlainNumber(more, f) +
         " dientes en la rueda mayor); con centros fijos o para una marcha suave, hacia el " +
         GeneralNumber(limits.smooth_stretch, f) + "\u00A0%.";
}

// Words one broken rule. The meaning of w.value and w.other depends on the kind: w.value is the
// quantity that broke the rule, and w.other, where it is used, a second figure such as the speed
// variation, the real centre distance or ns. The limits quoted come from `limits`, which must be
// the set the selection was checked against, or the figures and the words would disagree.
std::string RuleWarningText(const RuleWarning& w, const NumberFormat& f,
                            const DesignLimits& limits) {
  const std::string rough = GeneralNumber(limits.rough_below_teeth, f);
  switch (w.kind) {
    // Two degrees of the same trouble share the first sentence; the graver one adds its advice
    // against so few teeth. w.other is a fraction, which Percent scales.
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
      // Truncated, not rounded: with a limit of 120°, a wrap of 119.96° reads 119,9°, where
      // rounding would claim that 120,0° is less than 120°.
      return "La cadena abraza la rueda menor solo " + OneDecimal(w.value, f, true) +
             "°, menos de " + GeneralNumber(limits.least_wrap_degrees, f) +
             "°: hace falta una distancia entre centros mayor o una relación "
             "menor.";
    // Both figures are in the unit of Paso, so they can be compared as they stand. The rule also
    // covers sprockets that just touch, hence "no es menor que" in the text.
    case RuleKind::Overlap:
      return "Las ruedas se solapan: la suma de sus radios, (D1 + D2) / 2 = " +
             FixedTwo(w.value, f) +
             ", no es menor que la distancia entre centros de la cadena "
             "real, " +
             FixedTwo(w.other, f) +
             " (en la unidad de Paso). Hace falta una distancia entre centros mayor.";
    case RuleKind::UnusualCentres: {
      // One kind covers both sides of the usual range, so the side is worked out again here. If
      // the range were 30 to 50 pitches, 52.3 would be set against 50 with "más", and 28.4 against
      // 30 with "menos". The same limit then guides the rounding.
      const bool above = w.value > limits.most_usual_centre;
      const double limit = above ? limits.most_usual_centre : limits.least_usual_centre;
      return "La distancia entre centros de la cadena real es de " +
             PastLimit(w.value, limit, above, f) + " pasos, " + (above ? "más" : "menos") + " de " +
             GeneralNumber(limit, f) + ": lo habitual es de " +
             GeneralNumber(limits.least_usual_centre, f) + " a " +
             GeneralNumber(limits.most_usual_centre, f) + " pasos.";
    }
    case RuleKind::LongCentres:
      return "La distancia entre centros de la cadena real es de " +
             PastLimit(w.value, limits.most_centre, true, f) + " pasos, más de " +
             GeneralNumber(limits.most_centre, f) +
             ": no se recomienda, porque el ramal flojo cuelga y la cadena azota. Acorte la "
             "distancia o ponga un tensor.";
    // The limit serves twice: a safety factor under 7, say, is the same as a pull of more than 1/7
    // of the strength.
    case RuleKind::WeakChain:
      return "El factor de seguridad a la rotura es " +
             PastLimit(w.value, limits.least_safety, false, f) + ", menos de " +
             GeneralNumber(limits.least_safety, f) + ": la cadena tira con más de 1/" +
             GeneralNumber(limits.least_safety, f) +
             " de su resistencia mínima. Elija una cadena mayor o más hileras.";
    case RuleKind::SpeedOff: {
      // The deviation is taken as a percentage of the wanted speed, whichever way it goes: NR =
      // 340 against ns = 325 gives 15 / 325, or 4,62 %. It is worked out from the unrounded
      // speeds, so it may differ slightly from what the printed ones give.
      const double off = std::fabs(w.value - w.other) / w.other * 100;
      return "La velocidad real de la rueda conducida, NR = " + PlainNumber(w.value, f) +
             " rpm, se aparta de la deseada, ns = " + PlainNumber(w.other, f) + " rpm, un " +
             PastLimit(off, limits.most_speed_error, true, f) + "\u00A0%, más del " +
             GeneralNumber(limits.most_speed_error, f) +
             "\u00A0%: pruebe con otro número de dientes Z1.";
    }
  }
  return {};
}

// Stands in for the warnings when there are none. The figures are read from `limits`, so the text
// follows a change of limits, but a new rule would have to be added to the wording by hand.
std::string NoRuleWarningText(const NumberFormat& f, const DesignLimits& limits) {
  return "Cumple las reglas de diseño: rueda menor de " +
         GeneralNumber(limits.rough_below_teeth, f) + " dientes o más, relación de " +
         GeneralNumber(limits.most_ratio, f) + " o menos, rueda mayor de " +
         GeneralNumber(limits.most_teeth, f) + " dientes o menos y abrazamiento de " +
         GeneralNumber(limits.least_wrap_degrees, f) + "° o más.";
}

// Leaves out the wrap angle, which depends on the centre distance: without a valid distance that
// rule has not been judged, and the text must not say it is met.
std::string NoTeethRuleWarningText(const NumberFormat& f, const DesignLimits& limits) {
  return "Cumple las reglas de diseño sobre los dientes: rueda menor de " +
         GeneralNumber(limits.rough_below_teeth, f) + " dientes o más, relación de " +
         GeneralNumber(limits.most_ratio, f) + " o menos y rueda mayor de " +
         GeneralNumber(limits.most_teeth, f) +
         " dientes o menos. Las de la distancia entre centros esperan a una distancia válida.";
}

std::string RealChainText(const ChainSelection& s, const NumberFormat& f,
                          const DesignLimits& limits) {
  const RealChain& chain = s.chain;
  // The tolerance is named only where it changed the number of links.
  const std::string from =
      chain.links < chain.length
          ? ", con una tolerancia de " + GeneralNumber(limits.length_tolerance, f) + " pasos"
          : "";
  switch (s.centre.kind) {
    // The distance is the main window's own, so the sentence sets out from L and gives the
    // resulting centre distance without naming a choice.
    case CentreChoice::Kind::MainWindow:
      return "Cadena real: " + GeneralNumber(chain.links, f) +
             " eslabones, el número par a partir de L = " + TwoDecimals(chain.length, f) +
             " pasos" + from + "; la distancia entre centros es de " + TwoDecimals(chain.C, f) +
             " pasos, " + TwoDecimals(chain.Cin, f) + " en la unidad de Paso.";
    // The chosen distance is held in pitches, so it is multiplied by the pitch to show it as a
    // length: 30.5 pitches of 0.5 inches are 15,25 pulg (387,35 mm). The exact distance at the end
    // can differ from the chosen one, because the links are a whole, even number.
    case CentreChoice::Kind::Chosen:
      return "Cadena real a la distancia elegida, " + Pitches(s.centre.pitches, f) + ", " +
             LengthText(s.centre.pitches * s.pitch, s.pitch_unit, f) +
             ": L = " + Pitches(chain.length, f) + ", así que " + GeneralNumber(chain.links, f) +
             " eslabones, el número par a partir de L" + from +
             "; la distancia entre centros exacta es de " + Pitches(chain.C, f) + ", " +
             LengthText(chain.Cin, s.pitch_unit, f) + ".";
    case CentreChoice::Kind::None: return {};
  }
  return {};
}

// Explains why the main window's L and the real chain's links need not agree: L is the length for
// a fixed centre distance and may keep a fraction, while the chain has a whole, even number of
// links, perhaps at another distance.
std::string ChainRelationText(const ChainSelection& s, const NumberFormat& f) {
  const std::string main = "L = " + Pitches(s.main_length, f) +
                           " en la ventana principal es la longitud para " +
                           GeneralNumber(kMainWindowCentre, f) + " pasos; ";
  const std::string links = GeneralNumber(s.chain.links, f) + " eslabones, un número entero y par";
  switch (s.centre.kind) {
    case CentreChoice::Kind::MainWindow:
      return main + "la cadena real tiene " + links + ", a " + Pitches(s.chain.C, f) +
             " entre centros: " + LengthText(s.chain.Cin, s.pitch_unit, f) + ".";
    // The distance is not repeated here, since RealChainText gives it for this case.
    case CentreChoice::Kind::Chosen:
      return main + "a la distancia elegida, la cadena real tiene " + links + ".";
    case CentreChoice::Kind::None: return {};
  }
  return {};
}

// Fills the page in the order the calculation needs: first the drive, then the typed distance,
// then the selection that depends on both, and last the texts. An early return leaves the other
// fields as they were created, so whoever shows the page should look at the notice first.
SelectionPage SelectionPageFor(const std::optional<CompletedDrive>& completed, bool calculated,
                               const NumberFormat& f, const SelectionInputs& inputs,
                               const DesignLimits& limits) {
  SelectionPage page;
  // `calculated` tells apart the two reasons for having no drive: a calculation that stopped in an
  // error, and none made yet.
  if (!completed) {
    page.notice = calculated ? FailedCalculationText() : NoCalculationText();
    return page;
  }
  const CompletedDrive& d = *completed;
  // Read before the selection because the centre distance is one of its settings. It needs the
  // pitch and both tooth counts to judge whether the sprockets fit and how long the chain would
  // be.
  const CentreReading reading =
      ReadCentreDistance(inputs.distance, inputs.distance_unit, d.pitch, d.Z1, d.z2, f);
  SelectionSettings settings{inputs.pitch_unit, inputs.power_unit, {}};
  switch (reading.status) {
    // An empty box is not an error: the settings keep the default centre they were created with.
    case CentreReading::Status::Empty: break;
    case CentreReading::Status::Distance:
      settings.centre = {CentreChoice::Kind::Chosen, reading.pitches};
      break;
    // A distance that cannot be used takes the centre out of the selection instead of falling back
    // on another one. The rest of the page is still filled in, RealChainText and ChainRelationText
    // come out empty, and distance_message says what to correct.
    default: settings.centre = {CentreChoice::Kind::None, 0};
  }
  const SelectionOutcome outcome = SelectChain(d, settings, limits);
  // The selection is read only after this test, since a drive that cannot be rated has nothing to
  // show but its reason.
  if (outcome.unratable) {
    page.notice = UnratableText(*outcome.unratable, d, f, limits, inputs.power_unit);
    return page;
  }
  const ChainSelection& s = outcome.selection;
  page.rated = RatedSprocketText(s, f);
  page.table_title = SizeTableTitle(s, f);
  page.header = SizeTableHeader();
  for (std::size_t k = 0; k < s.sizes.size(); ++k) {
    page.rows.push_back(SizeTableCells(s, k, f));
    // Keeps the ticks as flags beside the row's text, so a cell can be marked without searching it
    // for "✓". The test is the one SizeTableCells makes, with strands again counted from one, so
    // flags and ticks agree. The reference is used up before the next row is added, which could
    // move the vector's contents.
    auto& carries = page.carries.emplace_back();
    for (std::size_t n = 0; n < carries.size(); ++n) {
      carries[n] = s.sizes[k].Carries(static_cast<int>(n) + 1, s.PD);
    }
  }
  page.typed = s.typed;
  page.legend = SizeTableLegend(s);
  page.typed_pitch = TypedPitchText(s, f);
  page.smallest = SmallestSizeText(s, f);
  page.speed = ChainSpeedText(s, f);
  page.lubrication = LubricationText(s, f);
  page.pull = PullText(s, f);
  page.strength = StrengthText(s, f, limits);
  page.sprockets = SprocketTexts(s, f);
  page.wear = WearText(s, f, limits);
  for (const RuleWarning& w : s.warnings) page.warnings.push_back(RuleWarningText(w, f, limits));
  const bool centred = s.centre.kind != CentreChoice::Kind::None;
  // With no rule broken, one sentence says so, and the list of a filled page is therefore not
  // empty. Which sentence depends on whether there was a centre distance to judge. A front end
  // cannot take the presence of an entry here as a sign of trouble.
  if (page.warnings.empty()) {
    page.warnings.push_back(centred ? NoRuleWarningText(f, limits)
                                    : NoTeethRuleWarningText(f, limits));
  }
  page.chain = RealChainText(s, f, limits);
  page.chain_relation = ChainRelationText(s, f);
  // Comes from the reading, not from the selection's centre, which no longer tells why a distance
  // was refused.
  page.distance_message = DistanceMessage(reading.status, s, f);
  page.geometry = GeometryOf(s);
  return page;
}

// For callers without a distance or units of their own: default SelectionInputs are passed on, so
// both overloads build the page by the same path.
SelectionPage SelectionPageFor(const std::optional<CompletedDrive>& completed, bool calculated,
                               const NumberFormat& f, const DesignLimits& limits) {
  return SelectionPageFor(completed, calculated, f, SelectionInputs{}, limits);
}

}  // namespace rolvia
