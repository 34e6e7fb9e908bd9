// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Rolvia developers

#include "texts/control_help.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace rolvia {
namespace {

const NumberFormat kFullStop{".", ","};

// The first and the last control of the help's table, and the names next
// to them that are no control's: the search stops at the table's end.
TEST(HelpFor, FindsOnlyTheControlsItKnows) {
  EXPECT_EQ(HelpFor("txt_ne", kFullStop).rfind("ne: ", 0), 0u);
  EXPECT_EQ(HelpFor("lbl_FS", kFullStop).rfind("FS: ", 0), 0u);
  const std::vector<std::string> unknown = {"",        "txt_n",  "txt_ne ",   "TXT_NE",
                                            "lbl_FS2", "Label1", "frm_Rolvia"};
  for (const auto& name : unknown) {
    SCOPED_TRACE("name \"" + name + "\"");
    EXPECT_EQ(HelpFor(name, kFullStop), "");
  }
}

}  // namespace
}  // namespace rolvia
