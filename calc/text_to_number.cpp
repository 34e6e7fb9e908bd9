// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Rolvia developers

#include "calc/text_to_number.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <system_error>
#include <utility>

#include <fast_float/fast_float.h>

#include "calc/calc_error.h"

namespace rolvia {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// Reads a text left to right; every helper either consumes what it matched
// or leaves the position where it was.
class Cursor {
 public:
  explicit Cursor(std::string_view text) : text_(text) {}

  bool AtEnd() const { return pos_ == text_.size(); }
  std::size_t pos() const { return pos_; }
  std::string_view Rest() const { return text_.substr(pos_); }

  void SkipBlanks() {
    while (!AtEnd() && IsBlank(text_[pos_])) ++pos_;
  }

  bool Take(std::string_view token) {
    if (token.empty() || !Rest().starts_with(token)) return false;
    pos_ += token.size();
    return true;
  }

  bool TakeOneOf(char a, char b) {
    if (AtEnd() || (text_[pos_] != a && text_[pos_] != b)) return false;
    ++pos_;
    return true;
  }

  // Appends the run of digits at the position to `out`; returns its length.
  std::size_t TakeDigits(std::string& out) {
    const std::size_t start = pos_;
    while (!AtEnd() && IsDigit(text_[pos_])) ++pos_;
    out.append(text_.substr(start, pos_ - start));
    return pos_ - start;
  }

  // The number of digits at the position, without consuming them.
  std::size_t CountDigitsAt(std::size_t at) const {
    std::size_t n = 0;
    while (at + n < text_.size() && IsDigit(text_[at + n])) ++n;
    return n;
  }

 private:
  std::string_view text_;
  std::size_t pos_ = 0;
};

// A number as read from a text, before it becomes a double.
struct DecimalParts {
  bool negative = false;
  std::string integer;   // digits before the decimal point, grouping removed
  std::string fraction;  // digits after it
  std::int64_t exponent = 0;
};

// Exponents are clamped far beyond any double so that a run of thousands of
// digits in the exponent neither overflows nor changes the verdict.
constexpr std::int64_t kExponentLimit = std::int64_t{1} << 40;

bool TakeSign(Cursor& in, bool& negative) {
  if (in.Take("-")) {
    negative = true;
    return true;
  }
  return in.Take("+");
}

// An exponent is taken only when digits follow the e, so "2e" reads as 2
// with the e left over.
void TakeExponent(Cursor& in, DecimalParts& parts) {
  Cursor probe = in;
  if (!probe.TakeOneOf('e', 'E')) return;
  bool negative = false;
  TakeSign(probe, negative);
  std::string digits;
  if (probe.TakeDigits(digits) == 0) return;
  std::int64_t value = 0;
  for (char c : digits) {
    value = std::min<std::int64_t>(value * 10 + (c - '0'), kExponentLimit);
  }
  parts.exponent = negative ? -value : value;
  in = probe;
}

// The integer part under a grouping separator: plain digits, or a first
// group of one to three digits, not starting with 0, followed by whole
// groups of three. A separator not followed by exactly three digits is left
// unread, which makes a strict reading fail.
void TakeGroupedInteger(Cursor& in, const std::string& group, std::string& out) {
  const std::size_t first = in.TakeDigits(out);
  if (first == 0 || first > 3 || out[out.size() - first] == '0') return;
  for (;;) {
    Cursor probe = in;
    if (!probe.Take(group) || probe.CountDigitsAt(probe.pos()) != 3) return;
    probe.TakeDigits(out);
    in = probe;
  }
}

double ToDouble(const DecimalParts& parts) {
  // Short numbers stay within the string's own small buffer: no allocation.
  std::string text;
  if (parts.negative) text += '-';
  text += parts.integer.empty() ? "0" : parts.integer;
  if (!parts.fraction.empty()) {
    text += '.';
    text += parts.fraction;
  }
  if (parts.exponent != 0) {
    text += 'e';
    text += std::to_string(parts.exponent);
  }

  // fast_float rounds exactly as a correct strtod does, in every standard
  // library, and gives infinity beyond the double range and a signed zero
  // below it.
  double value = 0;
  const auto [end, ec] = fast_float::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
    throw CalcError(CalcErrorKind::Overflow);
  }
  return value;
}

// A pitch as read from a text: a decimal number, or a whole number with a
// fraction written a/b or as one character, or either fraction alone.
struct PitchParts {
  bool negative = false;
  DecimalParts number;      // the decimal number, or the whole number before a fraction
  std::string numerator;    // a of a/b, when written
  std::string denominator;  // b
  double vulgar = 0;        // the value of a fraction character
};

// A copied text may hold no-break spaces where a space was meant.
bool TakePitchBlank(Cursor& in) {
  return in.Take(" ") || in.Take("\t") || in.Take("\u00A0") || in.Take("\u202F");
}

bool SkipPitchBlanks(Cursor& in) {
  bool any = false;
  while (TakePitchBlank(in)) any = true;
  return any;
}

struct VulgarFraction {
  std::string_view text;
  double value;
};
constexpr VulgarFraction kVulgarFractions[] = {
    {"\u00BD", 0.5},   {"\u00BC", 0.25},  {"\u00BE", 0.75}, {"\u215B", 0.125},
    {"\u215C", 0.375}, {"\u215D", 0.625}, {"\u215E", 0.875}};

std::optional<double> TakeVulgarFraction(Cursor& in) {
  for (const VulgarFraction& fraction : kVulgarFractions) {
    if (in.Take(fraction.text)) return fraction.value;
  }
  return std::nullopt;
}

// A slash of any kind, or any fraction character, read or not (⅓ is none
// a pitch takes, and after a number it would make it read as that number).
bool AtFractionMark(const Cursor& in) {
  const std::string_view rest = in.Rest();
  for (std::string_view slash : {"/", "\u2044", "\u2215"}) {
    if (rest.starts_with(slash)) return true;
  }
  // ¼ ½ ¾ are U+00BC to U+00BE; U+2150 to U+215F and U+2189 are the rest.
  if (rest.size() >= 2 && rest[0] == '\xC2' && rest[1] >= '\xBC' && rest[1] <= '\xBE') {
    return true;
  }
  if (rest.size() >= 3 && rest[0] == '\xE2') {
    if (rest[1] == '\x85' && rest[2] >= '\x90' && rest[2] <= '\x9F') return true;
    if (rest[1] == '\x86' && rest[2] == '\x89') return true;
  }
  return false;
}

// The denominator after a slash: digits, not all 0. Anything else after
// the slash makes the text no number at all.
void TakeDenominator(Cursor& in, std::string& out) {
  if (in.TakeDigits(out) == 0 || out.find_first_not_of('0') == std::string::npos) {
    throw CalcError(CalcErrorKind::TypeMismatch);
  }
}

// "3/4": the whole number read so far becomes the numerator.
bool TakeFraction(Cursor& in, PitchParts& parts) {
  if (!in.Take("/")) return false;
  TakeDenominator(in, parts.denominator);
  parts.numerator = std::move(parts.number.integer);
  parts.number.integer.clear();
  return true;
}

// "1 1/4", "1-1/4", "1¼", "1 ¼": a fraction after the whole number read so
// far. Without one the position stays where it was.
bool TakeFractionAfterWhole(Cursor& in, PitchParts& parts) {
  Cursor probe = in;
  const bool blanks = SkipPitchBlanks(probe);
  if (const auto vulgar = TakeVulgarFraction(probe)) {
    parts.vulgar = *vulgar;
    in = probe;
    return true;
  }
  if (!blanks && !probe.Take("-")) return false;
  std::string numerator;
  if (probe.TakeDigits(numerator) == 0 || !probe.Take("/")) return false;
  TakeDenominator(probe, parts.denominator);
  parts.numerator = std::move(numerator);
  in = probe;
  return true;
}

// What may not follow a pitch: a decimal mark with a digit right after it
// ("1,5" under a full-stop format, "1.5.2", "3/4.5"), and a slash or a
// fraction character, right after the pitch or after blanks, a hyphen or
// digits ("3 /4", "1.5 1/4", "3/4/5", "1 - 1/4"). Either would make the
// pitch read as the number before it, a plausible pitch and a wrong one.
void RefuseWhatReadsOtherwise(const Cursor& in, const NumberFormat& format) {
  for (std::string_view mark :
       {std::string_view("."), std::string_view(","), std::string_view(format.decimal)}) {
    Cursor probe = in;
    if (probe.Take(mark) && probe.CountDigitsAt(probe.pos()) > 0) {
      throw CalcError(CalcErrorKind::TypeMismatch);
    }
  }
  Cursor probe = in;
  SkipPitchBlanks(probe);
  if (probe.Take("-")) SkipPitchBlanks(probe);
  std::string digits;
  probe.TakeDigits(digits);
  if (AtFractionMark(probe)) throw CalcError(CalcErrorKind::TypeMismatch);
}

double PitchValue(const PitchParts& parts) {
  double value = parts.vulgar;
  if (!parts.number.integer.empty() || !parts.number.fraction.empty()) {
    value += ToDouble(parts.number);
  }
  if (!parts.denominator.empty()) {
    value +=
        ToDouble({false, parts.numerator, {}, 0}) / ToDouble({false, parts.denominator, {}, 0});
  }
  if (!std::isfinite(value)) throw CalcError(CalcErrorKind::Overflow);
  return parts.negative ? -value : value;
}

}  // namespace

double StrictNumber(std::string_view text, const NumberFormat& format) {
  Cursor in(text);
  DecimalParts parts;
  in.SkipBlanks();
  TakeSign(in, parts.negative);
  if (format.group.empty() || format.group == format.decimal) {
    in.TakeDigits(parts.integer);
  } else {
    TakeGroupedInteger(in, format.group, parts.integer);
  }
  if (in.Take(format.decimal)) in.TakeDigits(parts.fraction);
  if (parts.integer.empty() && parts.fraction.empty()) {
    throw CalcError(CalcErrorKind::TypeMismatch);
  }
  TakeExponent(in, parts);
  in.SkipBlanks();
  if (!in.AtEnd()) throw CalcError(CalcErrorKind::TypeMismatch);
  return ToDouble(parts);
}

double PitchNumber(std::string_view text, const NumberFormat& format) {
  Cursor in(text);
  PitchParts parts;
  SkipPitchBlanks(in);
  TakeSign(in, parts.negative);
  if (const auto vulgar = TakeVulgarFraction(in)) {
    parts.vulgar = *vulgar;
  } else {
    in.TakeDigits(parts.number.integer);
    const bool whole = !parts.number.integer.empty();
    if (!(whole && (TakeFraction(in, parts) || TakeFractionAfterWhole(in, parts)))) {
      if (in.Take(".") || in.Take(format.decimal)) in.TakeDigits(parts.number.fraction);
      if (parts.number.integer.empty() && parts.number.fraction.empty()) {
        throw CalcError(CalcErrorKind::TypeMismatch);
      }
      TakeExponent(in, parts.number);
    }
  }
  RefuseWhatReadsOtherwise(in, format);
  const double pitch = PitchValue(parts);
  if (!(pitch > 0)) throw CalcError(CalcErrorKind::InvalidArgument);
  return pitch;
}

double LeadingNumber(std::string_view text) {
  Cursor in(text);
  DecimalParts parts;
  in.SkipBlanks();
  TakeSign(in, parts.negative);
  in.TakeDigits(parts.integer);
  if (in.Take(".")) in.TakeDigits(parts.fraction);
  if (parts.integer.empty() && parts.fraction.empty()) return 0;
  TakeExponent(in, parts);
  return ToDouble(parts);
}

}  // namespace rolvia
