// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Rolvia developers

#pragma once

#include <emscripten/val.h>

#include <string>

#include "session/drive_session.h"
#include "texts/control_units.h"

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
// desktop. After the calculation above:
//
//   calculator.selection(texts)
//   -> {changed: "", notice: "", rated: "Se elige la cadena para PD = 6,50 hp (4,85 kW) ...",
//       tableTitle: "Potencia nominal en hp, con 20 dientes a 750 rpm:",
//       header: ["Cadena", "Paso (pulg)", "1 hilera", ...],
//       rows: [["▶ n.º 40", "0,5", "5,04", "8,56 ✓", "12,59 ✓", "16,62 ✓", "II"], ...],
//       carries: [[false, true, true, true], ...], typed: 0, legend: "✓ transmite PD. ...",
//       typedPitch: "Con Paso 0,5, la cadena n.º 40 necesita 2 hileras: ...",
//       smallest: "La cadena más pequeña ...", rulesTitle: "Reglas de diseño",
//       warnings: ["Cumple las reglas de diseño: ..."], chain: "Cadena real: 114 eslabones, ..."}
//
// and before any calculation, or after one that stopped, only
// {notice: "Todavía no hay ningún cálculo. ..."} (typed: null, the rest
// empty); `changed` is the first line while `texts` differ from the
// calculation's. calculator.tablePoint(texts) is the No. 80 table's cell to
// mark, by its row's teeth and its column's speed, and the sentence beside
// the legend, stale while `texts` differ:
//
//   -> {cell: null, stale: false, text: "Esta tabla es de la cadena n.º 80, de Paso 1. ..."}
//   with Paso 1: {cell: {teeth: 20, rpm: 700}, stale: false,
//                 text: "Casilla marcada: la más cercana, ..."}
//
// The No. 80 table's words and cells in the user's number format, for a
// page whose table was written with full stops:
//
//   calculator.ratingCells(["0.341", "37.0", "1220"]) -> ["0,341", "37,0", "1220"]
//   calculator.ratingReading() -> ["Potencias en hp ...", "Compare PD en hp: 1 kW = 1,341 hp", ...]
class Calculator {
 public:
  Calculator(std::string decimal, std::string group);

  emscripten::val Calculate(const emscripten::val& texts);
  std::string Help(const std::string& control) const;
  emscripten::val Marks(const emscripten::val& texts) const;
  emscripten::val Selection(const emscripten::val& texts) const;
  emscripten::val TablePoint(const emscripten::val& texts) const;
  emscripten::val RatingCells(const emscripten::val& written) const;
  emscripten::val RatingReading() const;

  const DriveSession& session() const { return session_; }

 private:
  DriveSession session_;
  UnitChoice units_;
};

}  // namespace rolvia
