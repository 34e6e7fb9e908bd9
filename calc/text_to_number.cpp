// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Rolvia developers

#include "calc/text_to_number.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <system_error>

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
  DecimalParts parts;
  in.SkipBlanks();
  TakeSign(in, parts.negative);
  in.TakeDigits(parts.integer);
  if (in.Take(".") || in.Take(format.decimal)) in.TakeDigits(parts.fraction);
  if (parts.integer.empty() && parts.fraction.empty()) {
    throw CalcError(CalcErrorKind::TypeMismatch);
  }
  TakeExponent(in, parts);
  // "1,5" under a full-stop format, "1.5.2" or "3/4" would otherwise read as
  // the number before the mark, a plausible pitch and a wrong one.
  for (std::string_view mark : {std::string_view("."), std::string_view(","), std::string_view("/"),
                                std::string_view(format.decimal)}) {
    Cursor probe = in;
    if (probe.Take(mark) && probe.CountDigitsAt(probe.pos()) > 0) {
      throw CalcError(CalcErrorKind::TypeMismatch);
    }
  }
  const double pitch = ToDouble(parts);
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
