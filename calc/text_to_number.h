// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Rolvia developers

#pragma once

#include <string_view>

#include "calc/number_format.h"

namespace rolvia {

// Reads the whole text as one number written in the user's format, or raises
// CalcError TypeMismatch. Grammar:
//   blanks  [+|-]  integer [decimal [fraction]] | decimal fraction  [(e|E) [+|-] digits]  blanks
// where blanks are spaces and tabs, and the integer part is either plain
// digits or grouped in whole groups of three after a first group of one to
// three digits that does not start with 0.
//
//   under {",", "."}:  "0,5" -> 0.5   "1.000,25" -> 1000.25   ",5" and "5," are numbers
//                      "0.5" -> TypeMismatch (not a whole group)
//   under {".", ","}:  " 20 " -> 20   "20 dientes", "", "inf", "0x10" -> TypeMismatch
//
// A value beyond the double range ("1e400") raises Overflow; one too small to
// represent ("1e-400") reads as zero. Linear in the text's length.
double StrictNumber(std::string_view text, const NumberFormat& format);

// Reads a chain pitch as designers write it: a decimal number, with the full
// stop or the user's decimal separator as its decimal point and no grouping;
// a fraction; a whole number and a fraction, as catalogues write it; or a
// fraction character. Grammar:
//   blanks  [+|-]  value  rest
//   value:  digits [(.|decimal) [digits]] | (.|decimal) digits, then [(e|E) [+|-] digits]
//         | digits / digits                       a/b, b not 0
//         | digits (blanks | -) digits / digits   the whole number plus a/b
//         | [digits [blanks]] vulgar              ½ ¼ ¾ ⅛ ⅜ ⅝ ⅞, alone or after a whole number
// where blanks are spaces, tabs and the no-break spaces U+00A0 and U+202F,
// and a sign applies to the whole value. What follows the value is ignored
// ("1 pulg" is 1, "5/8 pulg" is 0.625) unless it would make the pitch read
// as a plausible wrong number: a full stop, a comma or the user's separator
// with a digit right after it, or a slash or a fraction character right
// after the value or after blanks, a hyphen or digits. Those raise CalcError
// TypeMismatch, as does a fraction with no denominator or one of 0.
//
//   anywhere:          ".5" -> 0.5   "3/4" -> 0.75   "5/8 pulg" -> 0.625   "1 pulg" -> 1
//                      "1 1/4", "1-1/4", "1¼", "1 ¼" -> 1.25   "⅝" -> 0.625
//   under {",", "."}:  "0,625" -> 0.625   "1.000" -> 1
//   under {".", ","}:  "1,5", "3/4.5" -> TypeMismatch
//   anywhere:          "3/", "3/0", "3 /4", "3/ 4", "0.75/1", "3/4/5", "1.5 1/4",
//                      "1.5.2", "", "abc" -> TypeMismatch
//                      "0", "-1", "-3/4", "0/4", "1e-400" -> InvalidArgument (a pitch is
//                      more than 0)
//
// A value beyond the double range, or a fraction with a number beyond it,
// raises Overflow. Linear in the text's length.
double PitchNumber(std::string_view text, const NumberFormat& format);

// Reads the longest leading part of the text that forms a number, with the
// full stop as the decimal point whatever the user's format; leading blanks
// are skipped and anything after the number is ignored. A text that does not
// begin with a number yields 0.
//
//   ".5" -> 0.5   "1/2" -> 1   "0,5" -> 0   "20 dientes" -> 20   "1 2" -> 1
//   "-3.5e1" -> -35   "2e" -> 2   "abc", "" -> 0
//
// A value beyond the double range raises CalcError Overflow; one too small
// reads as zero. Linear in the text's length.
double LeadingNumber(std::string_view text);

}  // namespace rolvia
