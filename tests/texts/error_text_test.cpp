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

}  // namespace
}  // namespace rolvia
