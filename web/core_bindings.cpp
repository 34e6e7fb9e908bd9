// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Rolvia developers

// The core's JavaScript interface: the Calculator (web/calculator.h), and the
// fixed words and the form's controls that the page's build writes into the
// page:
//
//   core.formControls()  -> [{kind: "Frame", name: "Frame1", text: "datos de entrada", tab: 0,
//                             bound: 0, inFrame: false, input: "", result: false,
//                             action: "", hasHelp: false}, ...
//                            {kind: "TextBox", name: "txt_ne", text: "750", tab: 1,
//                             bound: 4096, inFrame: true, input: "ne", result: false,
//                             action: "", hasHelp: true}, ...]
//
// A list's text is its prompt, and its entries come with their help:
//
//   {kind: "List", name: "cbo_Carga", text: "(Seleccione Tipo de Carga)", ...,
//    entries: [{text: "Ligera", help: "Carga uniforme, sin choques: ..."}, ...]}

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "session/input_link.h"
#include "texts/control_help.h"
#include "texts/control_units.h"
#include "texts/error_text.h"
#include "texts/main_form.h"
#include "texts/page_texts.h"
#include "texts/rating_table_text.h"
#include "texts/selection_texts.h"
#include "web/calculator.h"

namespace rolvia {
namespace {

using emscripten::val;

std::string Own(std::string_view text) { return std::string(text); }

val Strings(const auto& texts) {
  val array = val::array();
  for (std::string_view text : texts) array.call<void>("push", Own(text));
  return array;
}

std::string_view LabelName(ResultLabel label) { return ControlFor(label).name; }

std::string_view ActionName(Action action) {
  switch (action) {
    case Action::Calculate: return "calculate";
    case Action::ShowTable: return "table";
    case Action::ChooseChain: return "chain";
  }
  return {};
}

std::string_view KindName(ControlKind kind) {
  switch (kind) {
    case ControlKind::Frame: return "Frame";
    case ControlKind::Caption: return "Caption";
    case ControlKind::WrappedCaption: return "WrappedCaption";
    case ControlKind::TextBox: return "TextBox";
    case ControlKind::List: return "List";
    case ControlKind::Button: return "Button";
    case ControlKind::Result: return "Result";
  }
  return {};
}

InputTexts TextsOf(const val& texts) {
  InputTexts inputs;
  for (std::size_t k = 0; k < kInputKeys.size(); ++k) {
    inputs[static_cast<Input>(k)] = texts[Own(kInputKeys[k])].as<std::string>();
  }
  return inputs;
}

val MarksOf(const DriveSession& session, const LineMarks& marks) {
  val labels = val::array();
  const LabelSet marked = marks.any();
  for (const ResultLabel label : kResultLabels) {
    val entry = val::object();
    entry.set("label", Own(LabelName(label)));
    entry.set("marked", static_cast<bool>(marked[static_cast<std::size_t>(label)]));
    entry.set("help", session.ResultHelp(label, marks));
    labels.call<void>("push", entry);
  }
  return labels;
}

}  // namespace

Calculator::Calculator(std::string decimal, std::string group)
    : session_(NumberFormat{std::move(decimal), std::move(group)}) {}

val Calculator::Calculate(const val& texts) {
  const InputTexts inputs = TextsOf(texts);
  const Calculation calculation = session_.Calculate(inputs);

  val lines = val::array();
  std::vector<std::string> announced;
  for (const ResultLine& line : calculation.lines) {
    val entry = val::object();
    entry.set("label", Own(LabelName(line.label)));
    entry.set("text", line.text);
    lines.call<void>("push", entry);
    const std::string_view unit = UnitOf(LabelName(line.label), units_);
    announced.push_back(unit.empty() ? line.text : line.text + " " + Own(unit));
  }
  val error = val::null();
  std::string announcement = ResultsAnnouncement(announced);
  if (const auto& failure = calculation.error) {
    error = val::object();
    error.set("kind", std::string(CalcError(failure->kind).what()));
    error.set("step", Own(LabelName(failure->diagnosis.step)));
    error.set("text", failure->message);
    error.set("hint", failure->hint);
    error.set("focus", Own(failure->focus));
    announcement = ErrorAnnouncement(failure->message, failure->hint);
  }
  val stale = val::array();
  for (const ResultLabel label : kResultLabels) {
    if (calculation.earlier[static_cast<std::size_t>(label)]) {
      stale.call<void>("push", Own(LabelName(label)));
    }
  }
  val result = val::object();
  result.set("lines", lines);
  result.set("error", error);
  result.set("stale", stale);
  result.set("marks", MarksOf(session_, session_.Marks(inputs)));
  result.set("announcement", announcement);
  return result;
}

val Calculator::Marks(const val& texts) const {
  return MarksOf(session_, session_.Marks(TextsOf(texts)));
}

std::string Calculator::Help(const std::string& control) const {
  return HelpFor(control, session_.format());
}

val Calculator::Selection(const val& texts) const {
  const SelectionPage page = session_.Selection(TextsOf(texts));
  val result = val::object();
  result.set("changed", page.changed);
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

val Calculator::RatingCells(const val& written) const {
  val cells = val::array();
  const auto count = written["length"].as<std::size_t>();
  for (std::size_t k = 0; k < count; ++k) {
    cells.call<void>("push", RatingCellText(written[k].as<std::string>(), session_.format()));
  }
  return cells;
}

val Calculator::RatingReading() const { return Strings(rolvia::RatingReading(session_.format())); }

val Calculator::TablePoint(const val& texts) const {
  const rolvia::TablePoint point = session_.TablePointOfDrive(TextsOf(texts));
  val result = val::object();
  val cell = val::null();
  if (point.cell) {
    cell = val::object();
    cell.set("teeth", kTableTeeth[point.cell->row]);
    cell.set("rpm", kTableSpeeds[point.cell->column]);
  }
  result.set("cell", cell);
  result.set("stale", point.stale);
  result.set("text", point.text);
  return result;
}

namespace {

val FormControls() {
  val controls = val::array();
  for (const FormControl& control : kMainForm) {
    val entry = val::object();
    entry.set("kind", Own(KindName(control.kind)));
    entry.set("name", Own(control.name));
    entry.set("text", Own(control.text));
    entry.set("tab", control.tab);
    entry.set("bound", control.bound);
    entry.set("inFrame", control.in_frame);
    const Input* input = std::get_if<Input>(&control.role);
    entry.set("input", input ? Own(kInputKeys[static_cast<std::size_t>(*input)]) : std::string());
    entry.set("result", std::holds_alternative<ResultLabel>(control.role));
    const Action* action = std::get_if<Action>(&control.role);
    entry.set("action", action ? Own(ActionName(*action)) : std::string());
    entry.set("hasHelp", !control.help.empty());
    val entries = val::array();
    if (control.kind == ControlKind::List) {
      const auto& texts = ListEntries(*input);
      for (std::size_t k = 0; k < texts.size(); ++k) {
        val listed = val::object();
        listed.set("text", Own(texts[k]));
        listed.set("help", Own(ListEntryHelp(*input, k)));
        entries.call<void>("push", listed);
      }
    }
    entry.set("entries", entries);
    controls.call<void>("push", entry);
  }
  return controls;
}

std::string WindowTitle() { return Own(kMainWindowTitle); }

// The words around the rating table, for the page's build.
val RatingTableText() {
  val text = val::object();
  text.set("title", std::string(kRatingTitle));
  text.set("subtitle", std::string(kRatingSubtitle));
  text.set("speedHeader", std::string(kRatingSpeedHeader));
  text.set("teethHeader", std::string(kRatingTeethHeader));
  text.set("types", Strings(LubricationTypes()));
  text.set("reading", Strings(RatingReading()));
  text.set("note", std::string(kRatingNote));
  return text;
}

// The unit beside each box and after each result line's number that has
// one, by the control's name, for the units chosen: power 0 for hp and 1
// for kW, pitch 0 for inches and 1 for mm.
val ControlUnits(int power, int pitch) {
  const UnitChoice choice{power == 1 ? PowerUnit::Kilowatts : PowerUnit::Hp,
                          pitch == 1 ? PitchUnit::Millimetres : PitchUnit::Inches};
  val units = val::object();
  for (const FormControl& control : kMainForm) {
    const std::string_view unit = UnitOf(control.name, choice);
    if (!unit.empty()) units.set(Own(control.name), Own(unit));
  }
  return units;
}

// The page's own words (texts/page_texts.h), for its build.
val PageWords() {
  val words = val::object();
  words.set("title", Own(kPageTitle));
  words.set("appName", Own(kAppName));
  words.set("appShortName", Own(kAppShortName));
  words.set("appDescription", Own(kAppDescription));
  words.set("loading", Own(kLoading));
  words.set("noWebAssembly", Own(kNoWebAssembly));
  words.set("noCore", Own(kNoCore));
  words.set("noScript", Own(kNoScript));
  val copy = val::object();
  copy.set("name", Own(kCopyLinkName));
  copy.set("text", Own(kCopyLinkCaption));
  copy.set("help", Own(kCopyLinkHelp));
  words.set("copyLink", copy);
  words.set("linkCopied", Own(kLinkCopied));
  words.set("linkToCopy", Own(kLinkToCopy));
  words.set("close", Own(kCloseDialog));
  return words;
}

// The texts of the seven inputs as a link's fragment, and back: what a
// fragment gives each input, by the input's key, and the notice of what it
// left out.
std::string Link(const val& texts) { return LinkFragment(TextsOf(texts)); }

val ReadLink(const std::string& fragment) {
  const LinkInputs read = ReadLinkFragment(fragment);
  val inputs = val::object();
  for (std::size_t k = 0; k < kInputKeys.size(); ++k) {
    if (read.texts[k]) inputs.set(Own(kInputKeys[k]), *read.texts[k]);
  }
  val result = val::object();
  result.set("inputs", inputs);
  result.set("notice", read.notice);
  return result;
}

// The selection dialog's fixed words, for the page's build.
val SelectionWords() {
  val words = val::object();
  words.set("title", std::string(kSelectionTitle));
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
      .function("marks", &rolvia::Calculator::Marks)
      .function("selection", &rolvia::Calculator::Selection)
      .function("tablePoint", &rolvia::Calculator::TablePoint)
      .function("ratingCells", &rolvia::Calculator::RatingCells)
      .function("ratingReading", &rolvia::Calculator::RatingReading);
  emscripten::function("formControls", &rolvia::FormControls);
  emscripten::function("windowTitle", &rolvia::WindowTitle);
  emscripten::function("ratingTableText", &rolvia::RatingTableText);
  emscripten::function("selectionWords", &rolvia::SelectionWords);
  emscripten::function("controlUnits", &rolvia::ControlUnits);
  emscripten::function("pageWords", &rolvia::PageWords);
  emscripten::function("link", &rolvia::Link);
  emscripten::function("readLink", &rolvia::ReadLink);
}
