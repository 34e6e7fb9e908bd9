// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Rolvia developers

#pragma once

#include <cstdint>

namespace rolvia {

// The values the main window keeps from one calculation to the next. A new
// record is all zeros; its owner sets PI before the first calculation. Each
// step of RunCalculation overwrites the field it computes; nothing is ever
// reset, so a calculation that stops early leaves its later fields as they
// were.
struct DriveState {
  double PD = 0;        // design power
  double i = 0;         // speed ratio
  std::int16_t z2 = 0;  // teeth of the driven sprocket
  double NR = 0;        // actual speed of the driven sprocket
  double D1 = 0;        // pitch diameter of the driving sprocket
  double D2 = 0;        // pitch diameter of the driven sprocket
  double L = 0;         // chain length in pitches; after the last step, in the pitch's unit
  double PI = 0;        // the value of pi the calculation uses
  double C = 0;         // centre distance in pitches
  double Cin = 0;       // centre distance in the pitch's unit
  double FS = 0;        // service factor: the last one a lookup found
  double Lp = 0;        // chain length in pitches, as step 8 left it; step 11 keeps it

  // Field by field, so that a test can tell a record from its snapshot.
  friend bool operator==(const DriveState&, const DriveState&) = default;
};

// The value of pi the main window stores when it loads: fifteen significant
// digits, a little below the double nearest to pi. No other pi is used.
inline constexpr double kDrivePi = 3.14159265358979;

}  // namespace rolvia
