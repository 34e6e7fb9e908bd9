// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Rolvia developers

// The selection window's lines of the designer's own drive: its units, the
// chosen centre distance, the pull and strength, the outside diameters and
// the wear limit, and the rules on the centre distance and the strength.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "calc/calc_error.h"
#include "calc/drive_calculation.h"
#include "tests/drives.h"
#include "texts/drawing_text.h"
#include "texts/measure_text.h"
#include "texts/selection_texts.h"

namespace rolvia {
namespace {

// Checks the Spanish sentences of the selection page against figures that can be worked out by
// hand. Typed boxes go through Completed to a finished drive, and SelectionPageFor combines that
// drive with the window's distance and units into a page of separate strings, warnings, table rows
// and an optional geometry. Some tests compare whole sentences, others just the part that a rule
// or limit changes. The later ones call the text functions directly, build drives by hand to land
// on a threshold, or draw thousands of extreme inputs in search of a value that is not a number.
const NumberFormat kFullStop{".", ","};
const NumberFormat kComma{",", "."};

using fixture::Chosen;
using fixture::Completed;

// The one format both reads the boxes and writes the page, so a test that passes kFullStop has to
// type its numbers with a full stop too.
SelectionPage PageFor(const DriveInputs& inputs, const SelectionInputs& window,
                      const NumberFormat& format = kComma) {
  return SelectionPageFor(Completed(inputs, format), true, format, window);
}

// The defaults are pitches, inches and hp, so a test names just the units it is about.
SelectionInputs Window(std::string distance, DistanceUnit unit = DistanceUnit::Pitches,
                       PitchUnit pitch = PitchUnit::Inches, PowerUnit power = PowerUnit::Hp) {
  return {std::move(distance), unit, pitch, power};
}

bool Contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

TEST(SelectionDesignTexts, TheDefaultsPage) {
  // Z2 is 750 × 20 / 325 = 46,15, taken as 46 teeth, and PD is 5 × 1,3 = 6,50 hp. The figures
  // below follow from these and Paso .5.
  const SelectionPage page = PageFor(Chosen(), {});
  // The speed is Paso × Z1 × ne / 12 = 0,5 × 20 × 750 / 12 = 625 ft/min.
  EXPECT_EQ(page.speed,
            "Con 2 hileras, la cadena n.º 40 da 8,56 hp (6,39 kW) y corre a 625 ft/min "
            "(3,18 m/s).");
  // 33000 × 6,50 / 625 = 343,20 lbf.
  EXPECT_EQ(page.pull,
            "La cadena tira con F = 33000 · PD / v = 343,20 lbf (1526,63 N), con PD en hp y v en "
            "ft/min.");
  // 12500 × 0,5² × 2 strands = 6250 lbf, and 6250 / 343,20 = 18,21.
  EXPECT_EQ(page.strength,
            "La cadena n.º 40 con 2 hileras resiste a la rotura al menos 6250,00 lbf (27801,39 N), "
            "12500 · p² lbf por hilera con p en pulgadas (ANSI/ASME B29.1): un factor de "
            "seguridad de 18,21 sobre la tracción.");
  // D1 = 0,5 / sin(180° / 20) = 3,196 pulg. The outside diameter is 0,5 × (0,6 + cot(180° / 20)) =
  // 3,457 pulg.
  EXPECT_EQ(page.sprockets[0],
            "Rueda motriz Z1, 20 dientes: diámetro primitivo D1 = 3,20 pulg (81,18 mm), exterior "
            "3,46 pulg (87,80 mm).");
  EXPECT_EQ(page.sprockets[1],
            "Rueda conducida Z2, 46 dientes: diámetro primitivo D2 = 7,33 pulg (186,10 mm), "
            "exterior 7,61 pulg (193,29 mm).");
  // 200 / 46 = 4,35, so the fixed 3 % is the smaller and sets the limit. The spaces before the
  // percent signs are non-breaking ones, and a plain space would fail the comparison.
  EXPECT_EQ(page.wear,
            "Desgaste: cambie la cadena cuando se haya alargado un 3,00\u00A0%, el menor de "
            "3\u00A0% y 200 / 46\u00A0% (46 dientes en la rueda mayor); con centros fijos o para "
            "una marcha suave, hacia el 1,5\u00A0%.");
  // The main window's design, as the window has always shown it.
  EXPECT_EQ(page.chain,
            "Cadena real: 114 eslabones, el número par a partir de L = 114,00 pasos; la "
            "distancia entre centros es de 40,29 pasos, 20,14 en la unidad de Paso.");
  EXPECT_EQ(page.chain_relation,
            "L = 114,00 pasos en la ventana principal es la longitud para 40 pasos; la cadena "
            "real tiene 114 eslabones, un número entero y par, a 40,29 pasos entre centros: "
            "20,14 pulg (511,65 mm).");
  EXPECT_EQ(page.distance_message, "");
  ASSERT_TRUE(page.geometry);
  EXPECT_EQ(page.geometry->unit, PitchUnit::Inches);
  // Every line the window showed before stands as it was.
  const SelectionPage before = SelectionPageFor(Completed(Chosen(), kComma), true, kComma);
  EXPECT_EQ(page.rated, before.rated);
  EXPECT_EQ(page.rows, before.rows);
  EXPECT_EQ(page.typed_pitch, before.typed_pitch);
  EXPECT_EQ(page.smallest, before.smallest);
  EXPECT_EQ(page.warnings, before.warnings);
  EXPECT_EQ(page.chain, before.chain);
}

TEST(SelectionDesignTexts, FollowTheUsersFormat) {
  // In this format the comma groups thousands, yet "15,5" is refused and not read as 155. A wrong
  // separator therefore cannot pass unnoticed as another distance.
  const SelectionPage page = PageFor(Chosen(), Window("15,5", DistanceUnit::PasoUnit), kFullStop);
  EXPECT_EQ(page.distance_message,
            "La distancia entre centros no es un número: escriba solo el número, como 30 o "
            "39.37.");
  // 15.5 pulg over a Paso of .5 is 31 pitches, and 15.5 × 25.4 = 393.70 mm.
  const SelectionPage read = PageFor(Chosen(), Window("15.5", DistanceUnit::PasoUnit), kFullStop);
  EXPECT_EQ(read.distance_message, "");
  EXPECT_TRUE(Contains(read.chain, "a la distancia elegida, 31.00 pasos, 15.50 pulg (393.70 mm)"))
      << read.chain;
  EXPECT_TRUE(Contains(read.pull, "= 343.20 lbf (1526.63 N)")) << read.pull;
  EXPECT_TRUE(Contains(read.speed, "(3.18 m/s)")) << read.speed;
  EXPECT_TRUE(Contains(read.wear, "3.00\u00A0%")) << read.wear;
}

// The brief example of a length kept with its fraction: L = 119.67 pitches
// at 40, a chain of 120 links.
TEST(SelectionDesignTexts, TheRealChainBesideTheMainWindowsLength) {
  // Z2 is 875 × 17 / 250 = 59,5, taken as 60 teeth. L is then 80 + 77 / 2 + 43² / (4π² × 40) =
  // 119,67, and the next even number is 120.
  const SelectionPage page = PageFor(Chosen({"875", "250", "5", "17", ".5", {}, {}}), {});
  EXPECT_TRUE(Contains(page.chain_relation,
                       "L = 119,67 pasos en la ventana principal es la longitud para 40 pasos; la "
                       "cadena real tiene 120 eslabones, un número entero y par"))
      << page.chain_relation;
  // 98.0025 pitches take 98 links by the tolerance, and the line says so.
  const SelectionPage tolerant = PageFor(Chosen({"1900", "1700", "5", "17", ".5", {}, {}}), {});
  EXPECT_EQ(tolerant.chain,
            "Cadena real: 98 eslabones, el número par a partir de L = 98,00 pasos, con una "
            "tolerancia de 0,01 pasos; la distancia entre centros es de 40,00 pasos, 20,00 en la "
            "unidad de Paso.");
}

// Mott's Example 7-3 at 30 pitches, and the metric example at 500 mm.
TEST(SelectionDesignTexts, TheRealChainAtAChosenDistance) {
  // Z2 is 65 teeth. At 30 pitches L = 60 + 41 + 48² / (4π² × 30) = 102,95, which goes up to 104
  // links. The longer chain pushes the centres out from 30 to 30,54 pitches.
  const SelectionPage mott =
      PageFor(Chosen({"1300", "340", "5", "17", ".5", {}, {}}), Window("30"));
  EXPECT_EQ(mott.chain,
            "Cadena real a la distancia elegida, 30,00 pasos, 15,00 pulg (381,00 mm): L = 102,95 "
            "pasos, así que 104 eslabones, el número par a partir de L; la distancia entre centros "
            "exacta es de 30,54 pasos, 15,27 pulg (387,92 mm).");
  EXPECT_EQ(mott.chain_relation,
            "L = 122,46 pasos en la ventana principal es la longitud para 40 pasos; a la distancia "
            "elegida, la cadena real tiene 104 eslabones, un número entero y par.");
  // 500 mm over 12,7 mm is 39,37 pitches. Z2 is 63 teeth, so L = 78,74 + 42 + 1,13 = 121,88 and
  // the chain takes 122 links.
  const SelectionPage metric =
      PageFor(Chosen({"1500", "500", "5", "21", "12,7", {}, {}}),
              Window("500", DistanceUnit::PasoUnit, PitchUnit::Millimetres));
  EXPECT_EQ(metric.chain,
            "Cadena real a la distancia elegida, 39,37 pasos, 500,00 mm (19,69 pulg): L = 121,88 "
            "pasos, así que 122 eslabones, el número par a partir de L; la distancia entre centros "
            "exacta es de 39,43 pasos, 500,80 mm (19,72 pulg).");
  EXPECT_EQ(metric.sprockets[0],
            "Rueda motriz Z1, 21 dientes: diámetro primitivo D1 = 85,21 mm (3,35 pulg), exterior "
            "91,88 mm (3,62 pulg).");
  EXPECT_EQ(metric.geometry->unit, PitchUnit::Millimetres);
  // The geometry is held in Paso's unit, here millimetres. Its a is the real distance after the
  // links are made even, not the 500 that was typed.
  EXPECT_NEAR(metric.geometry->a, 500.805, 0.0005);
}

// Paso in millimetres and Pm in kW: the sizes are named in millimetres and
// each power first in kW.
TEST(SelectionDesignTexts, MillimetresAndKilowatts) {
  const SelectionPage page =
      PageFor(Chosen({"750", "325", "5", "20", "12,7", {}, {}}),
              Window("", DistanceUnit::Pitches, PitchUnit::Millimetres, PowerUnit::Kilowatts));
  // The same typed 5 is now kW, so PD is 6,50 kW or 8,72 hp.
  EXPECT_EQ(page.rated,
            "Se elige la cadena para PD = 6,50 kW (8,72 hp) en la rueda menor, la motriz Z1: 20 "
            "dientes a 750 rpm.");
  // Two strands give 8,56 hp, enough for 6,50 hp but not for 8,72, so this drive needs a third.
  EXPECT_EQ(page.typed_pitch,
            "Con Paso 12,7 mm, la cadena n.º 40 necesita 3 hileras: 9,39 kW (12,59 hp), un "
            "44,5\u00A0% más que PD.");
  EXPECT_EQ(page.smallest,
            "La cadena más pequeña que transmite PD con una hilera es la n.º 50 (Paso 15,875 mm), "
            "con 7,31 kW (9,80 hp).");
  EXPECT_EQ(page.speed,
            "Con 3 hileras, la cadena n.º 40 da 9,39 kW (12,59 hp) y corre a 625 ft/min "
            "(3,18 m/s).");
  // The table stays in hp and inches, as its title and header say.
  EXPECT_EQ(page.table_title, "Potencia nominal en hp, con 20 dientes a 750 rpm:");
  EXPECT_EQ(page.rows[0][1], "0,5");
  EXPECT_EQ(page.rows[0][4], "12,59 ✓");
  EXPECT_EQ(page.chain_relation,
            "L = 114,00 pasos en la ventana principal es la longitud para 40 pasos; la cadena "
            "real tiene 114 eslabones, un número entero y par, a 40,29 pasos entre centros: "
            "511,65 mm (20,14 pulg).");

  // 13 mm is 0,5118 pulg, which matches none of the eight sizes. Speed and pull need just the
  // pitch and are still given, while rating and strength need a listed chain.
  const SelectionPage none =
      PageFor(Chosen({"750", "325", "5", "20", "13", {}, {}}),
              Window("", DistanceUnit::Pitches, PitchUnit::Millimetres, PowerUnit::Kilowatts));
  EXPECT_EQ(none.typed_pitch,
            "Paso 13 mm no es el de ninguna de las ocho cadenas: esta ventana evalúa solo las "
            "cadenas n.º 40 a 160, con Paso de 12,7 mm a 50,8 mm.");
  EXPECT_EQ(none.speed, "La cadena de Paso 13 mm corre a 639,76 ft/min (3,25 m/s).");
  EXPECT_EQ(none.strength,
            "La resistencia a la rotura y el factor de seguridad se dan solo para las cadenas "
            "ANSI de las ocho medidas, n.º 40 a 160.");
  // 6500 W at 3,25 m/s is 2000 N.
  EXPECT_TRUE(Contains(none.pull, "= 449,62 lbf (2000,00 N)")) << none.pull;

  // PD is 100 × 1,3 = 130 kW, above the 96,11 kW that one strand of the largest size gives.
  const SelectionPage no_size =
      PageFor(Chosen({"750", "325", "100", "20", ".5", {}, {}}),
              Window("", DistanceUnit::Pitches, PitchUnit::Inches, PowerUnit::Kilowatts));
  EXPECT_EQ(no_size.smallest,
            "Ninguna de las ocho cadenas transmite PD con una hilera: la mayor, la n.º 160, da "
            "96,11 kW (128,89 hp).");
}

TEST(SelectionDesignTexts, APowerOfZeroInKilowatts) {
  const SelectionPage page =
      PageFor(Chosen({"750", "325", "0", "20", ".5", {}, {}}),
              Window("", DistanceUnit::Pitches, PitchUnit::Inches, PowerUnit::Kilowatts));
  // The notice names PD in the unit Pm is read in. The distance box is empty here, so it has no
  // message of its own.
  EXPECT_EQ(page.notice,
            "No se puede elegir la cadena: PD es 0,00 kW y debe ser mayor que 0. Revise Pm y los "
            "tipos de carga e impulsor.");
  EXPECT_EQ(page.distance_message, "");
  EXPECT_FALSE(page.geometry);
}

// A text that gives no distance is named beside the box, and nothing is
// computed from it: no chain, no relation, no drawing, no rule on it.
TEST(SelectionDesignTexts, ADistanceThatIsNoneSaysWhy) {
  // Each text is read in its own format, and the example numbers inside the message follow that
  // format too.
  const struct {
    const char* text;
    NumberFormat format;
    const char* message;
  } kCases[] = {
      {"abc", kComma,
       "La distancia entre centros no es un número: escriba solo el número, como 30 o 39,37."},
      {"30 pasos", kFullStop,
       "La distancia entre centros no es un número: escriba solo el número, como 30 o 39.37."},
      {"39.37", kComma,
       "La distancia entre centros no es un número: escriba solo el número, como 30 o 39,37."},
      {"0", kComma, "La distancia entre centros debe ser mayor que 0."},
      {"-40", kFullStop, "La distancia entre centros debe ser mayor que 0."},
      // Below 26 / (2 sqrt(2) pi) = 2.93 pitches the length formula would
      // give the chain of a longer distance. The sprockets' pitch radii,
      // 0.5 / sin(pi / 20) / 2 + 0.5 / sin(pi / 46) / 2 = 5.2615 in, meet at
      // 10.52 pitches.
      {"2,9", kComma,
       "A esa distancia las ruedas se solapan y no cabe ninguna cadena: se tocan a 10,52 pasos, "
       "5,26 pulg (133,64 mm). Escriba una distancia mayor."},
      {"1e400", kFullStop,
       "Con esa distancia entre centros la cadena tendría 2147483648 pasos o más: no se puede "
       "calcular."},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    const SelectionPage page = PageFor(Chosen(), Window(c.text), c.format);
    EXPECT_EQ(page.distance_message, c.message);
    EXPECT_EQ(page.chain, "");
    EXPECT_EQ(page.chain_relation, "");
    EXPECT_FALSE(page.geometry);
    // The usual line saying that no rule is broken would also vouch for the centre distance, which
    // is unknown here. The page gives the narrower statement about the teeth in its place.
    EXPECT_EQ(page.warnings, std::vector{NoTeethRuleWarningText(c.format)});
    EXPECT_FALSE(page.rows.empty());  // the ratings stand
  }
  EXPECT_EQ(NoTeethRuleWarningText(kComma),
            "Cumple las reglas de diseño sobre los dientes: rueda menor de 17 dientes o más, "
            "relación de 7 o menos y rueda mayor de 120 dientes o menos. Las de la distancia "
            "entre centros esperan a una distancia válida.");
  // A rule on the teeth still warns.
  const SelectionPage rough = PageFor(Chosen({"750", "325", "5", "16", ".5", {}, {}}), Window("x"));
  ASSERT_EQ(rough.warnings.size(), 1u);
  EXPECT_TRUE(Contains(rough.warnings[0], "16 dientes, menos de 17")) << rough.warnings[0];
  // An empty box is the main window's design.
  EXPECT_EQ(PageFor(Chosen(), Window(" ")).chain, PageFor(Chosen(), {}).chain);
  // Just above the shortest chain's distance there is a chain, on
  // overlapping sprockets.
  const SelectionPage overlapping = PageFor(Chosen(), Window("2,95"));
  EXPECT_EQ(overlapping.distance_message, "");
  ASSERT_TRUE(overlapping.geometry);
  EXPECT_TRUE(overlapping.geometry->overlap());
}

// 8 mm between the centres of 17 and 49 teeth on Paso 19,05 mm, 0.42
// pitches, would read as 96 links at 31.08 pitches, clear of each other and
// within every rule. The sprockets meet at (103.67 + 297.33) / 2 = 200.50 mm.
TEST(SelectionDesignTexts, ADistanceShorterThanAnyChainSaysSo) {
  // Z2 is 1160 × 17 / 400 = 49,3, taken as 49 teeth, and the window reads the 8 in millimetres
  // like Paso.
  const SelectionPage page =
      PageFor(Chosen({"1160", "400", "15", "17", "19,05", "Choque Pesado", "Motor de Combustion"}),
              Window("8", DistanceUnit::PasoUnit, PitchUnit::Millimetres));
  EXPECT_EQ(page.distance_message,
            "A esa distancia las ruedas se solapan y no cabe ninguna cadena: se tocan a 10,53 "
            "pasos, 200,50 mm (7,89 pulg). Escriba una distancia mayor.");
  EXPECT_EQ(page.chain, "");
  EXPECT_FALSE(page.geometry);
  for (const std::string& warning : page.warnings) {
    // The colon matters: the narrower statement about the teeth begins with the same words but
    // goes on differently, and it may appear here.
    EXPECT_FALSE(Contains(warning, "Cumple las reglas de diseño:")) << warning;
  }
}

TEST(SelectionDesignTexts, EachNewWarning) {
  // A null full_stop means the case is checked in the comma format alone.
  const struct {
    RuleWarning warning;
    const char* comma;
    const char* full_stop;
  } kCases[] = {
      {{RuleKind::UnusualCentres, 29.99},
       "La distancia entre centros de la cadena real es de 29,99 pasos, menos de 30: lo "
       "habitual es de 30 a 50 pasos.",
       "La distancia entre centros de la cadena real es de 29.99 pasos, menos de 30: lo "
       "habitual es de 30 a 50 pasos."},
      // Rounded away from the limit.
      {{RuleKind::UnusualCentres, 29.9999},
       "La distancia entre centros de la cadena real es de 29,99 pasos, menos de 30: lo "
       "habitual es de 30 a 50 pasos.",
       nullptr},
      {{RuleKind::UnusualCentres, 50.0001},
       "La distancia entre centros de la cadena real es de 50,01 pasos, más de 50: lo habitual "
       "es de 30 a 50 pasos.",
       "La distancia entre centros de la cadena real es de 50.01 pasos, más de 50: lo habitual "
       "es de 30 a 50 pasos."},
      {{RuleKind::UnusualCentres, 3.0423},
       "La distancia entre centros de la cadena real es de 3,04 pasos, menos de 30: lo habitual "
       "es de 30 a 50 pasos.",
       nullptr},
      {{RuleKind::LongCentres, 80.0001},
       "La distancia entre centros de la cadena real es de 80,01 pasos, más de 80: no se "
       "recomienda, porque el ramal flojo cuelga y la cadena azota. Acorte la distancia o ponga "
       "un tensor.",
       "La distancia entre centros de la cadena real es de 80.01 pasos, más de 80: no se "
       "recomienda, porque el ramal flojo cuelga y la cadena azota. Acorte la distancia o ponga "
       "un tensor."},
      {{RuleKind::WeakChain, 5.9999},
       "El factor de seguridad a la rotura es 5,99, menos de 6: la cadena tira con más de 1/6 "
       "de su resistencia mínima. Elija una cadena mayor o más hileras.",
       "El factor de seguridad a la rotura es 5.99, menos de 6: la cadena tira con más de 1/6 "
       "de su resistencia mínima. Elija una cadena mayor o más hileras."},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(RuleWarningText(c.warning, kComma), c.comma);
    if (c.full_stop) {
      EXPECT_EQ(RuleWarningText(c.warning, kFullStop), c.full_stop);
    }
  }
}

// Each new rule on the page, on its threshold and just off it, in both
// formats: equal sprockets of N teeth at a chosen C give back C itself, and
// a No. 120 drive at 33,000 ft/min pulls PD in lbf against 112,500.
TEST(SelectionDesignTexts, EachNewRuleOnAndOffItsThreshold) {
  // With equal sprockets the length is L = 2C + N, so the chain moves the centres unless L is
  // already even. The fractional teeth see to that: 2 × 29,99 + 20,02 = 80, 2 × 50,01 + 19,98 =
  // 120 and 2 × 80,01 + 19,98 = 180.
  const auto equal = fixture::EqualSprockets;
  // The speed is 1,5 × 20 × 13200 / 12 = 33000 ft/min, which cancels the 33000 in the pull's
  // formula, so the pull in lbf equals pd. Four strands resist 12500 × 1,5² × 4 = 112500 lbf, and
  // the factor is 6 at pd = 18750.
  const auto strong = [](double pd) {
    CompletedDrive d;
    d.PD = pd;
    d.ne = 13200;
    d.Z1 = 20;
    d.z2 = 40;
    d.NR = 6600;
    d.pitch = 1.5;
    // The pitch diameters have to agree with the pitch and the teeth, because this drive skips the
    // calculation that would derive them.
    d.D1 = 1.5 / std::sin(3.14159265358979 / 20);
    d.D2 = 1.5 / std::sin(3.14159265358979 / 40);
    d.Lp = 110;
    return d;
  };
  const struct {
    const char* name;
    CompletedDrive drive;
    const char* distance;  // typed in pitches, in the comma's format
    const char* comma;     // what the warning says; nullptr: no rule broken
    const char* full_stop;
  } kCases[] = {
      {"30", equal(20), "30", nullptr, nullptr},
      {"29.99", equal(20.02), "29,99",
       "es de 29,99 pasos, menos de 30:", "es de 29.99 pasos, menos de 30:"},
      {"50", equal(20), "50", nullptr, nullptr},
      {"50.01", equal(19.98), "50,01",
       "es de 50,01 pasos, más de 50:", "es de 50.01 pasos, más de 50:"},
      {"80", equal(20), "80", "es de 80 pasos, más de 50:", "es de 80 pasos, más de 50:"},
      {"80.01", equal(19.98), "80,01", "es de 80,01 pasos, más de 80: no se recomienda",
       "es de 80.01 pasos, más de 80: no se recomienda"},
      {"safety 6", strong(18750), "", nullptr, nullptr},
      {"safety under 6", strong(18750 * 1.001), "", "es 5,99, menos de 6:", "es 5.99, menos de 6:"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    for (const bool comma : {true, false}) {
      const NumberFormat& format = comma ? kComma : kFullStop;
      std::string distance = c.distance;
      // The distance is typed in the comma's format, and with the full stop's it would be refused
      // as no number.
      if (!comma) std::replace(distance.begin(), distance.end(), ',', '.');
      const SelectionPage page = SelectionPageFor(c.drive, true, format, Window(distance));
      // One line in each case: the warning, or the sentence that no rule is broken. At 80,01
      // pitches the stronger warning takes the place of the one on the usual range and is not
      // added to it.
      ASSERT_EQ(page.warnings.size(), 1u);
      if (!c.comma) {
        EXPECT_EQ(page.warnings[0], NoRuleWarningText(format));
        continue;
      }
      EXPECT_TRUE(Contains(page.warnings[0], comma ? c.comma : c.full_stop)) << page.warnings[0];
    }
  }
  // On the threshold the strength line says 6, and under it rounds down.
  EXPECT_TRUE(Contains(SelectionPageFor(strong(18750), true, kComma, SelectionInputs{}).strength,
                       "un factor de seguridad de 6,00 sobre la tracción"));
  EXPECT_TRUE(
      Contains(SelectionPageFor(strong(18750 * 1.001), true, kComma, SelectionInputs{}).strength,
               "un factor de seguridad de 5,99 sobre la tracción"));
  EXPECT_TRUE(Contains(SelectionPageFor(strong(18750), true, kComma, SelectionInputs{}).strength,
                       "La cadena n.º 120 con 4 hileras resiste a la rotura al menos 112500,00 "
                       "lbf"));
}

// Every number a new sentence quotes as a limit is the limit the drive was
// checked against.
TEST(SelectionDesignTexts, QuoteTheLimitsTheDriveWasCheckedAgainst) {
  // The limits differ from the defaults, so a number fixed in a sentence would show up here.
  DesignLimits other;
  other.least_usual_centre = 45;
  other.most_usual_centre = 60;
  other.most_centre = 90;
  other.least_safety = 20;
  other.length_tolerance = 0.02;
  other.most_stretch = 2.5;
  other.stretch_teeth = 150;
  other.smooth_stretch = 1.25;
  const SelectionPage page =
      SelectionPageFor(Completed(Chosen(), kComma), true, kComma, Window("40"), other);
  // The typed 40 pitches become 40,29 on the real chain, below 45, and the safety factor 18,21 is
  // below 20. The centre distance comes first in the list.
  ASSERT_EQ(page.warnings.size(), 2u);
  EXPECT_TRUE(Contains(page.warnings[0], "pasos, menos de 45: lo habitual es de 45 a 60 pasos."))
      << page.warnings[0];
  EXPECT_TRUE(Contains(page.warnings[1], "es 18,21, menos de 20: la cadena tira con más de 1/20"))
      << page.warnings[1];
  EXPECT_TRUE(Contains(page.strength, "un factor de seguridad de 18,21 sobre")) << page.strength;
  // 150 / 46 = 3,26, so 2,5 is the smaller and sets the limit.
  EXPECT_TRUE(Contains(page.wear,
                       "un 2,50\u00A0%, el menor de 2,5\u00A0% y 150 / 46\u00A0% (46 dientes en "
                       "la rueda mayor); con centros fijos o para una marcha suave, hacia el "
                       "1,25\u00A0%."))
      << page.wear;
  const SelectionPage long_centres =
      SelectionPageFor(Completed(Chosen(), kComma), true, kComma, Window("95"), other);
  EXPECT_TRUE(Contains(long_centres.warnings[0], "pasos, más de 90: no se recomienda"))
      << long_centres.warnings[0];
  // A copy of the finished drive, in which just the length is changed. With a tolerance of 0,02,
  // 98,015 pitches still take 98 links; with 0,01 they would take 100.
  CompletedDrive d = *Completed(Chosen(), kComma);
  d.Lp = 98.015;
  EXPECT_TRUE(Contains(SelectionPageFor(d, true, kComma, {}, other).chain,
                       "98 eslabones, el número par a partir de L = 98,02 pasos, con una "
                       "tolerancia de 0,02 pasos;"));
}

TEST(SelectionDesignTexts, TheWindowsCaptions) {
  // The first entry stays in pitches and the second follows the unit chosen for Paso.
  EXPECT_EQ(DistanceUnitEntries(PitchUnit::Inches), (std::array<std::string, 2>{"pasos", "pulg"}));
  EXPECT_EQ(DistanceUnitEntries(PitchUnit::Millimetres),
            (std::array<std::string, 2>{"pasos", "mm"}));
  EXPECT_EQ(std::string(kPitchUnitEntries[1]), "milímetros");
  EXPECT_EQ(std::string(kPowerUnitEntries[1]), "kW");
}

TEST(MeasureText, BothUnits) {
  EXPECT_EQ(LengthText(3.196, PitchUnit::Inches, kComma), "3,20 pulg (81,18 mm)");
  // The value is given in the unit named and printed first in it, with the other in brackets.
  EXPECT_EQ(LengthText(81.18, PitchUnit::Millimetres, kComma), "81,18 mm (3,20 pulg)");
  // The caller passes both figures, hp first, and the unit decides just the order in which they
  // are printed.
  EXPECT_EQ(PowerText(8.56, 6.383, PowerUnit::Hp, kFullStop), "8.56 hp (6.38 kW)");
  EXPECT_EQ(PowerText(8.56, 6.383, PowerUnit::Kilowatts, kFullStop), "6.38 kW (8.56 hp)");
  EXPECT_EQ(SpeedText(625, kComma), "625 ft/min (3,18 m/s)");
  // A whole speed is printed without decimals, as 625 above, and any other with two.
  EXPECT_EQ(SpeedText(562.5, kComma), "562,50 ft/min (2,86 m/s)");
  // 1 lbf = 4.4482216152605 N.
  EXPECT_EQ(ForceText(1000, kComma), "1000,00 lbf (4448,22 N)");
  // A value that is not finite is printed as a dash.
  EXPECT_EQ(TwoDecimals(HUGE_VAL, kComma), "—");
  EXPECT_EQ(LengthText(1e308, PitchUnit::Inches, kComma).substr(0, 4), "1000");
  // 1e308 × 25,4 overflows to infinity, so the millimetres become a dash while the inches are
  // still written out in full.
  EXPECT_TRUE(Contains(LengthText(1e308, PitchUnit::Inches, kComma), "(— mm)"));
}

// Every text the window shows, for drives from ordinary and extreme boxes
// and any of the window's inputs: none may raise or show a value that is
// not a number.
bool ShowsNonNumber(std::string text) {
  // The cast to unsigned char is needed because the texts hold accented letters, whose bytes can
  // be negative as char, and tolower is undefined for those.
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  // The search is for bare letters, so an ordinary word such as "inferior" in one of the texts
  // would also count as a failure.
  return text.find("nan") != std::string::npos || text.find("inf") != std::string::npos;
}

TEST(SelectionDesignTexts, NeverShowAValueThatIsNotANumber) {
  // The list mixes plausible values with zero, a negative, the smallest positive double and one
  // near the largest, so that products overflow and quotients vanish.
  const std::vector<std::string> kNumbers = {
      "0",      "1",     "2",       "3",      "7",    "11",    "16",   "17",     "120",
      "750",    "325",   "1750",    "32767",  "-750", "0.5",   "0.01", "1e-300", "1e-30",
      "1e30",   "1e300", "1.7e308", "4e-324", "1e15", "19.99", ".625", "1000",   "100000",
      "0.0001", "12.5",  "45",      "1e-5",   "12.7", "25.4",  "50.8"};
  // Twice 1073741823 is 2147483646, just under 2^31, where the length in pitches stops being
  // computed.
  const std::vector<std::string> kDistances = {
      "",      "30",  "40",   "0.5",        "1e-300", "1e300", "abc", "-1", "1e9",
      "80.01", "500", "1e-5", "1073741823", "3",      "35",    "2.9", "60"};
  // The fixed seed makes each run draw the same drives, so a failure can be repeated. Adding an
  // entry to a list or another draw changes the drives that follow.
  std::mt19937 random(26);
  const auto pick = [&](const std::vector<std::string>& from) {
    return from[random() % from.size()];
  };
  int drawn = 0;
  for (int k = 0; k < 20000; ++k) {
    // The elements of a braced list are evaluated from left to right, which keeps the order of the
    // draws defined. Ordinary function arguments would not promise that.
    const std::array<std::string, 5> boxes = {pick(kNumbers), pick(kNumbers), pick(kNumbers),
                                              pick(kNumbers), pick(kNumbers)};
    const SelectionInputs window{pick(kDistances),
                                 random() % 2 ? DistanceUnit::Pitches : DistanceUnit::PasoUnit,
                                 random() % 2 ? PitchUnit::Inches : PitchUnit::Millimetres,
                                 random() % 2 ? PowerUnit::Hp : PowerUnit::Kilowatts};
    const DriveInputs inputs = Chosen({boxes[0], boxes[1], boxes[2], boxes[3], boxes[4], {}, {}});
    const std::string trace = boxes[0] + " " + boxes[1] + " " + boxes[2] + " " + boxes[3] + " " +
                              boxes[4] + " at \"" + window.distance + "\"";
    SelectionPage page;
    // A drive that raises is recorded as a failure with its inputs, and the loop goes on to the
    // next, so one run reports them together.
    try {
      page = SelectionPageFor(Completed(inputs, kFullStop), true, kFullStop, window);
    } catch (const CalcError& e) {
      ADD_FAILURE() << trace << ": " << e.what();
      continue;
    }
    std::vector<std::string> texts = {
        page.notice, page.rated,          page.typed_pitch,      page.smallest,     page.speed,
        page.pull,   page.strength,       page.sprockets[0],     page.sprockets[1], page.wear,
        page.chain,  page.chain_relation, page.distance_message, page.lubrication};
    texts.insert(texts.end(), page.warnings.begin(), page.warnings.end());
    // The drawing's words exist just where there is a geometry. Overlapping sprockets have one
    // without a chain, and their texts are checked too.
    if (page.geometry) {
      const DrawingTexts drawing = DrawingTextsOf(*page.geometry, kFullStop);
      texts.insert(texts.end(), {drawing.sprockets[0], drawing.sprockets[1], drawing.wrap,
                                 drawing.centre, drawing.overlap, drawing.description});
    }
    for (const std::string& text : texts) {
      if (ShowsNonNumber(text)) ADD_FAILURE() << trace << ": " << text;
    }
    // Counts the drives that reach a real chain, for the check after the loop.
    if (page.geometry && page.geometry->chain) ++drawn;
  }
  EXPECT_GT(drawn, 500);  // the inputs reach the drawing, not only the notices
}

// The typed size's lubrication at its speed, by the limits of the makers'
// tables for that size: No. 40 at 20 teeth runs at 83.3 ft/min at 100 rpm
// (type I up to 300), 625 at 750 rpm (II) and 2500 at 3000 rpm (III, above
// 2300); No. 80 at 1800 rpm, 3000 ft/min, is beyond its 1500.
TEST(SelectionDesignTexts, TheLubricationOfTheTypedSize) {
  struct Case {
    DriveInputs inputs;
    std::string expected;
  };
  const std::vector<Case> cases = {
      {Chosen({"100", "50", "5", "20", ".5", {}, {}}),
       "Lubricación de la cadena n.º 40 a esa velocidad: tipo I, manual o por goteo, hasta 300 "
       "ft/min para esta cadena."},
      {Chosen(),
       "Lubricación de la cadena n.º 40 a esa velocidad: tipo II, en baño o con disco, de 300 "
       "a 2300 ft/min para esta cadena."},
      {Chosen({"3000", "1500", "5", "20", ".5", {}, {}}),
       "Lubricación de la cadena n.º 40 a esa velocidad: tipo III, por chorro de aceite, a más "
       "de 2300 ft/min para esta cadena."},
      {Chosen({"1800", "900", "5", "20", "1", {}, {}}),
       "Lubricación de la cadena n.º 80 a esa velocidad: tipo III, por chorro de aceite, a más "
       "de 1500 ft/min para esta cadena."},
      {Chosen({"750", "325", "5", "20", ".3", {}, {}}),
       "La lubricación se da para las cadenas de las ocho medidas, en la última columna de la "
       "tabla."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("ne " + std::string(c.inputs.ne) + ", Paso " + std::string(c.inputs.Paso));
    EXPECT_EQ(PageFor(c.inputs, {}).lubrication, c.expected);
  }
  // The table's column says the same type.
  EXPECT_EQ(PageFor(Chosen({"3000", "1500", "5", "20", ".5", {}, {}}), {}).rows[0][6], "III");
}

}  // namespace
}  // namespace rolvia
