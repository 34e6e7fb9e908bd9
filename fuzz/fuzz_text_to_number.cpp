// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Rolvia developers

// StrictNumber and PitchNumber under a full-stop and a comma format, and
// LeadingNumber, on arbitrary bytes: nothing but a CalcError may come out,
// every value read is finite, every pitch read is above zero and reads the
// same with a word after it and as negative with a minus before it, and a value
// StrictNumber read, shown with GeneralNumber, reads back to the same fifteen
// significant digits.

#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

#include "calc/calc_error.h"
#include "calc/number_to_text.h"
#include "calc/text_to_number.h"
#include "fuzz/fuzz_check.h"

using namespace rolvia;

namespace {

const NumberFormat kFormats[] = {{".", ","}, {",", "."}, {",", "\u00A0"}};

void CheckStrict(std::string_view text, const NumberFormat& format) {
  double value;
  try {
    value = StrictNumber(text, format);
  } catch (const CalcError& e) {
    FUZZ_CHECK(e.kind() == CalcErrorKind::TypeMismatch || e.kind() == CalcErrorKind::Overflow);
    return;
  }
  FUZZ_CHECK(std::isfinite(value));
  if (std::fabs(value) > kLargestShownExactly) return;
  const std::string shown = GeneralNumber(value, format);
  const double again = StrictNumber(shown, format);
  FUZZ_CHECK(GeneralNumber(again, format) == shown);
}

void CheckPitch(std::string_view text, const NumberFormat& format) {
  double pitch;
  try {
    pitch = PitchNumber(text, format);
  } catch (const CalcError& e) {
    FUZZ_CHECK(e.kind() == CalcErrorKind::TypeMismatch || e.kind() == CalcErrorKind::Overflow ||
               e.kind() == CalcErrorKind::InvalidArgument);
    return;
  }
  FUZZ_CHECK(std::isfinite(pitch) && pitch > 0);
  // A word after the pitch is ignored, and a minus sign before it, when it
  // starts with the number itself, makes the whole value negative.
  FUZZ_CHECK(PitchNumber(std::string(text) + " pulg", format) == pitch);
  const bool starts_with_number = !text.empty() && text[0] != ' ' && text[0] != '\t' &&
                                  text[0] != '+' && !text.starts_with("\u00A0") &&
                                  !text.starts_with("\u202F");
  if (starts_with_number) {
    bool refused = false;
    try {
      PitchNumber("-" + std::string(text), format);
    } catch (const CalcError& e) {
      refused = e.kind() == CalcErrorKind::InvalidArgument;
    }
    FUZZ_CHECK(refused);
  }
}

void CheckLeading(std::string_view text) {
  try {
    FUZZ_CHECK(std::isfinite(LeadingNumber(text)));
  } catch (const CalcError& e) {
    FUZZ_CHECK(e.kind() == CalcErrorKind::Overflow);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  for (const auto& format : kFormats) {
    CheckStrict(text, format);
    CheckPitch(text, format);
  }
  CheckLeading(text);
  return 0;
}
