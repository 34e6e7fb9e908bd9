// SPDX-License-Identifier: GPL-3.0-or-later

// RunCalculation on seven arbitrary texts and a starting service factor: the
// lines arrive in step order, a normal end delivered all eleven, a failure
// delivered a prefix and raised one of the four kinds, no line shows "nan"
// or "inf", and the fields of the steps not reached keep their values.

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "calc/calc_error.h"
#include "calc/drive_calculation.h"
#include "fuzz/fuzz_check.h"

using namespace rolvia;

namespace {

constexpr std::array kStepOrder = {ResultLabel::FS,  ResultLabel::Pd, ResultLabel::i,
                                   ResultLabel::z2,  ResultLabel::nr, ResultLabel::D1,
                                   ResultLabel::D2,  ResultLabel::L,  ResultLabel::C,
                                   ResultLabel::Cin, ResultLabel::L_};

constexpr double kUntouched = -123.25;

// The fields of steps 2 to 10, in step order (step 11 rewrites L).
std::array<double, 9> StepFields(const DriveState& s) {
  return {s.PD, s.i, static_cast<double>(s.z2), s.NR, s.D1, s.D2, s.L, s.C, s.Cin};
}

bool ShowsNonNumber(const std::string& text) {
  std::string lower(text);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lower.find("nan") != std::string::npos || lower.find("inf") != std::string::npos;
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
  state.PD = state.i = state.NR = state.D1 = state.D2 = state.L = state.C = state.Cin = kUntouched;
  state.z2 = -123;

  std::array<std::string, 7> texts;
  for (auto& text : texts) text = in.ConsumeRandomLengthString(64);
  const DriveInputs inputs{texts[0], texts[1], texts[2], texts[3], texts[4], texts[5], texts[6]};

  std::vector<ResultLine> lines;
  bool failed = false;
  try {
    RunCalculation(inputs, format, state, [&](const ResultLine& line) { lines.push_back(line); });
  } catch (const CalcError& e) {
    failed = true;
    FUZZ_CHECK(e.kind() == CalcErrorKind::TypeMismatch ||
               e.kind() == CalcErrorKind::DivisionByZero || e.kind() == CalcErrorKind::Overflow ||
               e.kind() == CalcErrorKind::InvalidArgument);
  }

  FUZZ_CHECK(failed ? lines.size() < kStepOrder.size() : lines.size() == kStepOrder.size());
  for (std::size_t k = 0; k < lines.size(); ++k) {
    FUZZ_CHECK(lines[k].label == kStepOrder[k]);
    FUZZ_CHECK(!ShowsNonNumber(lines[k].text));
  }
  if (failed) {
    const auto fields = StepFields(state);
    const double untouched[] = {kUntouched, kUntouched, -123,       kUntouched, kUntouched,
                                kUntouched, kUntouched, kUntouched, kUntouched};
    // Step n (2..10) wrote field n - 2; the failing step is lines.size() + 1.
    for (std::size_t field = lines.size() - 1; field < fields.size(); ++field) {
      FUZZ_CHECK(fields[field] == untouched[field]);
    }
  }
  return 0;
}
