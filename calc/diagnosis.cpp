// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Rolvia developers

#include "calc/diagnosis.h"

#include <optional>
#include <string>
#include <utility>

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

// A number written with a full stop for its decimal point, which the
// user's format does not read, as that format writes it: "7.5" ->
// "7,5", ".5" -> "0,5". Nothing for a text that is no such number.
std::optional<std::string> InTheUsersDecimal(std::string_view text, const NumberFormat& format) {
  try {
    StrictNumber(text, NumberFormat{".", ""});
  } catch (const CalcError&) {
    return std::nullopt;
  }
  // Read without grouping, the text holds one full stop at most: its decimal point.
  const auto first = text.find_first_not_of(" \t");
  const std::string_view number = text.substr(first, text.find_last_not_of(" \t") - first + 1);
  const auto point = number.find('.');
  if (point == std::string_view::npos) return std::string(number);
  const std::string_view whole = number.substr(0, point);
  // ",5" would read as a comma in the message: "escriba 0,5".
  const bool bare = whole.empty() || whole == "-" || whole == "+";
  return std::string(whole) + (bare ? "0" : "") + format.decimal +
         std::string(number.substr(point + 1));
}

}  // namespace

Diagnosis Diagnose(const DriveInputs& inputs, const NumberFormat& format, const DriveState&,
                   ResultLabel step, CalcErrorKind kind) {
  auto text = [&](Input input) { return inputs.*kInputFields[static_cast<std::size_t>(input)]; };
  auto strict = [&](std::string_view t) { return StrictNumber(t, format); };
  // What is wrong with a box, in the order the step reads and checks it:
  // its text, then its number.
  auto box = [&](Input input, auto refused, Fault why) -> std::optional<Diagnosis> {
    if (auto fault = ReadFault(text(input), strict)) {
      if (*fault == Fault::NotANumber) {
        if (auto written = InTheUsersDecimal(text(input), format)) {
          return Diagnosis{step, input, Fault::FullStopDecimal, std::move(*written)};
        }
      }
      return Diagnosis{step, input, *fault};
    }
    if (refused(strict(text(input)))) return Diagnosis{step, input, why};
    return std::nullopt;
  };
  auto negative = [](double value) { return value < 0; };

  switch (step) {
    case ResultLabel::FS: {
      const bool load = ListEntryOf(kServiceFactors.loads, inputs.carga).has_value();
      const bool driver = ListEntryOf(kServiceFactors.drivers, inputs.impulsor).has_value();
      if (!load && !driver) return {step, Input::carga, Fault::NeitherInList};
      return {step, load ? Input::impulsor : Input::carga, Fault::NotInList};
    }
    case ResultLabel::Pd:
      return box(Input::Pm, negative, Fault::Negative)
          .value_or(Diagnosis{step, Input::Pm, Fault::ResultTooLarge});
    case ResultLabel::i:
      if (auto at_fault = box(
              Input::ne, [](double ne) { return !(ne > 0); }, Fault::NotPositive)) {
        return *at_fault;
      }
      if (auto at_fault = box(Input::ns, negative, Fault::Negative)) return *at_fault;
      if (strict(inputs.ns) == 0) return {step, Input::ns, Fault::Zero};
      return {step, Input::ne, Fault::ResultTooLarge};
    case ResultLabel::z2:
      if (auto at_fault = box(
              Input::Z1, [](double z1) { return !IsToothCount(z1); }, Fault::NotToothCount)) {
        return *at_fault;
      }
      return {step, Input::Z1,
              kind == CalcErrorKind::InvalidArgument ? Fault::TooFewDrivenTeeth
                                                     : Fault::ResultTooLarge};
    case ResultLabel::nr: return {step, Input::ne, Fault::ResultTooLarge};
    case ResultLabel::D1:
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
