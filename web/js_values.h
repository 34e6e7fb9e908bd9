// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Rolvia developers

#pragma once

#include <emscripten/val.h>

#include <string>
#include <string_view>

namespace rolvia {

// Texts, numbers and flags as JavaScript values, for the core's bindings:
//
//   val page = val::object();
//   Set(page, "notice", text);           // page.notice = text, a JavaScript string
//   SetNumber(page, "teeth", 20);        // page.teeth = 20
//   Push(list, Own("ne"));               // list.push("ne")
//   Strings({"a", "b"})                  // ["a", "b"]
//
// Each is a call of its own rather than embind's conversions written out
// again at each of the many fields the bindings fill, which is most of what
// the bindings weigh in the page's module.
inline std::string Own(std::string_view text) { return std::string(text); }

void Set(emscripten::val& object, const char* key, const std::string& text);
void Set(emscripten::val& object, const char* key, const emscripten::val& value);
void SetNumber(emscripten::val& object, const char* key, double number);
void SetFlag(emscripten::val& object, const char* key, bool flag);
void Push(emscripten::val& array, const std::string& text);
void Push(emscripten::val& array, const emscripten::val& value);
void PushNumber(emscripten::val& array, double number);
void PushFlag(emscripten::val& array, bool flag);

inline emscripten::val Strings(const auto& texts) {
  emscripten::val array = emscripten::val::array();
  for (std::string_view text : texts) Push(array, Own(text));
  return array;
}

}  // namespace rolvia
