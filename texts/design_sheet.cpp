// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Rolvia developers

#include "texts/design_sheet.h"

#include <array>
#include <utility>

#include "calc/diagnosis.h"
#include "calc/number_to_text.h"
#include "texts/changed_inputs_text.h"
#include "texts/control_help.h"
#include "texts/error_text.h"
#include "texts/main_form.h"
#include "texts/measure_text.h"

namespace rolvia {
namespace {

// Builds the design sheet's texts from a finished calculation and the selection page.
// DesignSheetFor fills the head and foot, then appends the sections in reading order: the inputs,
// the results, and what the page says. A notice on the page ends the sheet at the selection
// section. Otherwise the later sections are appended even when they turn out bare, and a last pass
// removes those.
constexpr std::array<const char*, 12> kMonths = {"enero",      "febrero", "marzo",     "abril",
                                                 "mayo",       "junio",   "julio",     "agosto",
                                                 "septiembre", "octubre", "noviembre", "diciembre"};

// A result line's meaning, its help without the name it starts with and on
// one line: "factor de servicio para la carga y el impulsor elegidos, sin unidad."
std::string Meaning(ResultLabel label, const NumberFormat& f) {
  std::string help = HelpFor(ControlFor(label).name, f);
  // Cuts through the first colon and its space: "NR: velocidad real..." becomes "velocidad
  // real...". Help without that mark is kept whole.
  if (const auto colon = help.find(": "); colon != std::string::npos) help.erase(0, colon + 2);
  // The help is broken for tooltips, but a line of the sheet is one paragraph, so the breaks
  // become spaces.
  for (char& c : help) {
    if (c == '\n') c = ' ';
  }
  return help;
}

std::string InputLine(Input input, std::string_view unit, std::string_view typed) {
  std::string line(InputCaption(input));
  // The two lists pass an empty unit and so get no brackets: "Tipo de Carga: ..." beside "ne
  // (rpm): ...".
  if (!unit.empty()) line += " (" + std::string(unit) + ")";
  return line + ": " + QuotedText(typed);
}

void AddLine(SheetSection& section, const std::string& line) {
  // Skipping empty texts leaves a section with nothing to say without lines, which is what the
  // last pass of DesignSheetFor tests.
  if (!line.empty()) section.lines.push_back(line);
}

}  // namespace

std::string SpanishDate(const SheetDate& d) {
  // The month is checked because it indexes kMonths; outside 1 to 12 a question mark takes its
  // place, so {2026, 13, 4} gives "4 de ? de 2026". The day and the year are written as they come.
  const bool month = d.month >= 1 && d.month <= 12;
  return std::to_string(d.day) + " de " +
         (month ? kMonths[static_cast<std::size_t>(d.month - 1)] : "?") + " de " +
         std::to_string(d.year);
}

std::string SheetFileName(const SheetDate& d) {
  // Pads one digit with a zero, 3 to "03", and leaves 12 alone, so that names from the same year
  // sort by date.
  const auto two = [](int n) { return (n < 10 ? "0" : "") + std::to_string(n); };
  return "rolvia-" + std::to_string(d.year) + "-" + two(d.month) + "-" + two(d.day) + ".pdf";
}

std::string SheetNotWrittenText(std::string_view path) {
  return "No se pudo guardar la hoja de diseño en " + std::string(path) +
         ". Elija otra carpeta o otro nombre.";
}

DesignSheet DesignSheetFor(const DriveInputs& typed, const std::vector<ResultLine>& lines,
                           const SelectionPage& page, const SelectionInputs& window,
                           const SheetDate& date, std::string_view version, const NumberFormat& f) {
  DesignSheet sheet;
  sheet.title = "Hoja de diseño de la transmisión por cadena de rodillos";
  sheet.heading = SpanishDate(date) + " · Rolvia " + std::string(version);
  sheet.changed = page.changed;
  sheet.page = page;
  sheet.foot =
      "Selección preliminar, con las fórmulas y las tablas publicadas (Shigley, cap. 17; Mott, "
      "cap. 7; ASME B29.1): el catálogo del fabricante de la cadena tiene la última palabra.";

  const char* pitch_unit = UnitSymbol(window.pitch_unit);
  SheetSection inputs{"Datos del cálculo", {}, {}, false};
  const std::array<std::pair<Input, std::string_view>, 7> typed_inputs = {{
      {Input::ne, "rpm"},
      {Input::ns, "rpm"},
      {Input::Pm, window.power_unit == PowerUnit::Hp ? "hp" : "kW"},
      {Input::Z1, "dientes"},
      {Input::Paso, pitch_unit},
      {Input::carga, ""},
      {Input::impulsor, ""},
  }};
  for (const auto& [input, unit] : typed_inputs) {
    // kInputFields holds pointers to the members of DriveInputs and is indexed by the enumerator's
    // value, so its order must follow that of Input.
    inputs.lines.push_back(
        InputLine(input, unit, typed.*kInputFields[static_cast<std::size_t>(input)]));
  }
  // Blank as the box reads it (ReadCentreDistance): the main window's design.
  if (window.distance.find_first_not_of(" \t") == std::string::npos) {
    inputs.lines.push_back(std::string(kDistanceCaption) + ": la de la ventana principal, " +
                           GeneralNumber(kMainWindowCentre, f) + " pasos");
  } else {
    // Entry 0 is taken for pitches and entry 1 for the other choice, so this line depends on the
    // order of DistanceUnitEntries.
    const std::string unit = DistanceUnitEntries(window.pitch_unit)[static_cast<std::size_t>(
        window.distance_unit == DistanceUnit::Pitches ? 0 : 1)];
    inputs.lines.push_back(std::string(kDistanceCaption) + " (" + unit +
                           "): " + QuotedText(window.distance));
  }
  sheet.sections.push_back(std::move(inputs));

  SheetSection results{"Resultados", {}, {}, false};
  for (const ResultLine& line : lines) {
    results.lines.push_back(line.text + ": " + Meaning(line.label, f));
  }
  sheet.sections.push_back(std::move(results));

  SheetSection selection{"Selección de la cadena", {}, {}, false};
  // With a notice there is nothing to rate: it becomes the section's one line, and the sheet
  // returns without strength, rules, chain, wear or drawing.
  if (!page.notice.empty()) {
    selection.lines.push_back(page.notice);
    sheet.sections.push_back(std::move(selection));
    return sheet;
  }
  selection.lines = {page.rated, page.table_title};
  // Taken before the legend and the rest are added, so the count is 2 and the table falls right
  // after its title. Both lines are stored even if empty, which keeps that count fixed.
  selection.table_after = selection.lines.size();
  for (const std::string* line :
       {&page.legend, &page.typed_pitch, &page.smallest, &page.speed, &page.lubrication}) {
    AddLine(selection, *line);
  }
  sheet.sections.push_back(std::move(selection));

  SheetSection strength{"Tracción y resistencia", {}, {}, false};
  AddLine(strength, page.pull);
  AddLine(strength, page.strength);
  sheet.sections.push_back(std::move(strength));

  sheet.sections.push_back({kRulesTitle, page.warnings, {}, false});

  SheetSection chain{"Cadena real y ruedas", {}, {}, false};
  for (const std::string* line : {&page.distance_message, &page.chain, &page.chain_relation,
                                  &page.sprockets[0], &page.sprockets[1]}) {
    AddLine(chain, *line);
  }
  sheet.sections.push_back(std::move(chain));

  SheetSection wear{"Desgaste", {}, {}, false};
  AddLine(wear, page.wear);
  sheet.sections.push_back(std::move(wear));

  // The drawing's words are filled in only together with its section, so sheet.drawing stays empty
  // when the page has no geometry.
  if (page.geometry) {
    sheet.sections.push_back({"Dibujo a escala", {}, {}, true});
    sheet.drawing = DrawingTextsOf(*page.geometry, f);
  }
  // The drawing section has no lines of its own; its flag is what keeps it here. In the same way a
  // set table_after keeps the selection section.
  std::erase_if(sheet.sections, [](const SheetSection& s) {
    return s.lines.empty() && !s.table_after && !s.drawing;
  });
  return sheet;
}

}  // namespace rolvia
