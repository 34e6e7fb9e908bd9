// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Rolvia developers

#pragma once

#include <emscripten/val.h>

#include <string>

#include "session/drive_session.h"

namespace rolvia {

// The drive session as the web page sees it, through embind: texts in,
// JavaScript objects out. The page makes one Calculator for its life, as
// the desktop's main window owns one session, and hands it the seven input
// texts, by the calculation's names for them, on every "Cacular":
//
//   const calculator = new core.Calculator(",", ".");
//   calculator.calculate({ne: "750", ns: "325", Pm: "5", Z1: "20", Paso: ".5",
//                         carga: "Choque Moderado", impulsor: "Motor Electrico"})
//   -> {lines: [{label: "lbl_FS", text: "FS= 1,3"}, {label: "lbl_Pd", text: "PD = 6,50"}, ...],
//       error: null, stale: [],
//       announcement: "Resultados: FS= 1,3; PD = 6,50 hp; ...; L_= 57,00 pulg."}
//
// (the announcement, for a screen reader, gives each line with its unit, or
// an error's message and hint).
//
// A calculation that stops gives the lines delivered before it stopped and
// error: {kind, step, text, hint, focus}, for instance with Pm empty
//
//   {kind: "TypeMismatch", step: "lbl_Pd", text: "La casilla Pm está vacía.",
//    hint: "Al calcular la potencia de diseño (PD). Revise Pm.", focus: "txt_Pm"}
//
// and stale names the result labels that show a line of an earlier
// calculation. calculator.help("txt_Pm") is the control's tooltip.
//
// Whenever a box or a list changes, calculator.marks(texts) says how each
// result line is to be shown for what the form holds now, with its help:
//
//   -> [{label: "lbl_Pd", marked: true, help: "PD: potencia de diseño, ...\nLos datos
//        cambiaron después de este cálculo: pulse «Cacular»."}, ...]
//
// (calculate() gives the same as `marks` for the texts it calculated.)
//
// What the chain-selection dialog and the No. 80 table show comes from the
// most recent calculation that delivered all eleven lines, as on the
// desktop, at the dialog's own inputs, which the calculator keeps as the
// desktop's session keeps them. After the calculation above:
//
//   calculator.selection(texts)
//   -> {changed: "", notice: "", rated: "Se elige la cadena para PD = 6,50 hp (4,85 kW) ...",
//       tableTitle: "Potencia nominal en hp, con 20 dientes a 750 rpm:",
//       header: ["Cadena", "Paso (pulg)", "1 hilera", ...],
//       rows: [["▶ n.º 40", "0,5", "5,04", "8,56 ✓", "12,59 ✓", "16,62 ✓", "II"], ...],
//       carries: [[false, true, true, true], ...], typed: 0, legend: "✓ transmite PD. ...",
//       typedPitch: "Con Paso 0,5, la cadena n.º 40 necesita 2 hileras: ...",
//       smallest: "La cadena más pequeña ...", speed: "Con 2 hileras, ... corre a 625 ft/min ...",
//       lubrication: "Lubricación de la cadena n.º 40 ...", pull: "La cadena tira con F = ...",
//       strength: "La cadena n.º 40 con 2 hileras resiste ...",
//       sprockets: ["Rueda motriz Z1, 20 dientes: ...", "Rueda conducida Z2, ..."],
//       wear: "Desgaste: cambie la cadena ...", rulesTitle: "Reglas de diseño",
//       warnings: ["Cumple las reglas de diseño: ..."], chain: "Cadena real: 114 eslabones, ...",
//       chainRelation: "L = 114,00 pasos en la ventana principal ...", distanceMessage: "",
//       geometry: {unit: "pulg", a: 20.14..., chain: {spans: [{driving: {x, y}, driven: {x, y}},
//                  ...], wrap: [191.8..., 168.1...], spanLength: ...},
//                  sprockets: [{x: 0, y: 0, teeth: 20, pitchRadius: 1.598..., outsideRadius: ...},
//                              {x: 20.14..., ...}]},
//       drawing: {title: "Dibujo a escala de la transmisión", sprockets: ["Z1, motriz: ...", ...],
//                 wrap: "Abrazamiento 168,2°", centre: "C = 20,14 pulg", overlap: "",
//                 description: "Dibujo a escala de la transmisión: a la izquierda ..."},
//       inputs: {distance: "", distanceUnit: 0, pitchUnit: 0, powerUnit: 0,
//                distanceUnits: ["pasos", "pulg"]},
//       printable: true}
//
// and before any calculation, or after one that stopped, only
// {notice: "Todavía no hay ningún cálculo. ..."} (typed, geometry and drawing
// null, printable false, the rest empty); `changed` is the first line while
// `texts` differ from the calculation's. `geometry` and `drawing` are null
// while the distance box's text gives no distance (`distanceMessage` says
// why); the chain is null where the sprockets overlap.
//
// The dialog's inputs, by the entries' places in their lists (the distance
// in pitches 0 or in the pitch's unit 1, Paso in inches 0 or mm 1, Pm in hp
// 0 or kW 1), are set as the user changes them, which gives the dialog at
// once for them; a complete calculation may turn "Paso en" to its pitch's
// unit, so the page reads them back after each:
//
//   calculator.setSelectionInputs({distance: "500", distanceUnit: 1, pitchUnit: 1,
//                                  powerUnit: 1}, texts)  -> calculator.selection(texts)
//   calculator.selectionInputs() -> {distance: "500", distanceUnit: 1, pitchUnit: 1, powerUnit: 1,
//                                    distanceUnits: ["pasos", "mm"]}
//
// (distanceUnits: the entries of the distance's list for that pitch unit).
// The boxes' units and Pm's and Paso's help (calculator.help) follow them.
//
// The design sheet that "Imprimir" prints, for the most recent complete
// calculation on the date given (texts/design_sheet.h), or null before one:
//
//   calculator.sheet(texts, 2026, 3, 4)
//   -> {title: "Hoja de diseño ...", heading: "4 de marzo de 2026 · Rolvia 0.9.0", changed: "",
//       sections: [{title: "Datos del cálculo", lines: ["ne (rpm): 750", ...], tableAfter: null,
//                   drawing: false}, ...], foot: "Selección preliminar, ..."}
//
// (its table and drawing are the selection's, for the same texts).
//
// The No. 80 table's cell to mark, by its row's teeth and its column's
// speed, and the sentence beside the legend, stale while `texts` differ:
//
//   calculator.tablePoint(texts)
//   -> {cell: null, stale: false, text: "Esta tabla es de la cadena n.º 80, de Paso 1. ..."}
//   with Paso 1: {cell: {teeth: 20, rpm: 700}, stale: false,
//                 text: "Casilla marcada: la más cercana, ..."}
//
// The No. 80 table's rows, one per tooth count, its cells in the user's
// number format, with each cell's lubrication type, 1 to 3; and the words
// beside it that have a number:
//
//   calculator.ratingTable() -> [{teeth: 9, cells: ["0,341", "0,778", "1,45", ...],
//                                 types: [1, 1, 1, ...]}, ..., {teeth: 45, ...}]
//   calculator.ratingReading() -> ["Potencias en hp ...", "Compare PD en hp: 1 kW = 1,341 hp", ...]
// A link's fragment of the texts and of the dialog's own inputs, in this
// calculator's number format, and what a fragment gives back: the texts by
// their names, the dialog's inputs it holds (each unit by its entry's place,
// 0 or 1), and the notice of what it left out:
//
//   calculator.link(texts) -> "ne=750&...&distancia=&distanciaEn=pasos&pasoEn=pulgadas"
//                             "&pmEn=hp&decimal=%2C"
//   calculator.readLink("Pm=7.5&pmEn=kW&decimal=.")
//   -> {inputs: {Pm: "7,5"}, selection: {powerUnit: 1}, notice: ""}
class Calculator {
 public:
  Calculator(std::string decimal, std::string group);

  emscripten::val Calculate(const emscripten::val& texts);
  std::string Help(const std::string& control) const;
  emscripten::val Marks(const emscripten::val& texts) const;
  emscripten::val Selection(const emscripten::val& texts) const;
  emscripten::val DialogInputs() const;
  emscripten::val SetDialogInputs(const emscripten::val& inputs, const emscripten::val& texts);
  emscripten::val Sheet(const emscripten::val& texts, int year, int month, int day) const;
  emscripten::val TablePoint(const emscripten::val& texts) const;
  emscripten::val RatingTable() const;
  emscripten::val RatingReading() const;
  std::string Link(const emscripten::val& texts) const;
  emscripten::val ReadLink(const std::string& fragment) const;

  const DriveSession& session() const { return session_; }

 private:
  DriveSession session_;
};

}  // namespace rolvia
