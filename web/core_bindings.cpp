// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Rolvia developers

// The core's JavaScript interface as the page calls it while it runs: the
// Calculator (web/calculator.h), with the inputs as a link and back, and the
// units of the boxes and lines for the units chosen. What only the page's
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

// The view has to be copied with Own before it can go out, since Set and Push take a std::string
// or a val and not a view.
std::string_view LabelName(ResultLabel label) { return ControlFor(label).name; }

// The place k in kInputKeys doubles as the value of the Input enum, so the keys have to stand in
// the enum's order. The page's object needs every key as a string: a missing one reads as
// undefined, which embind refuses to convert to std::string.
InputTexts TextsOf(const val& texts) {
  InputTexts inputs;
  for (std::size_t k = 0; k < kInputKeys.size(); ++k) {
    inputs[static_cast<Input>(k)] = texts[Own(kInputKeys[k])].as<std::string>();
  }
  return inputs;
}

// The units the dialog's lists have chosen for Pm and Paso.
UnitChoice UnitsOf(const DriveSession& session) {
  // Read from the session at each call, so a change made through SetDialogInputs shows in the next
  // units asked for.
  const SelectionInputs& inputs = session.selection_inputs();
  return {inputs.power_unit, inputs.pitch_unit};
}

// Returns a fresh object, which GeometryOf extends with further fields for a sprocket and uses as
// it is for the ends of a span.
val Point(const PlanePoint& point) {
  val out = val::object();
  SetNumber(out, "x", point.x);
  SetNumber(out, "y", point.y);
  return out;
}

// The drive to scale, in the pitch's unit, as calc/drive_geometry.h gives it.
val GeometryOf(const DriveGeometry& geometry) {
  val out = val::object();
  Set(out, "unit", std::string(UnitSymbol(geometry.unit)));
  SetNumber(out, "a", geometry.a);
  val sprockets = val::array();
  for (const SprocketCircle& circle : geometry.sprockets) {
    // The circle's object starts as its centre, so x and y lie beside teeth and the radii rather
    // than in an object of their own.
    val sprocket = Point(circle.centre);
    SetNumber(sprocket, "teeth", circle.teeth);
    SetNumber(sprocket, "pitchRadius", circle.pitch_radius);
    SetNumber(sprocket, "outsideRadius", circle.outside_radius);
    Push(sprockets, sprocket);
  }
  Set(out, "sprockets", sprockets);
  // Stays null when the geometry has no chain, while the sprockets still go out; the page has to
  // test for null before reading spans, wrap or spanLength.
  val chain = val::null();
  if (geometry.chain) {
    chain = val::object();
    val spans = val::array();
    for (const ChainSpan& span : geometry.chain->spans) {
      val drawn = val::object();
      Set(drawn, "driving", Point(span.driving));
      Set(drawn, "driven", Point(span.driven));
      Push(spans, drawn);
    }
    Set(chain, "spans", spans);
    val wrap = val::array();
    for (const double degrees : geometry.chain->wrap_degrees) PushNumber(wrap, degrees);
    Set(chain, "wrap", wrap);
    SetNumber(chain, "spanLength", geometry.chain->span_length);
  }
  Set(out, "chain", chain);
  return out;
}

val DrawingOf(const DriveGeometry& geometry, const NumberFormat& format) {
  const DrawingTexts texts = DrawingTextsOf(geometry, format);
  val out = val::object();
  Set(out, "title", texts.title);
  Set(out, "sprockets", Strings(texts.sprockets));
  Set(out, "wrap", texts.wrap);
  Set(out, "centre", texts.centre);
  Set(out, "overlap", texts.overlap);
  Set(out, "description", texts.description);
  return out;
}

// The number a two-way choice has on the page: 0 for the first unit and 1 for the second.
// Kilowatts, for example, goes out as 1 and Hp as 0. SetDialogInputs and ControlUnits read the
// same numbers back, so the three must agree on which unit is second.
int Place(bool second) { return second ? 1 : 0; }

val InputsOf(const SelectionInputs& inputs) {
  val out = val::object();
  Set(out, "distance", inputs.distance);
  SetNumber(out, "distanceUnit", Place(inputs.distance_unit == DistanceUnit::PasoUnit));
  SetNumber(out, "pitchUnit", Place(inputs.pitch_unit == PitchUnit::Millimetres));
  SetNumber(out, "powerUnit", Place(inputs.power_unit == PowerUnit::Kilowatts));
  // The entries depend on the pitch unit, so they go out anew with each set of inputs.
  // SetDialogInputs does not read them back.
  Set(out, "distanceUnits", Strings(DistanceUnitEntries(inputs.pitch_unit)));
  return out;
}

// Gives an entry for each label in kResultLabels, marked or not, so the page can clear an old mark
// as well as set a new one. The help text is asked for with the same marks and can differ with
// them.
val MarksOf(const DriveSession& session, const LineMarks& marks) {
  val labels = val::array();
  const LabelSet marked = marks.any();
  for (const ResultLabel label : kResultLabels) {
    val entry = val::object();
    Set(entry, "label", Own(LabelName(label)));
    // The label's enum value is its place in the set, as it is for calculation.earlier in
    // Calculate.
    SetFlag(entry, "marked", static_cast<bool>(marked[static_cast<std::size_t>(label)]));
    Set(entry, "help", session.ResultHelp(label, marks));
    Push(labels, entry);
  }
  return labels;
}

}  // namespace

// Both separators are plain strings, so the compiler would not notice them swapped: the decimal
// one comes first, here and in the page's constructor call.
Calculator::Calculator(std::string decimal, std::string group)
    : session_(NumberFormat{std::move(decimal), std::move(group)}) {}

val Calculator::Calculate(const val& texts) {
  const InputTexts inputs = TextsOf(texts);
  // Runs before the units and the marks below are asked of the session, and all of them work from
  // this one reading of the page's texts.
  const Calculation calculation = session_.Calculate(inputs);

  val lines = val::array();
  std::vector<std::string> announced;
  for (const ResultLine& line : calculation.lines) {
    val entry = val::object();
    Set(entry, "label", Own(LabelName(line.label)));
    Set(entry, "text", line.text);
    Push(lines, entry);
    // The line's own text goes to the page without its unit; only the announcement has it added. A
    // text of 5 with the unit mm is announced as "5 mm", and a line without a unit is announced as
    // it stands.
    const std::string_view unit = UnitOf(LabelName(line.label), UnitsOf(session_));
    announced.push_back(unit.empty() ? line.text : line.text + " " + Own(unit));
  }
  val error = val::null();
  // Built for the case of success and replaced as a whole if there is an error. The lines are sent
  // either way, so a result can hold both lines and an error.
  std::string announcement = ResultsAnnouncement(announced);
  if (const auto& failure = calculation.error) {
    error = val::object();
    // The exception is made only for its what() text and is not thrown. The text is copied within
    // the statement, before the temporary object and its buffer go.
    Set(error, "kind", std::string(CalcError(failure->kind).what()));
    Set(error, "step", Own(LabelName(failure->diagnosis.step)));
    Set(error, "text", failure->message);
    Set(error, "hint", failure->hint);
    Set(error, "focus", Own(failure->focus));
    announcement = ErrorAnnouncement(failure->message, failure->hint);
  }
  // An array even when nothing is stale, unlike error, which is null when there is none.
  val stale = val::array();
  for (const ResultLabel label : kResultLabels) {
    if (calculation.earlier[static_cast<std::size_t>(label)]) {
      Push(stale, Own(LabelName(label)));
    }
  }
  val result = val::object();
  Set(result, "lines", lines);
  Set(result, "error", error);
  Set(result, "stale", stale);
  Set(result, "marks", MarksOf(session_, session_.Marks(inputs)));
  Set(result, "announcement", announcement);
  return result;
}

// Gives the same list as the marks field of Calculate's result, but without running the
// calculation, so the session stays as it is.
val Calculator::Marks(const val& texts) const {
  return MarksOf(session_, session_.Marks(TextsOf(texts)));
}

std::string Calculator::Help(const std::string& control) const {
  return session_.InputHelp(control);
}

val Calculator::Selection(const val& texts) const {
  const SelectionPage page = session_.Selection(TextsOf(texts));
  val result = val::object();
  Set(result, "changed", page.changed);
  Set(result, "notice", page.notice);
  Set(result, "rated", page.rated);
  Set(result, "tableTitle", page.table_title);
  // Without rows the header is left empty too, so no headings stand over an empty table.
  Set(result, "header", page.rows.empty() ? val::array() : Strings(page.header));
  val rows = val::array();
  for (const SizeTableRow& row : page.rows) Push(rows, Strings(row));
  Set(result, "rows", rows);
  val carries = val::array();
  for (const auto& row : page.carries) {
    val cells = val::array();
    for (const bool carries_pd : row) PushFlag(cells, carries_pd);
    Push(carries, cells);
  }
  Set(result, "carries", carries);
  // Null means no value, and 0 is a value like any other, so the page must compare with null
  // rather than test for truth.
  Set(result, "typed", page.typed ? val(static_cast<double>(*page.typed)) : val::null());
  Set(result, "legend", page.legend);
  Set(result, "typedPitch", page.typed_pitch);
  Set(result, "smallest", page.smallest);
  Set(result, "speed", page.speed);
  Set(result, "lubrication", page.lubrication);
  Set(result, "pull", page.pull);
  Set(result, "strength", page.strength);
  // An empty notice is what lets the sprockets through, and rulesTitle below follows the same
  // condition; with a notice both go out empty.
  Set(result, "sprockets", page.notice.empty() ? Strings(page.sprockets) : val::array());
  Set(result, "wear", page.wear);
  Set(result, "rulesTitle", page.notice.empty() ? std::string(kRulesTitle) : std::string());
  Set(result, "warnings", Strings(page.warnings));
  Set(result, "chain", page.chain);
  Set(result, "chainRelation", page.chain_relation);
  Set(result, "distanceMessage", page.distance_message);
  // Geometry and drawing hang on the same optional value, so they are either both objects or both
  // null.
  Set(result, "geometry", page.geometry ? GeometryOf(*page.geometry) : val::null());
  Set(result, "drawing",
      page.geometry ? DrawingOf(*page.geometry, session_.format()) : val::null());
  Set(result, "inputs", InputsOf(session_.selection_inputs()));
  // Depends on the session's completed calculation and not on the texts passed in.
  SetFlag(result, "printable", session_.completed().has_value());
  return result;
}

val Calculator::DialogInputs() const { return InputsOf(session_.selection_inputs()); }

// Replaces all the dialog's inputs at once, so the page has to pass all four fields even when one
// changed. The session is set before Selection runs, so the returned page already reflects the new
// choice.
val Calculator::SetDialogInputs(const val& inputs, const val& texts) {
  rolvia::SelectionInputs chosen;
  chosen.distance = inputs["distance"].as<std::string>();
  // Only 1 picks the second unit, here and for the two units below; 0 or any other number gives
  // the first.
  chosen.distance_unit =
      inputs["distanceUnit"].as<int>() == 1 ? DistanceUnit::PasoUnit : DistanceUnit::Pitches;
  chosen.pitch_unit =
      inputs["pitchUnit"].as<int>() == 1 ? PitchUnit::Millimetres : PitchUnit::Inches;
  chosen.power_unit = inputs["powerUnit"].as<int>() == 1 ? PowerUnit::Kilowatts : PowerUnit::Hp;
  session_.SetSelectionInputs(std::move(chosen));
  return Selection(texts);
}

std::string Calculator::Link(const val& texts) const {
  return LinkFragment(TextsOf(texts), session_.selection_inputs(), session_.format());
}

// Only reads the fragment and leaves the session alone. Fields the link does not give are left out
// of both objects, so selection may be partial, while SetDialogInputs needs every field: the
// caller has to fill the gaps before passing it on.
val Calculator::ReadLink(const std::string& fragment) const {
  const LinkInputs read = ReadLinkFragment(fragment, session_.format());
  val inputs = val::object();
  for (std::size_t k = 0; k < kInputKeys.size(); ++k) {
    // The test is for presence, not content. The key is a std::string made at run time, so val's
    // own set is used in place of Set, which takes a const char*.
    if (read.texts[k]) inputs.set(Own(kInputKeys[k]), *read.texts[k]);
  }
  val selection = val::object();
  if (read.distance) Set(selection, "distance", *read.distance);
  if (read.distance_unit) {
    SetNumber(selection, "distanceUnit", Place(*read.distance_unit == DistanceUnit::PasoUnit));
  }
  if (read.pitch_unit) {
    SetNumber(selection, "pitchUnit", Place(*read.pitch_unit == PitchUnit::Millimetres));
  }
  if (read.power_unit) {
    SetNumber(selection, "powerUnit", Place(*read.power_unit == PowerUnit::Kilowatts));
  }
  val result = val::object();
  Set(result, "inputs", inputs);
  Set(result, "selection", selection);
  Set(result, "notice", read.notice);
  return result;
}

// The date is the caller's, in the order year, month, day, and is passed on without adjusting the
// month. Returns null when the session gives no sheet, so the page has to check before reading the
// sections.
val Calculator::Sheet(const val& texts, int year, int month, int day) const {
  const std::optional<DesignSheet> sheet =
      session_.Sheet(TextsOf(texts), {year, month, day}, ROLVIA_VERSION);
  if (!sheet) return val::null();
  val result = val::object();
  Set(result, "title", sheet->title);
  Set(result, "heading", sheet->heading);
  Set(result, "changed", sheet->changed);
  val sections = val::array();
  for (const SheetSection& section : sheet->sections) {
    val part = val::object();
    Set(part, "title", section.title);
    Set(part, "lines", Strings(section.lines));
    // Null when no table belongs to the section; 0 is a valid number here, distinct from null.
    part.set("tableAfter",
             section.table_after ? val(static_cast<double>(*section.table_after)) : val::null());
    SetFlag(part, "drawing", section.drawing);
    Push(sections, part);
  }
  Set(result, "sections", sections);
  Set(result, "foot", sheet->foot);
  return result;
}

// Needs no drive inputs, only the number format. Rows follow kTableTeeth, and within a row cells
// and types run in step along kTableSpeeds, so the same place in both belongs to the same speed.
val Calculator::RatingTable() const {
  val rows = val::array();
  for (const int teeth : kTableTeeth) {
    val cells = val::array();
    val types = val::array();
    for (const int rpm : kTableSpeeds) {
      Push(cells, RatingCellText(teeth, rpm, session_.format()));
      // The enum's value is raised by one for the page, so a type with value 0 goes out as 1.
      PushNumber(types, static_cast<int>(LubricationFor(kChainNo80, teeth, rpm)) + 1);
    }
    val row = val::object();
    SetNumber(row, "teeth", teeth);
    Set(row, "cells", cells);
    Set(row, "types", types);
    Push(rows, row);
  }
  return rows;
}

// The qualified name is needed: inside the class, a plain RatingReading would find this method and
// not the free function. TablePoint below names its type in full for the same reason.
val Calculator::RatingReading() const { return Strings(rolvia::RatingReading(session_.format())); }

val Calculator::TablePoint(const val& texts) const {
  const rolvia::TablePoint point = session_.TablePointOfDrive(TextsOf(texts));
  val result = val::object();
  val cell = val::null();
  // The cell's row and column are places in the tables RatingTable walks, turned here into the
  // teeth and rpm they stand for. Cell stays null when the drive has none, while stale and text
  // are still given.
  if (point.cell) {
    cell = val::object();
    SetNumber(cell, "teeth", kTableTeeth[point.cell->row]);
    SetNumber(cell, "rpm", kTableSpeeds[point.cell->column]);
  }
  Set(result, "cell", cell);
  SetFlag(result, "stale", point.stale);
  Set(result, "text", point.text);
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
    // A control without a unit gets no key at all, so looking it up on the page gives undefined
    // rather than an empty string.
    if (!unit.empty()) units.set(Own(control.name), Own(unit));
  }
  return units;
}

}  // namespace
}  // namespace rolvia

EMSCRIPTEN_BINDINGS(rolvia_core) {
  // The strings are the names the page calls by, so changing one breaks its callers without a
  // compile error. An object the page constructs lives on the module's heap until its delete() is
  // called.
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
      .function("ratingReading", &rolvia::Calculator::RatingReading)
      .function("link", &rolvia::Calculator::Link)
      .function("readLink", &rolvia::Calculator::ReadLink);
  // A function of the module rather than of Calculator, since it works from its two arguments
  // alone and needs no session.
  emscripten::function("controlUnits", &rolvia::ControlUnits);
}
