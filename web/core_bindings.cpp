// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Rolvia developers

// The core's JavaScript interface as the page calls it while it runs: the
// Calculator (web/calculator.h), the units of the boxes and lines for the
// units chosen, and the inputs as a link and back. What only the page's
// build reads is in build_bindings.cpp, outside the module the page loads.

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "calc/chain_rating.h"
#include "calc/tn80_table.h"
#include "session/input_link.h"
#include "texts/control_help.h"
#include "texts/control_units.h"
#include "texts/design_sheet.h"
#include "texts/drawing_text.h"
#include "texts/error_text.h"
#include "texts/main_form.h"
#include "texts/measure_text.h"
#include "texts/page_texts.h"
#include "texts/rating_table_text.h"
#include "texts/selection_texts.h"
#include "web/calculator.h"
#include "web/js_values.h"

namespace rolvia {
namespace {

using emscripten::val;

std::string_view LabelName(ResultLabel label) { return ControlFor(label).name; }

InputTexts TextsOf(const val& texts) {
  InputTexts inputs;
  for (std::size_t k = 0; k < kInputKeys.size(); ++k) {
    inputs[static_cast<Input>(k)] = texts[Own(kInputKeys[k])].as<std::string>();
  }
  return inputs;
}

// The units the dialog's lists have chosen for Pm and Paso.
UnitChoice UnitsOf(const DriveSession& session) {
  const SelectionInputs& inputs = session.selection_inputs();
  return {inputs.power_unit, inputs.pitch_unit};
}

val Point(const PlanePoint& point) {
  val out = val::object();
  out.set("x", point.x);
  out.set("y", point.y);
  return out;
}

// The drive to scale, in the pitch's unit, as calc/drive_geometry.h gives it.
val GeometryOf(const DriveGeometry& geometry) {
  val out = val::object();
  out.set("unit", std::string(UnitSymbol(geometry.unit)));
  out.set("a", geometry.a);
  val sprockets = val::array();
  for (const SprocketCircle& circle : geometry.sprockets) {
    val sprocket = Point(circle.centre);
    sprocket.set("teeth", circle.teeth);
    sprocket.set("pitchRadius", circle.pitch_radius);
    sprocket.set("outsideRadius", circle.outside_radius);
    sprockets.call<void>("push", sprocket);
  }
  out.set("sprockets", sprockets);
  val chain = val::null();
  if (geometry.chain) {
    chain = val::object();
    val spans = val::array();
    for (const ChainSpan& span : geometry.chain->spans) {
      val drawn = val::object();
      drawn.set("driving", Point(span.driving));
      drawn.set("driven", Point(span.driven));
      spans.call<void>("push", drawn);
    }
    chain.set("spans", spans);
    val wrap = val::array();
    for (const double degrees : geometry.chain->wrap_degrees) wrap.call<void>("push", degrees);
    chain.set("wrap", wrap);
    chain.set("spanLength", geometry.chain->span_length);
  }
  out.set("chain", chain);
  return out;
}

val DrawingOf(const DriveGeometry& geometry, const NumberFormat& format) {
  const DrawingTexts texts = DrawingTextsOf(geometry, format);
  val out = val::object();
  out.set("title", texts.title);
  out.set("sprockets", Strings(texts.sprockets));
  out.set("wrap", texts.wrap);
  out.set("centre", texts.centre);
  out.set("overlap", texts.overlap);
  out.set("description", texts.description);
  return out;
}

int Place(bool second) { return second ? 1 : 0; }

val InputsOf(const SelectionInputs& inputs) {
  val out = val::object();
  out.set("distance", inputs.distance);
  out.set("distanceUnit", Place(inputs.distance_unit == DistanceUnit::PasoUnit));
  out.set("pitchUnit", Place(inputs.pitch_unit == PitchUnit::Millimetres));
  out.set("powerUnit", Place(inputs.power_unit == PowerUnit::Kilowatts));
  out.set("distanceUnits", Strings(DistanceUnitEntries(inputs.pitch_unit)));
  return out;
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
    const std::string_view unit = UnitOf(LabelName(line.label), UnitsOf(session_));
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
  return session_.InputHelp(control);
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
  result.set("speed", page.speed);
  result.set("lubrication", page.lubrication);
  result.set("pull", page.pull);
  result.set("strength", page.strength);
  result.set("sprockets", page.notice.empty() ? Strings(page.sprockets) : val::array());
  result.set("wear", page.wear);
  result.set("rulesTitle", page.notice.empty() ? std::string(kRulesTitle) : std::string());
  result.set("warnings", Strings(page.warnings));
  result.set("chain", page.chain);
  result.set("chainRelation", page.chain_relation);
  result.set("distanceMessage", page.distance_message);
  result.set("geometry", page.geometry ? GeometryOf(*page.geometry) : val::null());
  result.set("drawing", page.geometry ? DrawingOf(*page.geometry, session_.format()) : val::null());
  result.set("inputs", InputsOf(session_.selection_inputs()));
  result.set("printable", session_.completed().has_value());
  return result;
}

val Calculator::DialogInputs() const { return InputsOf(session_.selection_inputs()); }

val Calculator::SetDialogInputs(const val& inputs, const val& texts) {
  rolvia::SelectionInputs chosen;
  chosen.distance = inputs["distance"].as<std::string>();
  chosen.distance_unit =
      inputs["distanceUnit"].as<int>() == 1 ? DistanceUnit::PasoUnit : DistanceUnit::Pitches;
  chosen.pitch_unit =
      inputs["pitchUnit"].as<int>() == 1 ? PitchUnit::Millimetres : PitchUnit::Inches;
  chosen.power_unit = inputs["powerUnit"].as<int>() == 1 ? PowerUnit::Kilowatts : PowerUnit::Hp;
  session_.SetSelectionInputs(std::move(chosen));
  return Selection(texts);
}

val Calculator::Sheet(const val& texts, int year, int month, int day) const {
  const std::optional<DesignSheet> sheet =
      session_.Sheet(TextsOf(texts), {year, month, day}, ROLVIA_VERSION);
  if (!sheet) return val::null();
  val result = val::object();
  result.set("title", sheet->title);
  result.set("heading", sheet->heading);
  result.set("changed", sheet->changed);
  val sections = val::array();
  for (const SheetSection& section : sheet->sections) {
    val part = val::object();
    part.set("title", section.title);
    part.set("lines", Strings(section.lines));
    part.set("tableAfter",
             section.table_after ? val(static_cast<double>(*section.table_after)) : val::null());
    part.set("drawing", section.drawing);
    sections.call<void>("push", part);
  }
  result.set("sections", sections);
  result.set("foot", sheet->foot);
  return result;
}

val Calculator::RatingTable() const {
  val rows = val::array();
  for (const int teeth : kTableTeeth) {
    val cells = val::array();
    val types = val::array();
    for (const int rpm : kTableSpeeds) {
      cells.call<void>("push", RatingCellText(teeth, rpm, session_.format()));
      types.call<void>("push", static_cast<int>(LubricationFor(kChainNo80, teeth, rpm)) + 1);
    }
    val row = val::object();
    row.set("teeth", teeth);
    row.set("cells", cells);
    row.set("types", types);
    rows.call<void>("push", row);
  }
  return rows;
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

}  // namespace
}  // namespace rolvia

EMSCRIPTEN_BINDINGS(rolvia_core) {
  emscripten::class_<rolvia::Calculator>("Calculator")
      .constructor<std::string, std::string>()
      .function("calculate", &rolvia::Calculator::Calculate)
      .function("help", &rolvia::Calculator::Help)
      .function("marks", &rolvia::Calculator::Marks)
      .function("selection", &rolvia::Calculator::Selection)
      .function("selectionInputs", &rolvia::Calculator::DialogInputs)
      .function("setSelectionInputs", &rolvia::Calculator::SetDialogInputs)
      .function("sheet", &rolvia::Calculator::Sheet)
      .function("tablePoint", &rolvia::Calculator::TablePoint)
      .function("ratingTable", &rolvia::Calculator::RatingTable)
      .function("ratingReading", &rolvia::Calculator::RatingReading);
  emscripten::function("controlUnits", &rolvia::ControlUnits);
  emscripten::function("link", &rolvia::Link);
  emscripten::function("readLink", &rolvia::ReadLink);
}
