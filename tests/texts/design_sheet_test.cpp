// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Rolvia developers

// The design sheet's content: its sections, in their order, for complete
// calculations, for one the selection cannot rate and for a distance that
// gives no chain.

#include "texts/design_sheet.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "calc/calc_error.h"
#include "calc/drive_calculation.h"

namespace rolvia {
namespace {

// Runs typed inputs through the real calculation and checks the printable sheet built from them,
// down to the Spanish wording. Calculate collects the result lines and the completed drive,
// SelectionPageFor turns the drive into a page, and DesignSheetFor joins inputs, lines and page
// into titled sections. The tests reach sections and lines by position, so the order is part of
// what they check. One number format, one date and, in SheetOf, one version are fixed here so that
// the expected strings stay constant.
const NumberFormat kComma{",", "."};
const SheetDate kDate{2026, 3, 4};

struct Calculated {
  std::vector<ResultLine> lines;
  std::optional<CompletedDrive> drive;
};

// The result lines arrive one at a time through the callback. CompletedDriveOf takes the same
// state as RunCalculation, so it has to come second, and PI has to be set before either call.
Calculated Calculate(const DriveInputs& inputs, const NumberFormat& format = kComma) {
  Calculated c;
  DriveState state;
  state.PI = kDrivePi;
  RunCalculation(inputs, format, state, [&](const ResultLine& line) { c.lines.push_back(line); });
  c.drive = CompletedDriveOf(inputs, format, state);
  return c;
}

// The same window goes to the page and to the sheet: the page computes the chain from it, while
// the sheet prints its distance and units among the inputs. Two different windows would give a
// sheet that contradicts itself.
DesignSheet SheetOf(const DriveInputs& inputs, const SelectionInputs& window = {}) {
  const Calculated c = Calculate(inputs);
  return DesignSheetFor(inputs, c.lines, SelectionPageFor(c.drive, true, kComma, window), window,
                        kDate, "0.9.0", kComma);
}

std::vector<std::string> Titles(const DesignSheet& sheet) {
  std::vector<std::string> titles;
  for (const SheetSection& section : sheet.sections) titles.push_back(section.title);
  return titles;
}

// The values stand in the order ne, ns, Pm, Z1, Paso, load and driver. Paso is written with a full
// stop although the tests read it in the comma format, and the sheet repeats it as typed.
const DriveInputs kDefaults{"750", "325", "5", "20", ".5", "Choque Moderado", "Motor Electrico"};

TEST(SheetFileName, IsTheDayInDigits) {
  // Month and day are padded to two digits, so that names sort by date.
  EXPECT_EQ(SheetFileName({2026, 3, 4}), "rolvia-2026-03-04.pdf");
  EXPECT_EQ(SheetFileName({2026, 11, 25}), "rolvia-2026-11-25.pdf");
}

TEST(SpanishDate, NamesTheMonth) {
  // The day is not padded here, unlike in the file name. January and December check both ends of
  // the month names.
  EXPECT_EQ(SpanishDate({2026, 3, 4}), "4 de marzo de 2026");
  EXPECT_EQ(SpanishDate({2025, 1, 31}), "31 de enero de 2025");
  EXPECT_EQ(SpanishDate({2027, 12, 1}), "1 de diciembre de 2027");
  EXPECT_EQ(SpanishDate({2026, 9, 15}), "15 de septiembre de 2026");
}

TEST(DesignSheet, TheDefaultsDrive) {
  const DesignSheet sheet = SheetOf(kDefaults);
  EXPECT_EQ(sheet.title, "Hoja de diseño de la transmisión por cadena de rodillos");
  EXPECT_EQ(sheet.heading, "4 de marzo de 2026 · Rolvia 0.9.0");
  EXPECT_EQ(sheet.changed, "");
  EXPECT_EQ(Titles(sheet),
            (std::vector<std::string>{"Datos del cálculo", "Resultados", "Selección de la cadena",
                                      "Tracción y resistencia", "Reglas de diseño",
                                      "Cadena real y ruedas", "Desgaste", "Dibujo a escala"}));
  EXPECT_EQ(
      sheet.sections[0].lines,
      (std::vector<std::string>{"ne (rpm): 750", "ns (rpm): 325", "Pm (hp): 5", "Z1 (dientes): 20",
                                "Paso (pulg): .5", "Tipo de Carga: Choque Moderado",
                                "Tipo de Impulsor: Motor Electrico",
                                "Distancia entre centros: la de la ventana principal, 40 pasos"}));
  const std::vector<std::string>& results = sheet.sections[1].lines;
  // Stops the test here if the count is wrong, because the lines below index up to 10.
  ASSERT_EQ(results.size(), 11u);
  EXPECT_EQ(results[0],
            "FS= 1,3: factor de servicio para la carga y el impulsor elegidos, sin "
            "unidad.");
  // 5 × 1,3 = 6,50.
  EXPECT_EQ(results[1], "PD = 6,50: potencia de diseño, Pm × FS, en la unidad de Pm.");
  EXPECT_EQ(results[7],
            "L= 114,00: longitud de la cadena en pasos para 40 pasos entre centros; si "
            "sale impar, se añade un eslabón.");
  // .5 × 114 = 57,00.
  EXPECT_EQ(results[10], "L_= 57,00: longitud de la cadena en la unidad del paso, Paso × L.");

  const SelectionPage& page = sheet.page;
  const SheetSection& selection = sheet.sections[2];
  EXPECT_EQ(selection.table_after, 2u);
  EXPECT_EQ(selection.lines,
            (std::vector<std::string>{page.rated, page.table_title, page.legend, page.typed_pitch,
                                      page.smallest, page.speed, page.lubrication}));
  // One strand of No. 40 gives about 5,04 hp, short of PD = 6,50; two strands give 8,56, so the
  // mark falls in the two-strand column.
  EXPECT_EQ(page.rows[0][3], "8,56 ✓");
  EXPECT_EQ(sheet.sections[3].lines, (std::vector<std::string>{page.pull, page.strength}));
  EXPECT_EQ(sheet.sections[4].lines, page.warnings);
  EXPECT_EQ(sheet.sections[5].lines,
            (std::vector<std::string>{page.chain, page.chain_relation, page.sprockets[0],
                                      page.sprockets[1]}));
  EXPECT_EQ(sheet.sections[6].lines, std::vector<std::string>{page.wear});
  EXPECT_TRUE(sheet.sections[7].drawing);
  // The drawing's words travel in sheet.drawing, not as lines of its section.
  EXPECT_TRUE(sheet.sections[7].lines.empty());
  ASSERT_TRUE(page.geometry);
  EXPECT_EQ(sheet.drawing.centre, "C = 20,14 pulg");
  // The bound k + 1 leaves out the last section, the one that carries the drawing.
  for (std::size_t k = 0; k + 1 < sheet.sections.size(); ++k) {
    EXPECT_FALSE(sheet.sections[k].drawing) << sheet.sections[k].title;
  }
  EXPECT_EQ(sheet.foot,
            "Selección preliminar, con las fórmulas y las tablas publicadas (Shigley, cap. 17; "
            "Mott, cap. 7; ASME B29.1): el catálogo del fabricante de la cadena tiene la última "
            "palabra.");
}

// The window's own inputs: Pm and Paso carry the units they are read in,
// and a chosen distance its unit and text as typed.
TEST(DesignSheet, TheWindowsInputs) {
  struct Case {
    SelectionInputs window;
    std::vector<std::string> lines;  // Pm, Paso and the distance
  };
  // Changing a unit changes the label but not the typed number: Pm stays 5 and Paso stays .5. A
  // distance of blanks counts as an empty box, whatever its unit, and gives the main window's 40
  // pitches.
  const std::vector<Case> cases = {
      {{"30", DistanceUnit::Pitches, PitchUnit::Inches, PowerUnit::Kilowatts},
       {"Pm (kW): 5", "Paso (pulg): .5", "Distancia entre centros (pasos): 30"}},
      {{"500", DistanceUnit::PasoUnit, PitchUnit::Millimetres, PowerUnit::Hp},
       {"Pm (hp): 5", "Paso (mm): .5", "Distancia entre centros (mm): 500"}},
      {{" \t", DistanceUnit::PasoUnit, PitchUnit::Inches, PowerUnit::Hp},
       {"Pm (hp): 5", "Paso (pulg): .5",
        "Distancia entre centros: la de la ventana principal, 40 pasos"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("distance \"" + c.window.distance + "\"");
    const DesignSheet sheet = SheetOf(kDefaults, c.window);
    const std::vector<std::string>& lines = sheet.sections[0].lines;
    EXPECT_EQ(lines[2], c.lines[0]);
    EXPECT_EQ(lines[4], c.lines[1]);
    EXPECT_EQ(lines[7], c.lines[2]);
  }
}

// A text that gives no distance: its message opens the chain's section,
// which has no chain, and there is no drawing. A long text is cut short.
TEST(DesignSheet, ADistanceThatGivesNoChain) {
  const std::string long_text(60, 'x');
  // Only the distance is given, so the other window inputs keep their defaults and the label says
  // pasos.
  const DesignSheet sheet = SheetOf(kDefaults, {long_text});
  EXPECT_EQ(sheet.sections[0].lines[7],
            "Distancia entre centros (pasos): " + std::string(24, 'x') + "…");
  const std::vector<std::string> titles = Titles(sheet);
  // With the drawing's section gone, wear is last and the chain's section is the one before it.
  EXPECT_EQ(titles.back(), "Desgaste");
  const SheetSection& chain = sheet.sections[titles.size() - 2];
  EXPECT_EQ(chain.title, "Cadena real y ruedas");
  EXPECT_EQ(chain.lines.front(),
            "La distancia entre centros no es un número: escriba solo el número, como 30 o "
            "39,37.");
  EXPECT_EQ(chain.lines.size(), 3u);  // the message and the two sprockets
}

// Nothing to rate: the inputs, the results and the notice, nothing after.
TEST(DesignSheet, ADriveThatCannotBeRated) {
  DriveInputs zero = kDefaults;
  // PD = 0 × 1,3 = 0, which no chain can be chosen for.
  zero.Pm = "0";
  const DesignSheet sheet = SheetOf(zero);
  EXPECT_EQ(Titles(sheet), (std::vector<std::string>{"Datos del cálculo", "Resultados",
                                                     "Selección de la cadena"}));
  EXPECT_EQ(sheet.sections[2].lines,
            std::vector<std::string>{"No se puede elegir la cadena: PD es 0,00 hp y debe ser "
                                     "mayor que 0. Revise Pm y los tipos de carga e impulsor."});
  // The section holds just the notice, so there is no place for a table.
  EXPECT_FALSE(sheet.sections[2].table_after);
}

// The inputs as typed for the calculation, whatever the boxes show now;
// the page's first line, when they differ, is the sheet's.
TEST(DesignSheet, TheChangedLineIsThePagesFirst) {
  const Calculated c = Calculate(kDefaults);
  SelectionPage page = SelectionPageFor(c.drive, true, kComma);
  // The text is set by hand, since the sheet has to carry over the page's line and not work out
  // the difference itself.
  page.changed = "Los datos cambiaron después del último cálculo (Pm: 5 → 7): ...";
  const DesignSheet sheet = DesignSheetFor(kDefaults, c.lines, page, {}, kDate, "1", kComma);
  EXPECT_EQ(sheet.changed, page.changed);
  // Still 5 and not 7: the sheet shows the inputs the results were calculated from.
  EXPECT_EQ(sheet.sections[0].lines[2], "Pm (hp): 5");
}

}  // namespace
}  // namespace rolvia
