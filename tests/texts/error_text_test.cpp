// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Rolvia developers

#include "texts/error_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/fixture.h"

namespace rolvia {
namespace {

// A hint names the sprocket by what it does, never by its size: in a speed
// increaser (ne 300, ns 900) the driven sprocket Z2 is the smaller one.
TEST(WhereToLook, NamesTheSprocketsByWhatTheyDo) {
  struct Case {
    ResultLabel step;
    std::string sprocket;
  };
  const std::vector<Case> cases = {
      {ResultLabel::z2, "la rueda conducida (Z2)"},
      {ResultLabel::nr, "la rueda conducida (NR)"},
      {ResultLabel::D1, "la rueda motriz (D1)"},
      {ResultLabel::D2, "la rueda conducida (D2)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(fixture::ResultName(c.step)));
    EXPECT_NE(WhereToLook(c.step).find(c.sprocket), std::string::npos) << WhereToLook(c.step);
  }
  for (ResultLabel step : fixture::kStepOrder) {
    SCOPED_TRACE(std::string(fixture::ResultName(step)));
    const std::string hint = WhereToLook(step);
    EXPECT_EQ(hint.rfind("Al ", 0), 0u) << hint;
    for (const char* size : {"grande", "pequeña", "mayor", "menor"}) {
      EXPECT_EQ(hint.find(size), std::string::npos) << hint;
    }
  }
}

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
    EXPECT_EQ(ErrorText(c.diagnosis, NumberFormat{",", "."}), c.text) << c.example;
  }
}

}  // namespace
}  // namespace rolvia
