// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Rolvia developers

#pragma once

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <string>

// The largest double whose fifteen-digit form, 1.79769313486231E+308, is
// still a double; the fifteen-digit forms of larger ones round beyond the
// double range and rightly read back as Overflow.
inline constexpr double kLargestShownExactly = 1.79769313486231e308;

// Whether a shown text holds "nan" or "inf" in any case: a value that is
// not a number must never reach the user.
inline bool ShowsNonNumber(const std::string& text) {
  std::string lower(text);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lower.find("nan") != std::string::npos || lower.find("inf") != std::string::npos;
}

// Stops the fuzzer with a message when an invariant fails; libFuzzer then
// saves the input that broke it.
#define FUZZ_CHECK(condition)                                                            \
  do {                                                                                   \
    if (!(condition)) {                                                                  \
      std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #condition); \
      std::abort();                                                                      \
    }                                                                                    \
  } while (false)
