// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Rolvia developers

#pragma once

namespace rolvia {

// The outside diameter of a sprocket of `teeth` teeth for a chain of pitch
// p, over the tips of its teeth (the makers' formula for ANSI sprockets), in
// the pitch's unit, with the program's one pi, kDrivePi:
//   OD = p x (0.6 + cot(180 deg / N))
//   OutsideDiameter(0.5, 17) == 2.975 (No. 40, 17 teeth: 2.98 in the catalogues)
//   OutsideDiameter(1, 2) == 0.6 (cot 90 deg is 0)
double OutsideDiameter(double pitch, double teeth);

// The centre distance at which two pitch circles of diameters d1 and d2
// touch, (d1 + d2) / 2, halved before the sum so that two huge diameters
// cannot overflow; closer than that, the sprockets overlap:
//   TouchingCentres(3.196, 7.327) == 5.2615 (20 and 46 teeth on Paso .5)
inline double TouchingCentres(double d1, double d2) { return d1 / 2 + d2 / 2; }

}  // namespace rolvia
