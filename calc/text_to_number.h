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

// Reads a chain pitch: a number at the start of the text, with the full stop
// or the user's decimal separator as its decimal point and no grouping;
// leading blanks are skipped and what follows the number is ignored ("1 pulg"
// is 1), unless a full stop, a comma, a slash or the user's separator with a
// digit right after it follows, which would make the pitch read as a plausible
// wrong number. Grammar:
//   blanks  [+|-]  digits [(.|decimal) [digits]] | (.|decimal) digits  [(e|E) [+|-] digits]  rest
//
//   under {",", "."}:  ".5" -> 0.5   "0,625" -> 0.625   "1.000" -> 1   "1 pulg" -> 1
//   under {".", ","}:  ".5" -> 0.5   "1,5", "3/4", "1.5.2", "", "abc" -> TypeMismatch
//   anywhere:          "0", "-1", "1e-400" -> InvalidArgument (a pitch is more than 0)
//
// A value beyond the double range raises Overflow. Linear in the text's length.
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
