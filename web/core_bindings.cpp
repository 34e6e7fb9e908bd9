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

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <array>
#include <bitset>
#include <cstddef>
#include <string>
#include <string_view>

#include "calc/calc_error.h"
#include "calc/diagnosis.h"
#include "calc/drive_calculation.h"
#include "calc/drive_state.h"
#include "calc/number_format.h"
#include "calc/result_line.h"
#include "calc/service_factor.h"
#include "texts/control_help.h"
#include "texts/error_text.h"
#include "texts/list_prompts.h"
#include "texts/rating_table_text.h"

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
    std::bitset<11> written;
    std::size_t delivered = 0;
    val error = val::null();
    try {
      RunCalculation(inputs, format_, state_, [&](const ResultLine& line) {
        val entry = val::object();
        entry.set("label", LabelName(line.label));
        entry.set("text", line.text);
        lines.call<void>("push", entry);
        written.set(static_cast<std::size_t>(line.label));
        ++delivered;
      });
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

    // A line that an earlier calculation wrote and this one did not belongs
    // to that earlier design, as the desktop marks it; a placeholder never does.
    shown_ |= written;
    val stale = val::array();
    for (std::size_t k = 0; k < kLabelNames.size(); ++k) {
      if (shown_[k] && !written[k]) stale.call<void>("push", std::string(kLabelNames[k]));
    }

    val result = val::object();
    result.set("lines", lines);
    result.set("error", error);
    result.set("stale", stale);
    return result;
  }

  // What a control means, with its unit, in this calculator's number format.
  std::string Help(const std::string& control) const { return HelpFor(control, format_); }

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
  std::bitset<11> shown_;  // the labels that show a result rather than their placeholder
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

}  // namespace
}  // namespace rolvia

EMSCRIPTEN_BINDINGS(rolvia_core) {
  emscripten::class_<rolvia::Calculator>("Calculator")
      .constructor<std::string, std::string>()
      .function("calculate", &rolvia::Calculator::Calculate)
      .function("help", &rolvia::Calculator::Help)
      .function("record", &rolvia::Calculator::Record);
  emscripten::function("earlierCalculationNote", &rolvia::EarlierNote);
  emscripten::function("loads", &rolvia::Loads);
  emscripten::function("drivers", &rolvia::Drivers);
  emscripten::function("loadPrompt", &rolvia::LoadPrompt);
  emscripten::function("driverPrompt", &rolvia::DriverPrompt);
  emscripten::function("ratingTableText", &rolvia::RatingTableText);
}
