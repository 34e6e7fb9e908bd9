// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Rolvia developers

#include "session/drive_session.h"

#include <cmath>
#include <utility>

#include "calc/calc_error.h"
#include "calc/chain_units.h"
#include "calc/number_to_text.h"
#include "calc/service_factor.h"
#include "calc/text_to_number.h"
#include "texts/control_help.h"
#include "texts/error_text.h"
#include "texts/main_form.h"
#include "texts/result_help_text.h"

namespace rolvia {
namespace {

bool IsList(Input input) { return input == Input::carga || input == Input::impulsor; }

// What a text means to the calculation: a list's text is the entry it reads
// as ("ligera" is "Ligera"), any other text itself.
std::string_view AsRead(Input input, std::string_view text) {
  if (!IsList(input)) return text;
  return ListEntryOf(ListEntries(input), text).value_or(text);
}

// A distance typed in the pitch's unit `from`, written in the other one,
// inches to four decimals (2.5 µm) and millimetres to two: "600" mm is
// "23.622" in. A text that is no positive number stays as it is, for the
// window's message.
std::string InOtherPitchUnit(const std::string& distance, PitchUnit from,
                             const NumberFormat& format) {
  try {
    const double value = StrictNumber(distance, format);
    const double scale = from == PitchUnit::Millimetres ? 1e4 : 1e2;
    const double other = std::round(InOtherUnit(value, from) * scale) / scale;
    if (!(other > 0) || !std::isfinite(other)) return distance;
    return GeneralNumber(other, format);
  } catch (const CalcError&) {
    return distance;
  }
}

}  // namespace

DriveInputs InputTexts::View() const {
  DriveInputs inputs;
  for (std::size_t k = 0; k < texts_.size(); ++k) inputs.*kInputFields[k] = texts_[k];
  return inputs;
}

DriveSession::DriveSession(NumberFormat format) : format_(std::move(format)) {
  state_.PI = kDrivePi;
}

Calculation DriveSession::Calculate(const InputTexts& texts, const LineSink& deliver) {
  last_inputs_ = texts;
  completed_.reset();
  chain_note_.clear();
  const DriveInputs inputs = last_inputs_->View();

  Calculation result;
  try {
    RunCalculation(inputs, format_, state_, [&](const ResultLine& line) {
      result.lines.push_back(line);
      if (deliver) deliver(line);
    });
  } catch (const CalcError& failure) {
    // A step fails before it delivers its line, so the lines delivered are
    // fewer than the steps.
    const ResultLabel step = kStepOrder.at(result.lines.size());
    const Diagnosis diagnosis = Diagnose(inputs, format_, state_, step, failure.kind());
    result.error = CalculationError{failure.kind(), diagnosis, ErrorText(diagnosis, format_),
                                    WhereToLook(step), ControlFor(diagnosis.input).name};
  }
  // Outside the catch: after all eleven steps, the texts read again as the
  // calculation has just read them.
  if (!result.error) {
    completed_ = CompletedDriveOf(inputs, format_, state_);
    // A pitch of the other unit turns "Paso en" to it. A distance typed in
    // the pitch's unit then follows, or 600 mm would become 600 in.
    const PitchUnit before = selection_inputs_.pitch_unit;
    selection_inputs_.pitch_unit = PitchUnitFor(completed_->pitch, before);
    if (selection_inputs_.pitch_unit != before &&
        selection_inputs_.distance_unit == DistanceUnit::PasoUnit) {
      selection_inputs_.distance = InOtherPitchUnit(selection_inputs_.distance, before, format_);
    }
    completed_lines_ = result.lines;
    if (const SelectionOutcome outcome = SelectChain(*completed_); !outcome.unratable) {
      chain_note_ = RealChainNote(outcome.selection.chain, format_);
    }
  } else {
    completed_lines_.clear();
  }
  // A list shows the entry its text was read as, in the entry's own words.
  for (const Input list : {Input::carga, Input::impulsor}) {
    const std::string_view read = AsRead(list, texts[list]);
    if (read != texts[list]) result.entries.push_back({list, std::string(read)});
  }

  written_.reset();
  for (const ResultLine& line : result.lines) written_.set(static_cast<std::size_t>(line.label));
  shown_ |= written_;
  earlier_ = shown_ & ~written_;
  result.earlier = earlier_;
  return result;
}

std::vector<InputChange> DriveSession::ChangedInputs(const InputTexts& now) const {
  std::vector<InputChange> changes;
  if (!last_inputs_) return changes;
  for (std::size_t k = 0; k < kInputFields.size(); ++k) {
    const auto input = static_cast<Input>(k);
    const std::string& before = (*last_inputs_)[input];
    if (AsRead(input, before) != AsRead(input, now[input])) {
      changes.push_back({input, before, now[input]});
    }
  }
  return changes;
}

LineMarks DriveSession::Marks(const InputTexts& now) const {
  LineMarks marks;
  marks.earlier = earlier_;
  if (!ChangedInputs(now).empty()) marks.changed = written_;
  return marks;
}

std::string DriveSession::ResultHelp(ResultLabel label, const LineMarks& marks) const {
  std::string help = HelpFor(ControlFor(label).name, format_);
  const auto index = static_cast<std::size_t>(label);
  const bool of_the_chain = label == ResultLabel::L || label == ResultLabel::C ||
                            label == ResultLabel::Cin || label == ResultLabel::L_;
  if (of_the_chain && !chain_note_.empty() && !marks.earlier[index]) {
    help += '\n';
    help += chain_note_;
  }
  if (marks.earlier[index]) {
    help += '\n';
    help += EarlierCalculationNote();
  } else if (marks.changed[index]) {
    help += '\n';
    help += ChangedInputsNote();
  }
  return help;
}

SelectionPage DriveSession::Selection(const InputTexts& now) const {
  SelectionPage page = SelectionPageFor(completed_, calculated(), format_, selection_inputs_);
  if (completed_) {
    if (const auto changes = ChangedInputs(now); !changes.empty()) {
      page.changed = ChangedInputsSentence(changes);
    }
  }
  return page;
}

std::optional<DesignSheet> DriveSession::Sheet(const InputTexts& now, const SheetDate& date,
                                               std::string_view version) const {
  if (!completed_ || !last_inputs_) return std::nullopt;
  return DesignSheetFor(last_inputs_->View(), completed_lines_, Selection(now), selection_inputs_,
                        date, version, format_);
}

std::string DriveSession::InputHelp(std::string_view name) const {
  return HelpFor(name, format_, selection_inputs_.pitch_unit, selection_inputs_.power_unit);
}

TablePoint DriveSession::TablePointOfDrive(const InputTexts& now) const {
  TablePoint point = TablePointFor(completed_, format_);
  if (completed_) {
    if (const auto changes = ChangedInputs(now); !changes.empty()) {
      point.text = ChangedInputsSentence(changes) + " " + point.text;
      point.stale = true;
    }
  }
  return point;
}

}  // namespace rolvia
