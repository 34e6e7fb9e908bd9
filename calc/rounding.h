// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Rolvia developers

#pragma once

#include <cstdint>

namespace rolvia {

// The nearest whole number, a value exactly halfway going to the even
// neighbour: 46.5 -> 46, 47.5 -> 48, -2.5 -> -2. Infinities and NaN come back
// unchanged.
double RoundHalfEven(double value);

// RoundHalfEven as a signed 16-bit integer; a result outside -32768..32767,
// or a value that is not finite, raises CalcError Overflow. 32767.5 rounds
// to 32768 and so raises; 32767.4999 gives 32767.
std::int16_t NearestInt16(double value);

// The same over the signed 32-bit range.
std::int32_t NearestInt32(double value);

}  // namespace rolvia
