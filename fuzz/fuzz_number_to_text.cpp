// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Rolvia developers

// FixedTwo and GeneralNumber on arbitrary doubles, infinities and NaNs
// included: a value that is not finite is refused with Overflow; any other
// gives text of the promised shape that reads back to the value as shown.

#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

#include "calc/calc_error.h"
#include "calc/number_to_text.h"
#include "calc/text_to_number.h"
#include "fuzz/fuzz_check.h"

using namespace rolvia;

namespace {

const NumberFormat kFormats[] = {{".", ","}, {",", "."}};

bool Digits(const std::string& text, std::size_t from, std::size_t to) {
  if (from >= to) return false;
  for (std::size_t k = from; k < to; ++k) {
    if (text[k] < '0' || text[k] > '9') return false;
  }
  return true;
}

// -?digits<separator>two digits, and never a negative zero.
void CheckFixedTwo(double value, const NumberFormat& format) {
  const std::string text = FixedTwo(value, format);
  const std::size_t sign = text[0] == '-' ? 1 : 0;
  const std::size_t point = text.size() - 2 - format.decimal.size();
  FUZZ_CHECK(text.size() >= sign + 1 + format.decimal.size() + 2);
  FUZZ_CHECK(Digits(text, sign, point));
  FUZZ_CHECK(text.compare(point, format.decimal.size(), format.decimal) == 0);
  FUZZ_CHECK(Digits(text, point + format.decimal.size(), text.size()));
  FUZZ_CHECK(text.find_first_not_of("-0.,") != std::string::npos || sign == 0);
  if (std::fabs(value) < 1e15) {
    const double shown = StrictNumber(text, format);
    FUZZ_CHECK(std::fabs(shown - value) <= 0.005 + 1e-14 * std::fabs(value));
  }
}

void CheckGeneralNumber(double value, const NumberFormat& format) {
  const std::string text = GeneralNumber(value, format);
  FUZZ_CHECK(!text.empty() && text[0] != ' ');
  if (std::fabs(value) > kLargestShownExactly) return;
  // Read back, the text gives the same fifteen significant digits.
  FUZZ_CHECK(GeneralNumber(StrictNumber(text, format), format) == text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size != sizeof(double)) return -1;  // keeps only inputs that are one double
  double value;
  std::memcpy(&value, data, sizeof value);
  for (const auto& format : kFormats) {
    if (!std::isfinite(value)) {
      for (auto show : {FixedTwo, GeneralNumber}) {
        bool refused = false;
        try {
          show(value, format);
        } catch (const CalcError& e) {
          refused = e.kind() == CalcErrorKind::Overflow;
        }
        FUZZ_CHECK(refused);
      }
      continue;
    }
    CheckFixedTwo(value, format);
    CheckGeneralNumber(value, format);
  }
  return 0;
}
