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

// Pm's and Paso's help name the units the chain selection reads them in;
// in hp and inches it is the form's own, and no other control's changes.
TEST(HelpFor, NamesTheUnitsTheSelectionChose) {
  const NumberFormat comma{",", "."};
  struct Case {
    std::string name;
    PitchUnit pitch;
    PowerUnit power;
    std::vector<std::string> named;  // all in the help
    std::string absent;              // not in it
  };
  const std::vector<Case> cases = {
      {"txt_Pm",
       PitchUnit::Inches,
       PowerUnit::Kilowatts,
       {"en kW", "«Pm en»", "1 hp = 0,746 kW"},
       "en hp"},
      {"txt_Paso",
       PitchUnit::Millimetres,
       PowerUnit::Hp,
       {"en milímetros", "«Paso en»", "25,4 para la n.º 80", "12,7"},
       "pulgadas"},
      {"txt_Pm", PitchUnit::Millimetres, PowerUnit::Hp, {"en hp", "1 kW = 1,341 hp"}, "en kW"},
      {"txt_Paso", PitchUnit::Inches, PowerUnit::Kilowatts, {"en pulgadas", "5/8"}, "milímetros"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string help = HelpFor(c.name, comma, c.pitch, c.power);
    for (const std::string& part : c.named) {
      EXPECT_NE(help.find(part), std::string::npos) << part << " in " << help;
    }
    EXPECT_EQ(help.find(c.absent), std::string::npos) << c.absent << " in " << help;
    std::size_t start = 0;
    for (std::size_t end; (end = help.find('\n', start)) != std::string::npos; start = end + 1) {
      EXPECT_LE(end - start, 90u) << help.substr(start, end - start);
    }
  }
  for (const char* name : {"txt_ne", "lbl_Pd", "cbo_Carga"}) {
    EXPECT_EQ(HelpFor(name, comma, PitchUnit::Millimetres, PowerUnit::Kilowatts),
              HelpFor(name, comma))
        << name;
  }
  EXPECT_EQ(HelpFor("txt_Paso", comma, PitchUnit::Inches, PowerUnit::Hp),
            HelpFor("txt_Paso", comma));
}

}  // namespace
}  // namespace rolvia
