// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Rolvia developers

#include "session/drive_session.h"

#include <utility>

#include "texts/error_text.h"
#include "texts/main_form.h"

namespace rolvia {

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
  if (!result.error) completed_ = CompletedDriveOf(inputs, format_, state_);

  LabelSet written;
  for (const ResultLine& line : result.lines) written.set(static_cast<std::size_t>(line.label));
  shown_ |= written;
  result.earlier = shown_ & ~written;
  return result;
}

SelectionPage DriveSession::Selection() const {
  return SelectionPageFor(completed_, calculated(), format_);
}

TablePoint DriveSession::TablePointOfDrive() const { return TablePointFor(completed_, format_); }

}  // namespace rolvia
