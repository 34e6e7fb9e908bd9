// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Rolvia developers

#include "calc/diagnosis.h"

#include <algorithm>
#include <optional>

#include "calc/service_factor.h"
#include "calc/text_to_number.h"

namespace rolvia {
namespace {

bool Blank(std::string_view text) {
  return text.find_first_not_of(" \t") == std::string_view::npos;
}

// What reading a box raised, as a fault of that box; nothing when it reads.
template <typename Read>
std::optional<Fault> ReadFault(std::string_view text, Read read) {
  try {
    read(text);
    return std::nullopt;
  } catch (const CalcError& error) {
    switch (error.kind()) {
      case CalcErrorKind::InvalidArgument: return Fault::NotPositive;
      case CalcErrorKind::Overflow: return Fault::TooLarge;
      default: return Blank(text) ? Fault::Empty : Fault::NotANumber;
    }
  }
}

template <typename Entries>
bool Listed(const Entries& entries, std::string_view text) {
  return std::find(entries.begin(), entries.end(), text) != entries.end();
}

}  // namespace

Diagnosis Diagnose(const DriveInputs& inputs, const NumberFormat& format, const DriveState& state,
                   ResultLabel step, CalcErrorKind kind) {
  auto text = [&](Input input) { return inputs.*kInputFields[static_cast<std::size_t>(input)]; };
  auto strict = [&](std::string_view t) { return StrictNumber(t, format); };
  // The first of the boxes that does not read as a number.
  auto unread = [&](std::initializer_list<Input> boxes) -> std::optional<Diagnosis> {
    for (Input box : boxes) {
      if (auto fault = ReadFault(text(box), strict)) return Diagnosis{step, box, *fault};
    }
    return std::nullopt;
  };

  switch (step) {
    case ResultLabel::FS:
      return {step, Listed(kServiceFactors.loads, inputs.carga) ? Input::impulsor : Input::carga,
              Fault::NotInList};
    case ResultLabel::Pd:
      return unread({Input::Pm}).value_or(Diagnosis{step, Input::Pm, Fault::ResultTooLarge});
    case ResultLabel::i:
      if (auto at_fault = unread({Input::ne, Input::ns})) return *at_fault;
      if (strict(inputs.ns) == 0) return {step, Input::ns, Fault::Zero};
      return {step, Input::ne, Fault::ResultTooLarge};
    case ResultLabel::z2:
      return unread({Input::Z1}).value_or(Diagnosis{step, Input::Z1, Fault::ResultTooLarge});
    case ResultLabel::nr:
      if (state.z2 == 0) {
        if (strict(inputs.ne) == 0) return {step, Input::ne, Fault::Zero};
        return {step, Input::Z1, strict(inputs.Z1) == 0 ? Fault::Zero : Fault::RoundsToZero};
      }
      return {step, Input::ne, Fault::ResultTooLarge};
    case ResultLabel::D1:
      // The teeth are read before the pitch, so a tooth count that begins
      // with 0 is the fault even when the pitch is wrong too.
      if (kind == CalcErrorKind::DivisionByZero) return {step, Input::Z1, Fault::LeadingZero};
      if (auto fault =
              ReadFault(inputs.Paso, [&](std::string_view t) { PitchNumber(t, format); })) {
        return {step, Input::Paso, *fault};
      }
      return {step, Input::Z1, Fault::ResultTooLarge};
    case ResultLabel::C:
      return {
          step, Input::Z1,
          kind == CalcErrorKind::InvalidArgument ? Fault::NoCentreDistance : Fault::ResultTooLarge};
    case ResultLabel::L: return {step, Input::Z1, Fault::ResultTooLarge};
    case ResultLabel::D2:
    case ResultLabel::Cin:
    case ResultLabel::L_: return {step, Input::Paso, Fault::ResultTooLarge};
  }
  return {step, Input::ne, Fault::ResultTooLarge};
}

}  // namespace rolvia
