// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Rolvia developers

#include "calc/earlier_lines.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <limits>
#include <string>

namespace rolvia {
namespace {

// A count beyond the eleven steps writes the eleven lines, and no more.
TEST(EarlierLines, ACountBeyondTheStepsWritesEveryLine) {
  for (const std::size_t delivered :
       {std::size_t{11}, std::size_t{12}, std::numeric_limits<std::size_t>::max()}) {
    SCOPED_TRACE(std::to_string(delivered) + " lines delivered");
    LabelSet shown;
    shown.set(static_cast<std::size_t>(ResultLabel::C));
    EXPECT_EQ(EarlierLines(shown, delivered), LabelSet());
    EXPECT_TRUE(shown.all());
  }
}

}  // namespace
}  // namespace rolvia
