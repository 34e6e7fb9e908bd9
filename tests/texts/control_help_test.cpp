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

// Paso reads the full stop always and the user's decimal separator too; its
// help says which, with examples in both. A separator other than the full
// stop or the comma is named by itself.
TEST(HelpFor, SaysHowAPitchIsWrittenInEachFormat) {
  const struct {
    NumberFormat format;
    const char* sentence;
  } kCases[] = {
      {{".", ","}, "Se escribe con punto decimal (.5, 0.625); "},
      {{",", "."}, "Se escribe con punto o con coma decimal (.5, 0,625); "},
      // Arabic, after the full stop in UTF-8's order; an apostrophe, before the comma.
      {{"٫", "٬"}, "Se escribe con punto o con «٫» decimal (.5, 0٫625); "},
      {{"'", " "}, "Se escribe con punto o con «'» decimal (.5, 0'625); "},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE("decimal separator \"" + c.format.decimal + "\"");
    const std::string help = HelpFor("txt_Paso", c.format);
    // Its second line, before what is ignored after the number.
    EXPECT_NE(help.find('\n' + std::string(c.sentence) + "se ignora"), std::string::npos) << help;
  }
}

}  // namespace
}  // namespace rolvia
