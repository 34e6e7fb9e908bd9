// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Rolvia developers

#pragma once

#include <string>

namespace rolvia {

// The user's way of writing numbers, handed explicitly to every conversion
// that depends on it; nothing in the calculation reads a global locale.
// Both separators are UTF-8 text, since some formats group digits with a
// non-breaking space ("\u00A0") or a narrow one ("\u202F").
//
//   NumberFormat{".", ","}   1,234.5
//   NumberFormat{",", "."}   1.234,5
struct NumberFormat {
  std::string decimal = ".";
  std::string group = ",";
};

}  // namespace rolvia
