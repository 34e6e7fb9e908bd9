// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Rolvia developers

#pragma once

#include <cmath>
#include <string>

#include "calc/number_format.h"
#include "calc/number_to_text.h"

namespace rolvia {

// Teeth and speeds as the texts show them: a whole number without
// decimals, any other to two: 750 -> "750", 326.0869 -> "326,09" under {",", "."}.
inline std::string PlainNumber(double value, const NumberFormat& format) {
  return value == std::floor(value) ? GeneralNumber(value, format) : FixedTwo(value, format);
}

}  // namespace rolvia
