// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Rolvia developers

#include "calc/sprocket_size.h"

#include <cmath>

#include "calc/drive_state.h"

namespace rolvia {

// The cosine over the sine rather than 1 / tan, which is not exactly 0 at
// 90 degrees.
double OutsideDiameter(double pitch, double teeth) {
  const double half_tooth = kDrivePi / teeth;
  return pitch * (0.6 + std::cos(half_tooth) / std::sin(half_tooth));
}

}  // namespace rolvia
