// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Rolvia developers

#include "calc/checked_math.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "calc/calc_error.h"

namespace rolvia {
namespace {

// Drives the checked arithmetic out of the range or domain of a double and compares the kind of
// CalcError that comes back, then confirms that finite results pass through unaltered. Each
// operation is stored as a function so that it throws inside the loop's try, not while the table
// is being built.
struct FailureCase {
  std::string name;
  std::function<double()> operation;
  CalcErrorKind kind;
};

TEST(CheckedMath, RaisesTheKindOfEachFault) {
  // A zero divisor alone does not decide the kind: 1 / 0 and -1 / -0 are DivisionByZero, but 0 /
  // 0, which gives NaN, is expected as Overflow.
  const std::vector<FailureCase> cases = {
      {"1 / 0", [] { return Divide(1, 0); }, CalcErrorKind::DivisionByZero},
      {"-1 / -0", [] { return Divide(-1, -0.0); }, CalcErrorKind::DivisionByZero},
      {"0 / 0", [] { return Divide(0, 0); }, CalcErrorKind::Overflow},
      {"1e300 / 1e-300", [] { return Divide(1e300, 1e-300); }, CalcErrorKind::Overflow},
      {"1e200 * 1e200", [] { return Multiply(1e200, 1e200); }, CalcErrorKind::Overflow},
      {"1.7e308 + 1.7e308", [] { return Add(1.7e308, 1.7e308); }, CalcErrorKind::Overflow},
      {"-1.7e308 - 1.7e308", [] { return Subtract(-1.7e308, 1.7e308); }, CalcErrorKind::Overflow},
      {"sqrt(-1)", [] { return SquareRoot(-1); }, CalcErrorKind::InvalidArgument},
      {"sqrt(-1e-300)", [] { return SquareRoot(-1e-300); }, CalcErrorKind::InvalidArgument},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    try {
      c.operation();
      ADD_FAILURE() << "no error";
    } catch (const CalcError& e) {
      EXPECT_EQ(e.kind(), c.kind) << e.what();
    }
  }
}

TEST(CheckedMath, PassesFiniteResultsThrough) {
  EXPECT_EQ(Divide(0, 5), 0);
  EXPECT_EQ(Divide(750, 325), 750.0 / 325);
  EXPECT_EQ(SquareRoot(0), 0);
  // Negative zero is not a negative argument here, while -1e-300 is.
  EXPECT_EQ(SquareRoot(-0.0), 0);
  EXPECT_EQ(Multiply(1e-200, 1e-200), 0);  // underflow is not an error
  EXPECT_STREQ(CalcError(CalcErrorKind::InvalidArgument).what(), "InvalidArgument");
}

}  // namespace
}  // namespace rolvia
