// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Rolvia developers

#include "texts/selection_texts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "calc/calc_error.h"
#include "calc/drive_calculation.h"
#include "tests/drives.h"
#include "texts/rating_table_text.h"
#include "texts/table_point_text.h"

namespace rolvia {
namespace {

// Checks the Spanish sentences and table cells that a chain drive's selection page and the No. 80
// rating table show. Typed boxes from Chosen go through Completed, and its optional result feeds
// SelectionPageFor or TablePointFor. The strings that come back are compared in full or by
// fragment, so a change in wording, rounding or spacing can fail a test. Other tests edit a
// completed drive or build a RuleWarning by hand, to reach one sentence without finding inputs
// that lead to it. The tests share only these two constant formats, so they can run in any order.
const NumberFormat kFullStop{".", ","};
const NumberFormat kComma{",", "."};

using fixture::Chosen;
using fixture::Completed;

// The same format reads the boxes and writes the page, so a test that types "0,3" must use kComma.
// The true argument says a calculation was asked for; if Completed gives no drive, the page then
// holds the failure notice instead of rows.
SelectionPage PageFor(const DriveInputs& inputs, const NumberFormat& format = kComma) {
  return SelectionPageFor(Completed(inputs, format), true, format);
}

TEST(SelectionTexts, TheDefaultsPage) {
  const SelectionPage page = PageFor(Chosen());
  EXPECT_EQ(page.notice, "");
  EXPECT_EQ(page.rated,
            "Se elige la cadena para PD = 6,50 hp (4,85 kW) en la rueda menor, la motriz Z1: "
            "20 dientes a 750 rpm.");
  EXPECT_EQ(page.table_title, "Potencia nominal en hp, con 20 dientes a 750 rpm:");
  EXPECT_EQ(page.header, (SizeTableRow{"Cadena", "Paso (pulg)", "1 hilera", "2 hileras",
                                       "3 hileras", "4 hileras", "Lubricación"}));
  ASSERT_EQ(page.rows.size(), 8u);
  // PD is 6.50 hp, so one strand at 5.04 gets no tick and two strands at 8.56 do. The arrow
  // belongs to the size whose pitch was typed, not to a recommended one.
  EXPECT_EQ(page.rows[0],
            (SizeTableRow{"▶ n.º 40", "0,5", "5,04", "8,56 ✓", "12,59 ✓", "16,62 ✓", "II"}));
  // The strand columns are worked out before rounding: four strands carry about 3.3 times one, and
  // 9.80 × 3.3 would give 32.34, not the 32.35 expected here.
  EXPECT_EQ(page.rows[1],
            (SizeTableRow{"n.º 50", "0,625", "9,80 ✓", "16,66 ✓", "24,50 ✓", "32,35 ✓", "II"}));
  EXPECT_EQ(page.rows[7],
            (SizeTableRow{"n.º 160", "2", "128,89 ✓", "219,12 ✓", "322,23 ✓", "425,34 ✓", "III"}));
  // The flags repeat the ticks of row 0 as data, one for each strand count, so they must agree
  // with the cell texts at indexes 2 to 5.
  EXPECT_EQ(page.carries[0], (std::array{false, true, true, true}));
  // Index of the row that carries the arrow.
  EXPECT_EQ(page.typed, 0u);
  EXPECT_EQ(page.legend,
            "✓ transmite PD. ▶ la cadena del Paso escrito. Lubricación a la velocidad de cada "
            "cadena: I manual o por goteo, II en baño o con disco, III por chorro de aceite.");
  // The sentence names the fewest strands that carry PD. The margin is relative to PD: 8.56 / 6.50
  // = 1.317, hence 31.7 % more. The space before the percent sign is a no-break one, and a plain
  // space would not match.
  EXPECT_EQ(page.typed_pitch,
            "Con Paso 0,5, la cadena n.º 40 necesita 2 hileras: 8,56 hp, un 31,7\u00A0% más "
            "que PD.");
  // This looks at the one-strand column only: No. 40 gives 5.04 hp, below 6.50, so No. 50 with
  // 9.80 is the first that carries PD.
  EXPECT_EQ(page.smallest,
            "La cadena más pequeña que transmite PD con una hilera es la n.º 50 (Paso 0,625), "
            "con 9,80 hp.");
  // When no rule is broken the list is not empty: it holds one sentence saying that the rules are
  // met.
  EXPECT_EQ(page.warnings, std::vector{NoRuleWarningText(kComma)});
  // The second distance is the first times the typed pitch, taken before rounding: about 40.29 ×
  // 0.5 gives 20.14.
  EXPECT_EQ(page.chain,
            "Cadena real: 114 eslabones, el número par a partir de L = 114,00 pasos; la "
            "distancia entre centros es de 40,29 pasos, 20,14 en la unidad de Paso.");
}

TEST(SelectionTexts, FollowTheUsersFormat) {
  const SelectionPage page = PageFor(Chosen(), kFullStop);
  EXPECT_EQ(page.rows[0][1], "0.5");
  EXPECT_EQ(page.rows[0][3], "8.56 ✓");
  EXPECT_NE(page.typed_pitch.find("31.7\u00A0%"), std::string::npos);
}

// The cases cover the other outcomes for a typed pitch: one strand is enough, four are too few, or
// the pitch belongs to no listed size. PD is 1.3 times Pm here, so 3 hp gives 3.90 and 5.04 is
// 29.2 % above it, while 15 hp gives 19.50 and 16.62 is 14.8 % below it.
TEST(SelectionTexts, TheTypedPitchSentence) {
  const struct {
    const char* pm;
    const char* paso;
    const char* sentence;
  } kCases[] = {
      {"3", ".5",
       "Con Paso 0,5, la cadena n.º 40 transmite PD con una hilera: 5,04 hp, un 29,2\u00A0% más "
       "que PD."},
      {"15", ".5",
       "Con Paso 0,5, la cadena n.º 40 no transmite PD ni con 4 hileras: dan 16,62 hp, un "
       "14,8\u00A0% menos que PD."},
      {"5", "0,3",
       "Paso 0,3 no es el de ninguna de las ocho cadenas: esta ventana evalúa solo las cadenas "
       "n.º 40 a 160, con Paso en pulgadas (de ½ a 2)."},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.pm) + " hp, Paso " + c.paso);
    DriveInputs inputs = Chosen();
    inputs.Pm = c.pm;
    inputs.Paso = c.paso;
    EXPECT_EQ(PageFor(inputs).typed_pitch, c.sentence);
  }
}

// A PD near the smallest double puts the typed size's margin beyond what a
// percentage can show: at 4e-306 hp the percentage is whole and written
// with an exponent (5,04 hp / 5,2e-306 hp, about 9,69e307 %); at 4e-307 hp
// the percentage itself is beyond a double, and at 1e-320 hp the margin is.
TEST(SelectionTexts, AMarginTooLargeToShow) {
  const std::string start = "Con Paso 0,5, la cadena n.º 40 transmite PD con una hilera: 5,04 hp, ";
  for (const auto& [pm, rest] : {std::pair{"4e-306", "un 9,68"},
                                 {"4e-307", "muy por encima de PD."},
                                 {"1e-320", "muy por encima de PD."}}) {
    SCOPED_TRACE(std::string("Pm ") + pm);
    DriveInputs inputs = Chosen();
    inputs.Pm = pm;
    std::string sentence;
    // The sentence is declared outside the macro so that it can be checked afterwards. An
    // exception ends the test here, before the checks that need the text.
    ASSERT_NO_THROW(sentence = PageFor(inputs).typed_pitch);
    // Only the start is compared, because the first case goes on with further digits before its
    // exponent. It begins with 9,68 because the unrounded rating is slightly under the 5,04 shown.
    EXPECT_EQ(sentence.substr(0, start.size() + std::string(rest).size()), start + rest);
    if (std::string(pm) == "4e-306") {
      EXPECT_TRUE(sentence.ends_with("E+307\u00A0% más que PD.")) << sentence;
    }
  }
}

TEST(SelectionTexts, NoSizeOnOneStrand) {
  DriveInputs inputs = Chosen();
  // PD becomes 130 hp, just above the 128.89 hp that one strand of the largest size carries.
  inputs.Pm = "100";
  EXPECT_EQ(PageFor(inputs).smallest,
            "Ninguna de las ocho cadenas transmite PD con una hilera: la mayor, la n.º 160, da "
            "128,89 hp.");
}

TEST(SelectionTexts, ASpeedIncreaserSaysWhichSprocketIsRated) {
  // The boxes run ne, ns, Pm, Z1, Paso. Going from 300 to 900 rpm with 45 driving teeth gives Z2 =
  // 45 × 300 / 900 = 15, so the smaller sprocket is the driven one and its teeth and speed are
  // used for the rating.
  const SelectionPage page = PageFor(Chosen({"300", "900", "5", "45", ".5", {}, {}}));
  EXPECT_EQ(page.rated,
            "Esta transmisión multiplica la velocidad, así que la rueda menor es la conducida, "
            "Z2: la cadena se elige para PD = 6,50 hp (4,85 kW) en ella, con 15 dientes a 900 "
            "rpm (NR).");
  // The variation is 1 − cos(180° / 15) = 0.0219, shown as 2.2 %. A broken rule takes the place of
  // the sentence that says the rules are met.
  EXPECT_EQ(page.warnings, std::vector<std::string>{
                               "La rueda menor tiene 15 dientes, menos de 17: la cadena marcha "
                               "a tirones, porque su velocidad varía un 2,2\u00A0% con cada "
                               "diente."});
}

// Warnings are built by hand with a kind, the offending value and, for some kinds, a second
// figure: the speed variation as a fraction, the wanted speed or the centre distance. Values just
// past a limit must not round back onto it, or the sentence would contradict itself: 16.999 shows
// as 16,99 and not 17, and 7.001 as 7,01 and not 7.
TEST(SelectionTexts, EachWarning) {
  const struct {
    RuleWarning warning;
    const char* text;
  } kCases[] = {
      {{RuleKind::RoughRunning, 16, 0.019214},
       "La rueda menor tiene 16 dientes, menos de 17: la cadena marcha a tirones, porque su "
       "velocidad varía un 1,9\u00A0% con cada diente."},
      {{RuleKind::TooFewTeeth, 11, 0.040507},
       "La rueda menor tiene 11 dientes, menos de 17: la cadena marcha a tirones, porque su "
       "velocidad varía un 4,1\u00A0% con cada diente. Con menos de 12 dientes no se "
       "recomienda: elija una rueda de 17 o más."},
      // Beyond a limit, rounded away from it.
      {{RuleKind::RoughRunning, 16.999, 0.017},
       "La rueda menor tiene 16,99 dientes, menos de 17: la cadena marcha a tirones, porque su "
       "velocidad varía un 1,7\u00A0% con cada diente."},
      {{RuleKind::TwoStages, 7.001},
       "La relación entre los dientes de las ruedas es 7,01, más de 7: conviene hacer la "
       "transmisión en dos etapas."},
      {{RuleKind::LargeSprocket, 121},
       "La rueda mayor tiene 121 dientes, más de 120: cuando la cadena se alargue con el "
       "desgaste, saltará de los dientes."},
      // A driving sprocket typed with decimals, in a speed increaser.
      {{RuleKind::LargeSprocket, 120.004},
       "La rueda mayor tiene 120,01 dientes, más de 120: cuando la cadena se alargue con el "
       "desgaste, saltará de los dientes."},
      {{RuleKind::ShortWrap, 119.98},
       "La cadena abraza la rueda menor solo 119,9°, menos de 120°: hace falta una distancia "
       "entre centros mayor o una relación menor."},
      {{RuleKind::SpeedOff, 950, 900},
       "La velocidad real de la rueda conducida, NR = 950 rpm, se aparta de la deseada, "
       "ns = 900 rpm, un 5,56\u00A0%, más del 2\u00A0%: pruebe con otro número de dientes Z1."},
      {{RuleKind::SpeedOff, 881.9, 900},
       "La velocidad real de la rueda conducida, NR = 881,90 rpm, se aparta de la deseada, "
       "ns = 900 rpm, un 2,01\u00A0%, más del 2\u00A0%: pruebe con otro número de dientes Z1."},
      {{RuleKind::Overlap, 25.4718, 20.2281},
       "Las ruedas se solapan: la suma de sus radios, (D1 + D2) / 2 = 25,47, no es menor que "
       "la distancia entre centros de la cadena real, 20,23 (en la unidad de Paso). Hace falta "
       "una distancia entre centros mayor."},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(RuleWarningText(c.warning, kComma), c.text);
  }
}

// Every number a sentence quotes as a rule's limit is the limit the drive
// was checked against: with other limits, the same drive breaks other rules
// and the sentences name those limits.
TEST(SelectionTexts, QuoteTheLimitsTheDriveWasCheckedAgainst) {
  DesignLimits other;
  other.least_teeth = 3;
  other.rough_below_teeth = 21;
  other.avoid_below_teeth = 25;
  other.most_ratio = 2;
  other.most_teeth = 40;
  other.least_wrap_degrees = 170;
  // 20 and 46 teeth: fewer than 21 and 25, a ratio of 2.3, more than 40
  // teeth, and a wrap of 167.6° at 40.29 pitches.
  const SelectionPage page = SelectionPageFor(Completed(Chosen(), kComma), true, kComma, other);
  // The order matters to the checks below: small sprocket, ratio, large sprocket, wrap. The count
  // must be asserted first, since indexing a shorter vector is undefined. The speed rule stays
  // unbroken: 750 × 20 / 46 is about 326 rpm against the 325 wanted.
  ASSERT_EQ(page.warnings.size(), 4u);
  EXPECT_NE(page.warnings[0].find("menos de 21:"), std::string::npos) << page.warnings[0];
  EXPECT_NE(
      page.warnings[0].find("Con menos de 25 dientes no se recomienda: elija una rueda de 21"),
      std::string::npos)
      << page.warnings[0];
  EXPECT_NE(page.warnings[1].find("es 2,30, más de 2:"), std::string::npos) << page.warnings[1];
  EXPECT_NE(page.warnings[2].find("46 dientes, más de 40:"), std::string::npos) << page.warnings[2];
  EXPECT_NE(page.warnings[3].find("°, menos de 170°:"), std::string::npos) << page.warnings[3];

  EXPECT_EQ(NoRuleWarningText(kComma, other),
            "Cumple las reglas de diseño: rueda menor de 21 dientes o más, relación de 2 o "
            "menos, rueda mayor de 40 dientes o menos y abrazamiento de 170° o más.");
  // Only Z1 is changed and nothing is recalculated, which is enough because the sentence is asked
  // for directly. Two teeth meet the default minimum of 2 but not the 3 set above.
  CompletedDrive d = *Completed(Chosen(), kComma);
  d.Z1 = 2;
  EXPECT_EQ(UnratableText(Unratable::Z1, d, kComma, other),
            "No se puede elegir la cadena: Z1 es 2 y una rueda necesita al menos 3 dientes.");
}

// The No. 80 legend's speeds are those of the size it is drawn for.
TEST(RatingTableText, QuotesTheSizesLubricationLimits) {
  EXPECT_EQ(LubricationTypes(),
            (std::array<std::string, 3>{
                "Tipo I: lubricación manual o por goteo (velocidad de la cadena hasta 170 ft/min)",
                "Tipo II: lubricación en baño o con disco (de 170 a 1500 ft/min)",
                "Tipo III: lubricación por chorro de aceite (más de 1500 ft/min)"}));
  // The last two values are the speed limits in ft/min. They are unlike the defaults, so a
  // sentence with fixed numbers would fail.
  const ChainSize other{999, 3, 55, 777};
  const auto types = LubricationTypes(other);
  EXPECT_NE(types[0].find("hasta 55 ft/min"), std::string::npos) << types[0];
  EXPECT_NE(types[1].find("de 55 a 777 ft/min"), std::string::npos) << types[1];
  EXPECT_NE(types[2].find("más de 777 ft/min"), std::string::npos) << types[2];
  // 1 / 0.745699872 = 1.34102...
  EXPECT_EQ(RatingReading()[1], "Compare PD en hp: 1 kW = 1.341 hp");
  EXPECT_EQ(RatingReading(kComma)[1], "Compare PD en hp: 1 kW = 1,341 hp");
}

TEST(SelectionTexts, OnlyARequestWithoutACompleteCalculation) {
  // The flag alone separates the two notices: without a drive, false means nothing was calculated
  // yet and true means the calculation failed.
  const SelectionPage before = SelectionPageFor(std::nullopt, false, kComma);
  EXPECT_EQ(before.notice, NoCalculationText());
  EXPECT_NE(before.notice.find("«Cacular»"), std::string::npos);
  EXPECT_TRUE(before.rows.empty());
  EXPECT_EQ(before.rated, "");

  const SelectionPage failed = SelectionPageFor(std::nullopt, true, kComma);
  EXPECT_EQ(failed.notice, FailedCalculationText());
  EXPECT_NE(failed.notice.find("«Cacular»"), std::string::npos);
  EXPECT_TRUE(failed.rows.empty());
}

TEST(SelectionTexts, NamesTheValueItCannotRate) {
  // Zero power still completes as a calculation, so the page reaches the check on PD and explains
  // it instead of showing the failure notice.
  DriveInputs zero_power = Chosen();
  zero_power.Pm = "0";
  const SelectionPage page = PageFor(zero_power);
  EXPECT_EQ(page.notice,
            "No se puede elegir la cadena: PD es 0,00 hp y debe ser mayor que 0. Revise Pm y "
            "los tipos de carga e impulsor.");
  EXPECT_TRUE(page.rows.empty());

  CompletedDrive d = *Completed(Chosen(), kComma);
  d.ne = -750;
  EXPECT_EQ(UnratableText(Unratable::ne, d, kComma),
            "No se puede elegir la cadena: ne es -750 rpm y debe ser mayor que 0.");
  // ne is still -750 here, yet the sentence is about Z1: UnratableText describes the value named
  // by its first argument and does not look for the first bad one.
  d.Z1 = 1.5;
  EXPECT_EQ(UnratableText(Unratable::Z1, d, kComma),
            "No se puede elegir la cadena: Z1 es 1,50 y una rueda necesita al menos 2 dientes.");
  // NR rounds to 0 for a speed near the smallest double (ne 5e-324, Z1 2, Z2 5).
  d.NR = 0;
  EXPECT_EQ(UnratableText(Unratable::NR, d, kComma),
            "No se puede elegir la cadena: NR es 0,00 rpm y debe ser mayor que 0.");
}

// The table is read at the smaller sprocket, and a cell is marked only for Paso 1 within the
// table's range. A drive outside that range still gets its calculated rating in the text. A null
// text means that only the cell is checked.
TEST(TablePoint, MarksTheNearestCellAtPasoOne) {
  const struct {
    DriveInputs inputs;
    int row_teeth;  // 0: no cell
    int column_rpm;
    const char* text;
  } kCases[] = {
      {Chosen({"750", "325", "5", "20", "1", {}, {}}), 20, 700,
       "Casilla marcada: la más cercana, 20 dientes y 700 rpm. A 20 dientes y 750 rpm (rueda "
       "motriz Z1), una hilera n.º 80 transmite 39,33 hp; PD = 6,50 hp."},
      // Halfway between the rows of 26 and 28: the lower.
      {Chosen({"900", "300", "5", "27", "1", {}, {}}), 26, 900, nullptr},
      // An increaser is read at its driven sprocket.
      {Chosen({"300", "900", "5", "45", "1", {}, {}}), 15, 900,
       "Casilla marcada: la más cercana, 15 dientes y 900 rpm. A 15 dientes y 900 rpm (rueda "
       "conducida Z2, la menor), una hilera n.º 80 transmite 33,97 hp; PD = 6,50 hp."},
      {Chosen({"750", "325", "5", "50", "1", {}, {}}), 0, 0,
       "Su transmisión queda fuera de la tabla. A 50 dientes y 750 rpm (rueda motriz Z1), una "
       "hilera n.º 80 transmite 105,80 hp; PD = 6,50 hp."},
      {Chosen(), 0, 0,
       "Esta tabla es de la cadena n.º 80, de Paso 1. «Elegir cadena» evalúa el Paso escrito, "
       "0,5."},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.inputs.Z1) + " teeth, Paso " + std::string(c.inputs.Paso));
    const TablePoint point = TablePointFor(Completed(c.inputs, kComma), kComma);
    if (c.text) {
      EXPECT_EQ(point.text, c.text);
    }
    if (c.row_teeth == 0) {
      EXPECT_FALSE(point.cell);
      // There is no cell to look up, and reading an empty optional would be undefined.
      continue;
    }
    ASSERT_TRUE(point.cell);
    // The cell holds indexes, so the teeth and rpm are read back from the table's own headings.
    EXPECT_EQ(kTableTeeth[point.cell->row], c.row_teeth);
    EXPECT_EQ(kTableSpeeds[point.cell->column], c.column_rpm);
  }
  const TablePoint none = TablePointFor(std::nullopt, kComma);
  EXPECT_FALSE(none.cell);
  EXPECT_EQ(none.text, "");
}

// Every text the window and the table show, for drives generated from
// ordinary and extreme boxes: none may show a value that is not a number.
bool ShowsNonNumber(std::string text) {
  // Lower case lets one search find "NaN" and "INF" too. The parameter is unsigned char because
  // the texts hold UTF-8 bytes above 127, and passing a negative char to tolower is undefined.
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  // This is a plain substring search, so an ordinary word such as "inferior" in a sentence would
  // also count as a failure.
  return text.find("nan") != std::string::npos || text.find("inf") != std::string::npos;
}

// The members are listed by hand: a new text on the page is checked only once it is added here.
std::vector<std::string> AllTexts(const SelectionPage& page) {
  std::vector<std::string> texts = {page.notice,      page.rated,    page.table_title, page.legend,
                                    page.typed_pitch, page.smallest, page.chain};
  for (const auto& row : page.rows) texts.insert(texts.end(), row.begin(), row.end());
  texts.insert(texts.end(), page.warnings.begin(), page.warnings.end());
  return texts;
}

TEST(SelectionTexts, NeverShowAValueThatIsNotANumber) {
  // Ordinary values are mixed with zero, a negative and magnitudes near both ends of a double, so
  // that products and quotients can overflow or vanish. The strings use a full stop, which is why
  // the test reads them with kFullStop.
  const std::vector<std::string> kNumbers = {
      "0",      "1",     "2",    "3",      "7",       "11",     "16",   "17",
      "120",    "750",   "325",  "1750",   "32767",   "-750",   "0.5",  "0.01",
      "1e-300", "1e-30", "1e30", "1e300",  "1.7e308", "4e-324", "1e15", "19.99",
      ".625",   "2",     "1000", "100000", "0.0001",  "12.5",   "45",   "1e-5"};
  // The fixed seed makes each run try the same drives. The engine's sequence is set by the C++
  // standard, and taking a remainder avoids the library distributions, whose results may differ
  // between platforms.
  std::mt19937 random(20);
  const auto pick = [&] { return kNumbers[random() % kNumbers.size()]; };
  int complete = 0;
  for (int k = 0; k < 20000; ++k) {
    const std::array<std::string, 5> boxes = {pick(), pick(), pick(), pick(), pick()};
    const DriveInputs inputs = Chosen({boxes[0], boxes[1], boxes[2], boxes[3], boxes[4], {}, {}});
    const std::string trace =
        boxes[0] + " " + boxes[1] + " " + boxes[2] + " " + boxes[3] + " " + boxes[4];
    // Many picks give no complete drive. Those are still checked, through their notice, and only
    // the complete ones are counted.
    const std::optional<CompletedDrive> drive = Completed(inputs, kFullStop);
    if (drive) ++complete;
    std::vector<std::string> texts;
    try {
      texts = AllTexts(SelectionPageFor(drive, true, kFullStop));
      texts.push_back(TablePointFor(drive, kFullStop).text);
    } catch (const CalcError& e) {
      // A throw is recorded with its boxes and the loop goes on, so one run reports every failing
      // combination.
      ADD_FAILURE() << trace << ": " << e.what();
      continue;
    }
    for (const std::string& text : texts) {
      if (ShowsNonNumber(text)) ADD_FAILURE() << trace << ": " << text;
    }
  }
  EXPECT_GT(complete, 2000);  // the inputs reach the window's content, not only its notices
}

}  // namespace
}  // namespace rolvia
