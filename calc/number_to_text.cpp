// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Rolvia developers

#include "calc/number_to_text.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string_view>

#include "calc/calc_error.h"

namespace rolvia {
namespace {

constexpr int kSignificantDigits = 15;

// |value| to fifteen significant digits: digits[0] is the leading digit and
// |value| is about digits[0].digits[1..14] x 10^exponent.
struct Significand {
  bool negative = false;
  std::string digits;
  int exponent = 0;
};

Significand ToSignificand(double value) {
  if (!std::isfinite(value)) throw CalcError(CalcErrorKind::Overflow);
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                    std::chars_format::scientific, kSignificantDigits - 1);
  // buffer holds "d.dddddddddddddde[+-]xx".
  const std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
  const std::size_t e = text.find('e');
  Significand s;
  s.negative = std::signbit(value);
  s.digits.reserve(kSignificantDigits);
  s.digits += text[0];
  s.digits.append(text.substr(2, e - 2));
  // The buffer holds no terminating zero, so the exponent is read within the text.
  const char* exponent = text.data() + e + 1;
  if (*exponent == '+') ++exponent;
  std::from_chars(exponent, text.data() + text.size(), s.exponent);
  return s;
}

// Adds one to a string of decimal digits.
void Increment(std::string& digits) {
  for (std::size_t k = digits.size(); k-- > 0;) {
    if (digits[k] != '9') {
      ++digits[k];
      return;
    }
    digits[k] = '0';
  }
  digits.insert(digits.begin(), '1');
}

}  // namespace

std::string FixedTwo(double value, const NumberFormat& format) {
  const Significand s = ToSignificand(value);
  // The digits of round(|value| x 100): those down to the hundredths place.
  const int kept = s.exponent + 3;
  std::string hundredths;
  if (kept > kSignificantDigits) {
    hundredths = s.digits + std::string(static_cast<std::size_t>(kept - kSignificantDigits), '0');
  } else if (kept > 0) {
    hundredths = s.digits.substr(0, static_cast<std::size_t>(kept));
    if (kept < kSignificantDigits && s.digits[static_cast<std::size_t>(kept)] >= '5') {
      Increment(hundredths);
    }
  } else {
    hundredths.assign(1, kept == 0 && s.digits[0] >= '5' ? '1' : '0');
  }
  if (hundredths.size() < 3) hundredths.insert(0, 3 - hundredths.size(), '0');

  const bool zero = hundredths.find_first_not_of('0') == std::string::npos;
  std::string text;
  text.reserve(hundredths.size() + format.decimal.size() + 1);
  if (s.negative && !zero) text += '-';
  text.append(hundredths, 0, hundredths.size() - 2);
  text += format.decimal;
  text.append(hundredths, hundredths.size() - 2, 2);
  return text;
}

std::string GeneralNumber(double value, const NumberFormat& format) {
  Significand s = ToSignificand(value);
  if (value == 0) return "0";
  s.digits.erase(s.digits.find_last_not_of('0') + 1);
  const auto digit_count = static_cast<int>(s.digits.size());

  std::string text;
  if (s.negative) text += '-';
  if (s.exponent >= -4 && s.exponent < kSignificantDigits) {
    if (s.exponent < 0) {
      text += '0';
      text += format.decimal;
      text.append(static_cast<std::size_t>(-s.exponent - 1), '0');
      text += s.digits;
    } else if (digit_count <= s.exponent + 1) {
      text += s.digits;
      text.append(static_cast<std::size_t>(s.exponent + 1 - digit_count), '0');
    } else {
      const auto point = static_cast<std::size_t>(s.exponent) + 1;
      text.append(s.digits, 0, point);
      text += format.decimal;
      text.append(s.digits, point);
    }
    return text;
  }
  text += s.digits[0];
  if (digit_count > 1) {
    text += format.decimal;
    text.append(s.digits, 1);
  }
  text += s.exponent < 0 ? "E-" : "E+";
  const int magnitude = std::abs(s.exponent);
  if (magnitude < 10) text += '0';
  text += std::to_string(magnitude);
  return text;
}

}  // namespace rolvia
