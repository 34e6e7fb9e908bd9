// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Rolvia developers

// What the page's build writes into the page, from the core: the form's
// controls, the fixed words of the page, of the rating table (with its
// speeds) and of the chain selection. Linked into the build's own module (and the tests'),
// never into the one the page loads, which has no use for them:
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

#include <cstddef>
#include <string>
#include <string_view>
#include <variant>

#include "calc/tn80_table.h"
#include "session/input_link.h"
#include "texts/control_help.h"
#include "texts/design_sheet.h"
#include "texts/main_form.h"
#include "texts/page_texts.h"
#include "texts/rating_table_text.h"
#include "texts/selection_texts.h"
#include "web/js_values.h"

namespace rolvia {
namespace {

using emscripten::val;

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
  val speeds = val::array();
  for (const int rpm : kTableSpeeds) speeds.call<void>("push", rpm);
  text.set("speeds", speeds);
  text.set("types", Strings(LubricationTypes()));
  text.set("reading", Strings(RatingReading()));
  text.set("note", std::string(kRatingNote));
  return text;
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

// The selection dialog's fixed words, for the page's build: its caption,
// its buttons with their help, its inputs' captions, help and entries, the
// distance's for a pitch in inches (the dialog's choice at first), and what
// it says before any calculation.
val SelectionWords() {
  val words = val::object();
  words.set("title", std::string(kSelectionTitle));
  words.set("back", std::string(kSelectionBack));
  words.set("distance", std::string(kDistanceCaption));
  words.set("distanceUnit", Own(kDistanceUnitName));
  words.set("distanceUnits", Strings(DistanceUnitEntries(PitchUnit::Inches)));
  words.set("pitchUnit", std::string(kPitchUnitCaption));
  words.set("pitchUnits", Strings(kPitchUnitEntries));
  words.set("powerUnit", std::string(kPowerUnitCaption));
  words.set("powerUnits", Strings(kPowerUnitEntries));
  val help = val::object();
  help.set("txt_Distancia", std::string(kDistanceHelp));
  help.set("cbo_UnidadDistancia", std::string(kDistanceUnitHelp));
  help.set("cbo_UnidadPaso", std::string(kPitchUnitHelp));
  help.set("cbo_UnidadPm", std::string(kPowerUnitHelp));
  words.set("help", help);
  words.set("notice", NoCalculationText());
  val print = val::object();
  print.set("name", Own(kPrintName));
  print.set("text", Own(kPrintCaption));
  print.set("help", std::string(kPrintHelp));
  print.set("waits", std::string(kSheetWaits));
  words.set("print", print);
  return words;
}

}  // namespace
}  // namespace rolvia

EMSCRIPTEN_BINDINGS(rolvia_build_words) {
  emscripten::function("formControls", &rolvia::FormControls);
  emscripten::function("windowTitle", &rolvia::WindowTitle);
  emscripten::function("ratingTableText", &rolvia::RatingTableText);
  emscripten::function("selectionWords", &rolvia::SelectionWords);
  emscripten::function("pageWords", &rolvia::PageWords);
}
