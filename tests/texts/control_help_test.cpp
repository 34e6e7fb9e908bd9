// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Rolvia developers

#include "texts/control_help.h"

#include <gtest/gtest.h>

#include <algorithm>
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

// The Paso box's help names every way of writing a pitch, the decimal in
// the user's own separator, on two short lines.
TEST(HelpFor, NamesTheWaysToWriteAPitch) {
  struct Case {
    NumberFormat format;
    std::vector<std::string> named;
  };
  const std::vector<Case> cases = {
      {kFullStop, {".5", "0.625", "5/8", "1 1/4", "1 pulg"}},
      {{",", "."}, {".5", "0,625", "5/8", "1 1/4", "1 pulg"}},
      {{"٫", "٬"}, {".5", "0٫625", "5/8", "1 1/4", "1 pulg"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("decimal \"" + c.format.decimal + "\"");
    const std::string help = HelpFor("txt_Paso", c.format);
    for (const std::string& form : c.named) {
      EXPECT_NE(help.find(form), std::string::npos) << form << " in " << help;
    }
    std::size_t start = 0;
    for (std::size_t end; (end = help.find('\n', start)) != std::string::npos; start = end + 1) {
      EXPECT_LE(end - start, 90u) << help.substr(start, end - start);
    }
    EXPECT_LE(help.size() - start, 90u) << help.substr(start);
    EXPECT_EQ(std::count(help.begin(), help.end(), '\n'), 1) << help;
  }
}

}  // namespace
}  // namespace rolvia
