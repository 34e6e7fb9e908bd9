// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Rolvia developers

#pragma once

#include <emscripten/val.h>

#include <string>
#include <string_view>

namespace rolvia {

// Texts as JavaScript values: Own("ne") is a std::string, which embind
// hands over as a JavaScript string; Strings({"a", "b"}) is ["a", "b"].
inline std::string Own(std::string_view text) { return std::string(text); }

inline emscripten::val Strings(const auto& texts) {
  emscripten::val array = emscripten::val::array();
  for (std::string_view text : texts) array.call<void>("push", Own(text));
  return array;
}

}  // namespace rolvia
