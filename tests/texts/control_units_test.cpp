// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Rolvia developers

#include "texts/control_units.h"

#include <gtest/gtest.h>

namespace rolvia {
namespace {

// Each box's and each result's unit, as its help names it, for every
// choice of the power's and the pitch's units.
TEST(ControlUnits, EachControlHasTheUnitOfWhatItMeasures) {
  constexpr UnitChoice kHpInch{};
  constexpr UnitChoice kKwMm{PowerUnit::Kilowatts, PitchUnit::Millimetres};
  constexpr UnitChoice kHpMm{PowerUnit::Hp, PitchUnit::Millimetres};
  const struct {
    const char* name;
    const char* hp_inch;
    const char* kw_mm;
    const char* hp_mm;
  } kCases[] = {
      {"txt_ne", "rpm", "rpm", "rpm"},
      {"txt_ns", "rpm", "rpm", "rpm"},
      {"txt_Pm", "hp", "kW", "hp"},
      {"txt_Z1", "dientes", "dientes", "dientes"},
      {"txt_Paso", "pulg", "mm", "mm"},
      {"lbl_Pd", "hp", "kW", "hp"},
      {"lbl_i", "", "", ""},
      {"lbl_z2", "dientes", "dientes", "dientes"},
      {"lbl_nr", "rpm", "rpm", "rpm"},
      {"lbl_D1", "pulg", "mm", "mm"},
      {"lbl_D2", "pulg", "mm", "mm"},
      {"lbl_L", "pasos", "pasos", "pasos"},
      {"lbl_C", "pasos", "pasos", "pasos"},
      {"lbl_Cin", "pulg", "mm", "mm"},
      {"lbl_L_", "pulg", "mm", "mm"},
      {"lbl_FS", "", "", ""},
      {"cbo_Carga", "", "", ""},
      {"cmd_Calcular", "", "", ""},
      {"Label1", "", "", ""},
      {"txt_nothing", "", "", ""},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(UnitOf(c.name, kHpInch), c.hp_inch);
    EXPECT_EQ(UnitOf(c.name, kKwMm), c.kw_mm);
    EXPECT_EQ(UnitOf(c.name, kHpMm), c.hp_mm);
  }
}

}  // namespace
}  // namespace rolvia
