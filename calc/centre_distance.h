// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Rolvia developers

#pragma once

#include <string_view>

#include "calc/number_format.h"

namespace rolvia {

// The centre distance, in pitches, the main window designs the drive for:
// its length step is the length below at 40 pitches.
inline constexpr double kMainWindowCentre = 40;

// A chain of this many pitches or more is beyond the calculation, as it is
// beyond the main window's length step, which rounds the length to a 32-bit
// whole number.
inline constexpr double kLongestChain = 2147483648.0;  // 2^31

// The length in pitches of a chain on sprockets of n1 and n2 teeth whose
// centres are `centre` pitches apart (Shigley ch. 17, Mott ch. 7), with the
// program's one pi, kDrivePi:
//   L = 2 C + (n1 + n2) / 2 + (n2 - n1)^2 / (4 pi^2 C)
//   ChainLength(30, 17, 65) == 102.945 (102.9 in Mott's Example 7-3)
//   ChainLength(500 / 12.7, 21, 63) == 121.875 (12.7 mm pitch, 500 mm)
double ChainLength(double centre, double n1, double n2);

// The links of a real chain for a length in pitches: the smallest even
// whole number at or above length - tolerance:
//   EvenLinks(102.945, 0.01) == 104   EvenLinks(98.003, 0.01) == 98
//   EvenLinks(98.02, 0.01) == 100
double EvenLinks(double length, double tolerance);

// The centre distance in pitches of a chain of `links` pitches: the length
// formula solved for C, its larger root, as the main window's step 9 solves
// it, with s = links - (n1 + n2) / 2:
//   C = (s + sqrt(s^2 - 8 (n2 - n1)^2 / (4 pi^2))) / 4
//   CentreFor(104, 17, 65) == 30.54 (Mott)   CentreFor(122, 21, 63) == 39.433, 500.80 mm at 12.7 mm
// A value under the root below zero is taken as zero: rounding can make
// one, and so can a chain shorter by the tolerance than the formula's
// shortest length, (n1 + n2) / 2 + sqrt(2) |n2 - n1| / pi, at
// C = |n2 - n1| / (2 sqrt(2) pi), where the sprockets overlap anyway.
double CentreFor(double links, double n1, double n2);

// The centre distance in pitches at which the length formula gives its
// shortest chain, |n2 - n1| / (2 sqrt(2) pi). Below it the formula's length
// grows again as C shrinks, so its chain is that of a longer distance
// (CentreFor gives the larger root); the sprockets overlap there anyway,
// since their pitch radii alone add up to more than (n1 + n2) / (2 pi):
//   ShortestChainCentre(17, 49) == 3.60   ShortestChainCentre(20, 20) == 0
double ShortestChainCentre(double n1, double n2);

// The unit of the box "Distancia entre centros": pitches, or the pitch's own
// unit (inches or millimetres, as "Paso en" says).
enum class DistanceUnit { Pitches, PasoUnit };

// What the box's text asks for.
struct CentreReading {
  enum class Status {
    Empty,        // nothing but blanks: the main window's design, 40 pitches
    Distance,     // a distance, in `pitches`
    NotANumber,   // not a number in the user's format
    NotPositive,  // 0 or less (a number too small for a double reads as 0)
    TooShort,     // below ShortestChainCentre: no chain is that short
    OutOfRange,   // a number beyond a double, or one whose chain would have kLongestChain
                  // pitches or more: far too long, or so short that the sprockets' difference
                  // would take that many
  };
  Status status = Status::Empty;
  double pitches = 0;  // for Distance: above 0, and its chain shorter than kLongestChain
};

// Reads the box's text with StrictNumber in the user's format, so that
// "1.000,5" is 1000.5 under {",", "."}; a distance in the pitch's unit is
// divided by `pitch`, Paso as typed, into pitches; n1 and n2 are the
// sprockets' teeth, for the length:
//   ("500", PasoUnit, 12.7, ...) -> Distance, 39.370 pitches
//   ("", ...) and ("  ", ...) -> Empty   ("30 pasos", ...) -> NotANumber
//   ("-5", ...) -> NotPositive   ("8", PasoUnit, 19.05, 17, 49) -> TooShort
//   ("1e300", Pitches, 0.5, 20, 46) -> OutOfRange
CentreReading ReadCentreDistance(std::string_view text, DistanceUnit unit, double pitch, double n1,
                                 double n2, const NumberFormat& format);

}  // namespace rolvia
