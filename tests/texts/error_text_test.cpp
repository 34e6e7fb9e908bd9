// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Rolvia developers

#include "texts/error_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace rolvia {
namespace {

const NumberFormat kComma{",", "."};

// A result beyond what can be computed, at each step where one can arise:
// only the driven sprocket's teeth have a limit of their own to name.
TEST(ErrorText, AResultTooLargeNamesTheLimitOnlyForZ2) {
  const std::string general = "El resultado es demasiado grande para calcularlo.";
  const struct {
    const char* example;
    Diagnosis diagnosis;
    std::string text;
  } kCases[] = {
      {"Pm 1e308", {ResultLabel::Pd, Input::Pm, Fault::ResultTooLarge}, general},
      {"ne 1e308, ns 0.5", {ResultLabel::i, Input::ne, Fault::ResultTooLarge}, general},
      {"Z1 1e6",
       {ResultLabel::z2, Input::Z1, Fault::ResultTooLarge},
       "Z2 sale con más de 32767 dientes."},
      {"ne and ns 1e308", {ResultLabel::nr, Input::ne, Fault::ResultTooLarge}, general},
      {"Paso 1.3e307", {ResultLabel::D2, Input::Paso, Fault::ResultTooLarge}, general},
      {"L beyond 32 bits", {ResultLabel::L, Input::Z1, Fault::ResultTooLarge}, general},
      {"Paso 1e307", {ResultLabel::Cin, Input::Paso, Fault::ResultTooLarge}, general},
      {"Paso 3e306", {ResultLabel::L_, Input::Paso, Fault::ResultTooLarge}, general},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(ErrorText(c.diagnosis, kComma), c.text) << c.example;
  }
}

}  // namespace
}  // namespace rolvia
