// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Rolvia developers

// RunCalculation on seven arbitrary texts and a starting service factor: the
// lines arrive in step order, a normal end delivered all eleven, a failure
// delivered a prefix and raised one of the five kinds, no line shows "nan"
// or "inf", the failing step changed no field of the record, a listed pair
// typed in any case with blanks around gives its own factor, and a failure's
// diagnosis holds (CheckDiagnosis).

#include <fuzzer/FuzzedDataProvider.h>

#include <array>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "calc/calc_error.h"
#include "calc/diagnosis.h"
#include "calc/drive_calculation.h"
#include "calc/number_to_text.h"
#include "calc/service_factor.h"
#include "calc/text_to_number.h"
#include "fuzz/fuzz_check.h"
#include "tests/fixture.h"

using namespace rolvia;

namespace {

// An entry as a designer may type it: any letter in either case, and blanks
// (spaces, tabs, no-break spaces) around it.
std::string Retyped(FuzzedDataProvider& in, std::string_view entry) {
  if (in.ConsumeBool()) return std::string(entry);
  static constexpr std::string_view kBlanks[] = {" ", "\t", "\u00A0"};
  std::string text;
  while (in.ConsumeBool()) text += in.PickValueInArray(kBlanks);
  for (char c : entry) {
    if (std::isalpha(static_cast<unsigned char>(c)) && in.ConsumeBool()) {
      c = static_cast<char>(std::isupper(static_cast<unsigned char>(c))
                                ? std::tolower(static_cast<unsigned char>(c))
                                : std::toupper(static_cast<unsigned char>(c)));
    }
    text += c;
  }
  while (in.ConsumeBool()) text += in.PickValueInArray(kBlanks);
  return text;
}

// What a failure is put down to raises nothing and names the failing step;
// a number it suggests writing otherwise reads in the user's format, as the
// same number.
void CheckDiagnosis(const DriveInputs& inputs, const NumberFormat& format, const DriveState& state,
                    ResultLabel step, CalcErrorKind kind) {
  std::optional<Diagnosis> diagnosis;
  try {
    diagnosis = Diagnose(inputs, format, state, step, kind);
  } catch (...) {
  }
  FUZZ_CHECK(diagnosis && diagnosis->step == step);
  if (diagnosis->fault != Fault::FullStopDecimal) return;
  const std::string_view typed = inputs.*kInputFields[static_cast<std::size_t>(diagnosis->input)];
  double written = 0;
  try {
    written = StrictNumber(diagnosis->written, format);
  } catch (const CalcError&) {
    FUZZ_CHECK(false);
  }
  FUZZ_CHECK(written == StrictNumber(typed, NumberFormat{".", ""}));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider in(data, size);
  const NumberFormat format = in.ConsumeBool() ? NumberFormat{",", "."} : NumberFormat{".", ","};
  DriveState state;
  state.PI = kDrivePi;
  state.FS = in.ConsumeBool() ? in.PickValueInArray({0.0, 1.0, 1.2, 1.3, 1.4, 1.5, 1.7})
                              : in.ConsumeFloatingPoint<double>();
  if (!std::isfinite(state.FS)) state.FS = 0;
  // Values no step computes, so that a field written by mistake shows.
  state.PD = state.i = state.NR = state.D1 = state.D2 = state.L = state.C = state.Cin = -123.25;
  state.z2 = -123;

  std::array<std::string, 7> texts;
  for (auto& text : texts) text = in.ConsumeRandomLengthString(64);
  // Mostly listed types, typed as they are or otherwise, or nearly every
  // input would stop at the first step.
  std::optional<std::size_t> load;
  std::optional<std::size_t> driver;
  if (in.ConsumeBool()) {
    load = in.ConsumeIntegralInRange<std::size_t>(0, 2);
    texts[5] = Retyped(in, kServiceFactors.loads[*load]);
  }
  if (in.ConsumeBool()) {
    driver = in.ConsumeIntegralInRange<std::size_t>(0, 2);
    texts[6] = Retyped(in, kServiceFactors.drivers[*driver]);
  }
  const DriveInputs inputs{texts[0], texts[1], texts[2], texts[3], texts[4], texts[5], texts[6]};

  std::vector<ResultLine> lines;
  DriveState last_delivered = state;  // the record as it stood when the last line came
  bool failed = false;
  std::optional<CalcErrorKind> kind;
  try {
    RunCalculation(inputs, format, state, [&](const ResultLine& line) {
      lines.push_back(line);
      last_delivered = state;
    });
  } catch (const CalcError& e) {
    failed = true;
    kind = e.kind();
    FUZZ_CHECK(e.kind() == CalcErrorKind::TypeMismatch ||
               e.kind() == CalcErrorKind::DivisionByZero || e.kind() == CalcErrorKind::Overflow ||
               e.kind() == CalcErrorKind::InvalidArgument || e.kind() == CalcErrorKind::NotInList);
  }

  const auto& order = fixture::kStepOrder;
  FUZZ_CHECK(failed ? lines.size() < order.size() : lines.size() == order.size());
  for (std::size_t k = 0; k < lines.size(); ++k) {
    FUZZ_CHECK(lines[k].label == order[k]);
    FUZZ_CHECK(!ShowsNonNumber(lines[k].text));
  }
  if (failed) {
    FUZZ_CHECK(state == last_delivered);
    CheckDiagnosis(inputs, format, state, order[lines.size()], *kind);
  }
  // A factor that no listed pair gave would be shown as if it were theirs;
  // a listed pair, however typed, gives its own.
  if (!lines.empty()) {
    FUZZ_CHECK(ListEntryOf(kServiceFactors.loads, texts[5]).has_value());
    FUZZ_CHECK(ListEntryOf(kServiceFactors.drivers, texts[6]).has_value());
  }
  if (load && driver) {
    FUZZ_CHECK(!lines.empty());
    FUZZ_CHECK(lines[0].text ==
               "FS= " + GeneralNumber(kServiceFactors.factors[*load][*driver], format));
  }
  return 0;
}
