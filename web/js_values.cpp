// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Rolvia developers

#include "web/js_values.h"

namespace rolvia {

using emscripten::val;

// Never inlined, even across the whole program: that is what they are for.
[[gnu::noinline]] void Set(val& object, const char* key, const std::string& text) {
  object.set(key, text);
}
[[gnu::noinline]] void Set(val& object, const char* key, const val& value) {
  object.set(key, value);
}
[[gnu::noinline]] void SetNumber(val& object, const char* key, double number) {
  object.set(key, number);
}
[[gnu::noinline]] void SetFlag(val& object, const char* key, bool flag) { object.set(key, flag); }
[[gnu::noinline]] void Push(val& array, const std::string& text) { array.call<void>("push", text); }
[[gnu::noinline]] void Push(val& array, const val& value) { array.call<void>("push", value); }
[[gnu::noinline]] void PushNumber(val& array, double number) { array.call<void>("push", number); }
[[gnu::noinline]] void PushFlag(val& array, bool flag) { array.call<void>("push", flag); }

}  // namespace rolvia
