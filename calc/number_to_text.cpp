// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Rolvia developers

#include "calc/number_to_text.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string_view>

#include <fmt/format.h>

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

// Both ways call {fmt}'s own digit generation directly, through fmt::detail,
// which {fmt} does not document and has reshaped between releases. Its
// documented format_to (with FMT_COMPILE) gives the same digits, but makes
// each conversion some 40 % slower and the web core 11 kB larger, and its
// writer of a double brings in snprintf, which a clang build cannot fortify
// (lintian's hardening-no-fortify-functions): docs/performance-notes-fmt.md.
// So each call is written for the {fmt} releases it has been built and
// tested with, and any other stops the build.

// The exact way: {fmt} rounds the decimal expansion of the double itself to
// fifteen digits (Grisu, and Dragon4 where Grisu cannot tell), in every
// standard library and with no locale.
#if FMT_VERSION < 90100 || FMT_VERSION >= 90200
#error \
    "calc/number_to_text.cpp calls fmt::detail::format_float with fmt::detail::float_specs as {fmt} 9.1 has them, and supports {fmt} 9.1.x only: see docs/performance-notes-fmt.md"
#endif
void ExactSignificand(double magnitude, Significand& s) {
  fmt::memory_buffer digits;
  fmt::detail::float_specs specs{};
  specs.format = fmt::detail::float_format::exp;
  specs.showpoint = true;  // keeps trailing zeros: always fifteen digits
  const int last = fmt::detail::format_float(magnitude, kSignificantDigits, specs, digits);
  s.digits.assign(digits.data(), digits.size());
  s.digits.resize(kSignificantDigits, '0');
  s.exponent = last + kSignificantDigits - 1;  // from the last digit's power to the first's
}

// The quick way, from the shortest digits that read back as the double
// ({fmt}'s Dragonbox), S. For a normal double S lies within half a unit in
// the last place of it, and that is less than 0.111 of a unit in the
// fifteenth digit. So when S has at most fifteen digits, they are the
// rounding; when it has sixteen or seventeen, rounding S gives the same
// fifteen as rounding the double unless S lies within 0.111 units of a
// halfway point, that is unless its digits past the fifteenth read 39 to 61
// (hundredths of a unit). Then, and for subnormals, it gives up.
#if FMT_VERSION < 90100 || FMT_VERSION >= 90200
#error \
    "calc/number_to_text.cpp calls fmt::detail::dragonbox::to_decimal as {fmt} 9.1 has it, and supports {fmt} 9.1.x only: see docs/performance-notes-fmt.md"
#endif
bool QuickSignificand(double magnitude, Significand& s) {
  if (magnitude < std::numeric_limits<double>::min()) return false;
  // {fmt}'s Dragonbox, as "{}" writes it: magnitude reads back from
  // significand x 10^exponent, with the fewest digits that do.
  const auto shortest = fmt::detail::dragonbox::to_decimal(magnitude);
  char written[24];
  std::size_t count = 0;
  for (auto rest = shortest.significand; rest != 0; rest /= 10) {
    written[count++] = static_cast<char>('0' + rest % 10);
  }
  std::reverse(written, written + count);
  s.exponent = shortest.exponent + static_cast<int>(count) - 1;
  while (written[count - 1] == '0') --count;  // trailing zeros carry no digit
  const std::string_view significant(written, count);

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
