// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Rolvia developers

#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calc/drive_calculation.h"
#include "calc/number_format.h"
#include "calc/result_line.h"
#include "texts/drawing_text.h"
#include "texts/selection_texts.h"

namespace rolvia {

// A calendar day, as the front end's clock gives it.
struct SheetDate {
  int year = 0;
  int month = 0;  // 1 to 12
  int day = 0;    // 1 to 31
};

// The day in Spanish words: {2026, 3, 4} -> "4 de marzo de 2026".
std::string SpanishDate(const SheetDate& date);

// One titled part of the design sheet: lines of text, each a paragraph, and
// where the ratings table and the drawing go.
struct SheetSection {
  std::string title;
  std::vector<std::string> lines;
  // The ratings table (the page's header, rows and marks) follows this
  // many of the lines, when set.
  std::optional<std::size_t> table_after;
  // The drawing of the page's geometry follows the lines.
  bool drawing = false;
};

// Everything the design sheet says, in its order, for one A4 page that both
// front ends print: the desktop paints it, the page lays it out for its
// print stylesheet.
struct DesignSheet {
  std::string title;  // "Hoja de diseño de la transmisión por cadena de rodillos"
  std::string
      heading;  // the date, the program and its version: "4 de marzo de 2026 · Rolvia 0.9.0"
  // The first line, when the boxes and lists differ now from the inputs the
  // sheet describes: the page's own `changed`, naming each, old and new.
  std::string changed;
  std::vector<SheetSection> sections;
  SelectionPage page;    // the table's cells and marks, and the geometry, for the sections' places
  DrawingTexts drawing;  // the drawing's words, when the page has a geometry
  std::string foot;      // that the selection is preliminary, and the catalogue the final word
};

// The sheet of a complete calculation: `typed` its seven inputs as typed for
// it, `lines` the eleven lines it delivered, `page` the selection the window
// shows now for it (with `changed` set when the inputs differ since), at the
// window's own inputs `window`; `version` the program's.
//
// For the default boxes with "Choque Moderado" and "Motor Electrico", under {",", "."}:
//   "Datos del cálculo": "ne (rpm): 750", "ns (rpm): 325", "Pm (hp): 5", "Z1 (dientes): 20",
//     "Paso (pulg): .5", "Tipo de Carga: Choque Moderado", "Tipo de Impulsor: Motor
//     Electrico", "Distancia entre centros: la de la ventana principal, 40 pasos"
//   "Resultados": the eleven lines in the order of the steps, each with its meaning:
//     "FS= 1,3: factor de servicio para la carga y el impulsor elegidos, sin unidad.", ...
//   "Selección de la cadena": what is rated, the table's title, then the table (table_after
//     2), its legend, the verdict and its margin, the smallest size, the chain's speed and
//     the lubrication; or the page's notice alone, when nothing can be rated
//   "Tracción y resistencia": the pull; the strength and the safety factor
//   "Reglas de diseño": the warnings
//   "Cadena real y ruedas": the distance box's message, if any; the real chain at the chosen
//     distance and beside the main window's L; Z1 and Z2 with their diameters
//   "Desgaste": the wear limit
//   "Dibujo a escala": the drawing (drawing true), when the page has a geometry
// Pm's and Paso's units are those the window reads them in. A typed text is
// quoted as the changes quote it, a very long one cut short. Sections with
// no line and no table or drawing are left out.
// What the desktop's chain selection says of the sheet: its two buttons'
// captions, what each does, and why they wait before a complete calculation.
inline constexpr char kPrintButton[] = "Imprimir…";
inline constexpr char kSavePdfButton[] = "Guardar PDF…";
inline constexpr char kPrintHelp[] =
    "Imprime la hoja de diseño: una página A4 con los datos, los resultados, la cadena elegida, "
    "las advertencias y el dibujo.";
inline constexpr char kSavePdfHelp[] =
    "Guarda la hoja de diseño en un archivo PDF: una página A4 con los datos, los resultados, la "
    "cadena elegida, las advertencias y el dibujo.";
inline constexpr char kSheetWaits[] =
    "La hoja de diseño, para imprimirla o guardarla en PDF, espera a un cálculo completo: pulse "
    "«Cacular» en la ventana principal.";

// The file the sheet is saved in unless the user names another:
//   SheetFileName({2026, 3, 4}) == "rolvia-2026-03-04.pdf"
std::string SheetFileName(const SheetDate& date);

// What the desktop says when the file cannot be written:
//   "No se pudo guardar la hoja de diseño en /x/rolvia.pdf. Elija otra carpeta o otro nombre."
std::string SheetNotWrittenText(std::string_view path);

DesignSheet DesignSheetFor(const DriveInputs& typed, const std::vector<ResultLine>& lines,
                           const SelectionPage& page, const SelectionInputs& window,
                           const SheetDate& date, std::string_view version,
                           const NumberFormat& format);

}  // namespace rolvia
