// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Rolvia developers

#include "calc/number_to_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string_view>

#include <fmt/compile.h>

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

// Both ways write with {fmt}'s documented format_to, exact, locale-free and
// alike in every standard library. FMT_COMPILE turns each format string
// into code when this file is compiled, so no format string is parsed while
// the program runs and only {fmt}'s writing of a double comes in. A double
// takes at most 23 characters either way ("2.2250738585072014e-308").

// The exact way: {fmt} rounds the decimal expansion of the double itself to
// fifteen significant digits.
void ExactSignificand(double magnitude, Significand& s) {
  // "d.dddddddddddddde+XX", or with a three-digit exponent.
  char text[32];
  const char* end = fmt::format_to(text, FMT_COMPILE("{:.14e}"), magnitude);
  const std::string_view scientific(text, static_cast<std::size_t>(end - text));
  s.digits.assign(1, scientific[0]);
  s.digits.append(scientific.substr(2, kSignificantDigits - 1));
  const std::string_view exponent = scientific.substr(kSignificantDigits + 2);  // past the 'e'
  std::from_chars(exponent.data() + (exponent[0] == '+' ? 1 : 0), exponent.data() + exponent.size(),
                  s.exponent);
}

// The quick way, from the shortest digits that read back as the double
// ({fmt}'s Dragonbox, as "{}" writes it), S. For a normal double S lies
// within half a unit in the last place of it, and that is less than 0.111
// of a unit in the fifteenth digit. So when S has at most fifteen digits,
// they are the rounding; when it has sixteen or seventeen, rounding S gives
// the same fifteen as rounding the double unless S lies within 0.111 units
// of a halfway point, that is unless its digits past the fifteenth read 39
// to 61 (hundredths of a unit). Then, and for subnormals, it gives up.
bool QuickSignificand(double magnitude, Significand& s) {
  if (magnitude < std::numeric_limits<double>::min()) return false;
  // "326.08695652173913", "0.0001234" or "1.5e+16": the digits, a point
  // among them or not, and an exponent or not.
  char text[32];
  const char* end = fmt::format_to(text, FMT_COMPILE("{}"), magnitude);
  const std::string_view shortest(text, static_cast<std::size_t>(end - text));
  const std::size_t e = std::min(shortest.find('e'), shortest.size());
  char digits[24];
  std::size_t count = 0;
  int point = 0;  // digits before the point; less one for each zero after it before the first
  bool after_point = false;
  for (const char c : shortest.substr(0, e)) {
    if (c == '.') {
      after_point = true;
    } else if (count == 0 && c == '0') {
      if (after_point) --point;
    } else {
      digits[count++] = c;
      if (!after_point) ++point;
    }
  }
  int power = 0;
  if (e < shortest.size()) {
    const std::string_view exponent = shortest.substr(e + 1);
    std::from_chars(exponent.data() + (exponent[0] == '+' ? 1 : 0),
                    exponent.data() + exponent.size(), power);
  }
  s.exponent = point - 1 + power;
  while (digits[count - 1] == '0') --count;  // trailing zeros carry no digit
  const std::string_view significant(digits, count);

  if (significant.size() <= kSignificantDigits) {
    s.digits.assign(significant);
    s.digits.resize(kSignificantDigits, '0');
    return true;
  }
  const int past =
      (significant[kSignificantDigits] - '0') * 10 +
      (significant.size() > kSignificantDigits + 1 ? significant[kSignificantDigits + 1] - '0' : 0);
  if (past >= 39 && past <= 61) return false;
  s.digits.assign(significant.substr(0, kSignificantDigits));
  if (past > 50) {
    Increment(s.digits);
    if (s.digits.size() > kSignificantDigits) {  // 9.99...9 became 10.00...0
      s.digits.resize(kSignificantDigits);
      ++s.exponent;
    }
  }
  return true;
}

Significand ToSignificand(double value) {
  if (!std::isfinite(value)) throw CalcError(CalcErrorKind::Overflow);
  Significand s;
  s.negative = std::signbit(value);
  const double magnitude = std::fabs(value);
  if (magnitude == 0) {
    s.digits.assign(kSignificantDigits, '0');
  } else if (!QuickSignificand(magnitude, s)) {
    ExactSignificand(magnitude, s);
  }
  return s;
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
