// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Rolvia developers

// The calculation as the web page sees it, through embind. The page makes
// one Calculator for its life, as the desktop's main window owns one
// record, and hands it the seven input texts on every "Cacular":
//
//   const calculator = new core.Calculator(",", ".");
//   calculator.calculate({ne: "750", ns: "325", Pm: "5", Z1: "20", Paso: ".5",
//                         carga: "Choque Moderado", impulsor: "Motor Electrico"})
//   -> {lines: [{label: "lbl_FS", text: "FS= 1,3"}, {label: "lbl_Pd", text: "PD = 6,50"}, ...],
//       error: null, stale: []}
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
// What the chain-selection dialog and the No. 80 table show comes from the
// most recent calculation that delivered all eleven lines, as on the
// desktop. After the calculation above:
//
//   calculator.selection()
//   -> {notice: "", rated: "Se elige la cadena para PD = 6,50 hp (4,85 kW) ...",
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
// empty). calculator.tablePoint() is the No. 80 table's cell to mark, by
// its row's teeth and its column's speed, and the sentence beside the legend:
//
//   -> {cell: null, text: "Esta tabla es de la cadena n.º 80, de Paso 1. ..."}
//   with Paso 1: {cell: {teeth: 20, rpm: 700}, text: "Casilla marcada: la más cercana, ..."}

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "calc/calc_error.h"
#include "calc/chain_selection.h"
#include "calc/diagnosis.h"
#include "calc/drive_calculation.h"
#include "calc/drive_state.h"
#include "calc/earlier_lines.h"
#include "calc/number_format.h"
#include "calc/result_line.h"
#include "calc/service_factor.h"
#include "calc/tn80_table.h"
#include "texts/control_help.h"
#include "texts/error_text.h"
#include "texts/list_prompts.h"
#include "texts/rating_table_text.h"
#include "texts/selection_texts.h"
#include "texts/table_point_text.h"

namespace rolvia {
namespace {

using emscripten::val;

// The result labels' names on the page, which are the desktop's, by ResultLabel.
constexpr std::array<const char*, 11> kLabelNames = {"lbl_Pd",  "lbl_i",  "lbl_z2", "lbl_nr",
                                                     "lbl_D1",  "lbl_D2", "lbl_L",  "lbl_C",
                                                     "lbl_Cin", "lbl_L_", "lbl_FS"};

const char* LabelName(ResultLabel label) { return kLabelNames[static_cast<std::size_t>(label)]; }

// The input controls' names, which are the desktop's, by Input.
constexpr std::array<const char*, 7> kInputNames = {
    "txt_ne", "txt_ns", "txt_Pm", "txt_Z1", "txt_Paso", "cbo_Carga", "cbo_Impulsor"};

val Strings(const auto& texts) {
  val array = val::array();
  for (std::string_view text : texts) array.call<void>("push", std::string(text));
  return array;
}

class Calculator {
 public:
  Calculator(std::string decimal, std::string group)
      : format_{std::move(decimal), std::move(group)} {
    state_.PI = kDrivePi;
  }

  val Calculate(const val& texts) {
    // The texts live here while the calculation reads them through DriveInputs.
    std::array<std::string, 7> owned = {
        texts["ne"].as<std::string>(),      texts["ns"].as<std::string>(),
        texts["Pm"].as<std::string>(),      texts["Z1"].as<std::string>(),
        texts["Paso"].as<std::string>(),    texts["carga"].as<std::string>(),
        texts["impulsor"].as<std::string>()};
    const DriveInputs inputs{owned[0], owned[1], owned[2], owned[3], owned[4], owned[5], owned[6]};

    val lines = val::array();
    std::size_t delivered = 0;
    val error = val::null();
    calculated_ = true;
    completed_.reset();
    try {
      RunCalculation(inputs, format_, state_, [&](const ResultLine& line) {
        val entry = val::object();
        entry.set("label", LabelName(line.label));
        entry.set("text", line.text);
        lines.call<void>("push", entry);
        ++delivered;
      });
      completed_ = CompletedDriveOf(inputs, format_, state_);
    } catch (const CalcError& failure) {
      // The step that failed is the one after the last line delivered; the
      // message and the box to fix are the desktop's.
      const ResultLabel step = kStepOrder[delivered];
      const Diagnosis diagnosis = Diagnose(inputs, format_, state_, step, failure.kind());
      error = val::object();
      error.set("kind", std::string(failure.what()));
      error.set("step", LabelName(step));
      error.set("text", ErrorText(diagnosis, format_));
      error.set("hint", WhereToLook(step));
      error.set("focus", kInputNames[static_cast<std::size_t>(diagnosis.input)]);
    }

    // Lines of an earlier calculation, marked as the desktop marks them.
    const LabelSet earlier = EarlierLines(shown_, delivered);
    val stale = val::array();
    for (std::size_t k = 0; k < kLabelNames.size(); ++k) {
      if (earlier[k]) stale.call<void>("push", std::string(kLabelNames[k]));
    }

    val result = val::object();
    result.set("lines", lines);
    result.set("error", error);
    result.set("stale", stale);
    return result;
  }

  // What a control means, with its unit, in this calculator's number format.
  std::string Help(const std::string& control) const { return HelpFor(control, format_); }

  // The chain-selection dialog's content, for the most recent complete calculation.
  val Selection() const {
    const SelectionPage page = SelectionPageFor(completed_, calculated_, format_);
    val result = val::object();
    result.set("notice", page.notice);
    result.set("rated", page.rated);
    result.set("tableTitle", page.table_title);
    result.set("header", page.rows.empty() ? val::array() : Strings(page.header));
    val rows = val::array();
    for (const SizeTableRow& row : page.rows) rows.call<void>("push", Strings(row));
    result.set("rows", rows);
    val carries = val::array();
    for (const auto& row : page.carries) {
      val cells = val::array();
      for (const bool carries_pd : row) cells.call<void>("push", carries_pd);
      carries.call<void>("push", cells);
    }
    result.set("carries", carries);
    result.set("typed", page.typed ? val(static_cast<double>(*page.typed)) : val::null());
    result.set("legend", page.legend);
    result.set("typedPitch", page.typed_pitch);
    result.set("smallest", page.smallest);
    result.set("rulesTitle", page.notice.empty() ? std::string(kRulesTitle) : std::string());
    result.set("warnings", Strings(page.warnings));
    result.set("chain", page.chain);
    return result;
  }

  // What the No. 80 table marks and says of the most recent complete calculation.
  val TablePoint() const {
    const rolvia::TablePoint point = TablePointFor(completed_, format_);
    val result = val::object();
    val cell = val::null();
    if (point.cell) {
      cell = val::object();
      cell.set("teeth", kTableTeeth[point.cell->row]);
      cell.set("rpm", kTableSpeeds[point.cell->column]);
    }
    result.set("cell", cell);
    result.set("text", point.text);
    return result;
  }

  // The record's fields, for tests that compare it with another build's.
  val Record() const {
    val record = val::object();
    record.set("PD", state_.PD);
    record.set("i", state_.i);
    record.set("z2", static_cast<double>(state_.z2));
    record.set("NR", state_.NR);
    record.set("D1", state_.D1);
    record.set("D2", state_.D2);
    record.set("L", state_.L);
    record.set("PI", state_.PI);
    record.set("C", state_.C);
    record.set("Cin", state_.Cin);
    record.set("FS", state_.FS);
    return record;
  }

 private:
  NumberFormat format_;
  DriveState state_;
  LabelSet shown_;           // the labels that show a result rather than their placeholder
  bool calculated_ = false;  // whether "Cacular" has run at all
  std::optional<CompletedDrive> completed_;  // the last calculation, when it delivered every line
};

std::string EarlierNote() { return std::string(EarlierCalculationNote()); }
std::string LoadPrompt() { return kLoadPrompt; }
std::string DriverPrompt() { return kDriverPrompt; }
val Loads() { return Strings(kServiceFactors.loads); }

// The words around the rating table, for the page's build.
val RatingTableText() {
  val text = val::object();
  text.set("title", std::string(kRatingTitle));
  text.set("subtitle", std::string(kRatingSubtitle));
  text.set("speedHeader", std::string(kRatingSpeedHeader));
  text.set("teethHeader", std::string(kRatingTeethHeader));
  text.set("types", Strings(kLubricationTypes));
  text.set("reading", Strings(kRatingReading));
  text.set("note", std::string(kRatingNote));
  return text;
}
val Drivers() { return Strings(kServiceFactors.drivers); }

// The selection dialog's fixed words, for the page's build.
val SelectionWords() {
  val words = val::object();
  words.set("title", std::string(kSelectionTitle));
  words.set("button", std::string(kSelectionButton));
  words.set("back", std::string(kSelectionBack));
  return words;
}

}  // namespace
}  // namespace rolvia

EMSCRIPTEN_BINDINGS(rolvia_core) {
  emscripten::class_<rolvia::Calculator>("Calculator")
      .constructor<std::string, std::string>()
      .function("calculate", &rolvia::Calculator::Calculate)
      .function("help", &rolvia::Calculator::Help)
      .function("record", &rolvia::Calculator::Record)
      .function("selection", &rolvia::Calculator::Selection)
      .function("tablePoint", &rolvia::Calculator::TablePoint);
  emscripten::function("earlierCalculationNote", &rolvia::EarlierNote);
  emscripten::function("loads", &rolvia::Loads);
  emscripten::function("drivers", &rolvia::Drivers);
  emscripten::function("loadPrompt", &rolvia::LoadPrompt);
  emscripten::function("driverPrompt", &rolvia::DriverPrompt);
  emscripten::function("ratingTableText", &rolvia::RatingTableText);
  emscripten::function("selectionWords", &rolvia::SelectionWords);
}
