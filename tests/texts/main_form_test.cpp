// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Rolvia developers

#include "texts/main_form.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "tests/fixture.h"
#include "texts/control_help.h"

namespace rolvia {
namespace {

// The names the program's controls have always had, written out here: each
// input and each result is found through the table by its own name.
TEST(MainForm, EachInputAndResultHasItsControl) {
  const struct {
    Input input;
    const char* name;
    ControlKind kind;
  } kInputs[] = {
      {Input::ne, "txt_ne", ControlKind::TextBox},
      {Input::ns, "txt_ns", ControlKind::TextBox},
      {Input::Pm, "txt_Pm", ControlKind::TextBox},
      {Input::Z1, "txt_Z1", ControlKind::TextBox},
      {Input::Paso, "txt_Paso", ControlKind::TextBox},
      {Input::carga, "cbo_Carga", ControlKind::List},
      {Input::impulsor, "cbo_Impulsor", ControlKind::List},
  };
  for (const auto& c : kInputs) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ControlFor(c.input).name, c.name);
    EXPECT_EQ(ControlFor(c.input).kind, c.kind);
    EXPECT_EQ(ControlFor(c.input).bound, 4096);
  }
  for (ResultLabel label : kResultLabels) {
    SCOPED_TRACE(std::string(fixture::ResultName(label)));
    EXPECT_EQ(ControlFor(label).name, fixture::ResultName(label));
    EXPECT_EQ(ControlFor(label).kind, ControlKind::Result);
  }
  EXPECT_EQ(ControlFor(Input::carga).text, fixture::kLoadPrompt);
  EXPECT_EQ(ControlFor(Input::impulsor).text, fixture::kDriverPrompt);
}

// Names are unique, Tab stops are 1 to 10 without a gap, and a caption is
// followed by the control it labels.
TEST(MainForm, NamesTabStopsAndCaptions) {
  std::set<std::string_view> names;
  std::set<int> tabs;
  for (std::size_t k = 0; k < kMainForm.size(); ++k) {
    const FormControl& c = kMainForm[k];
    EXPECT_TRUE(names.insert(c.name).second) << c.name;
    if (c.tab > 0) {
      EXPECT_TRUE(tabs.insert(c.tab).second) << c.name;
    }
    if (c.kind == ControlKind::Caption || c.kind == ControlKind::WrappedCaption) {
      ASSERT_LT(k + 1, kMainForm.size());
      const ControlKind next = kMainForm[k + 1].kind;
      EXPECT_TRUE(next == ControlKind::TextBox || next == ControlKind::List) << c.name;
      EXPECT_TRUE(c.help.empty()) << c.name;
    }
  }
  EXPECT_EQ(tabs, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
  EXPECT_EQ(FindControl("txt_Paso"), &ControlFor(Input::Paso));
  EXPECT_EQ(FindControl("txt_paso"), nullptr);
}

// The help is the table's, with the user's number format filled in.
TEST(MainForm, HelpComesFromTheTable) {
  const NumberFormat comma{",", "."};
  EXPECT_EQ(HelpFor("lbl_nr", comma),
            "NR: velocidad real de la rueda conducida, ne × Z1 / Z2, en rpm.");
  EXPECT_NE(HelpFor("txt_Pm", comma).find("1 kW = 1,341 hp."), std::string::npos);
  EXPECT_NE(HelpFor("txt_Pm", {".", ","}).find("1 kW = 1.341 hp."), std::string::npos);
  EXPECT_EQ(HelpFor("Frame1", comma), "");
}

}  // namespace
}  // namespace rolvia
