// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Rolvia developers

#include "texts/control_units.h"

#include <array>
#include <utility>

namespace rolvia {
namespace {

// Finds the unit written with a control of the main window in two steps. A fixed table gives the
// kind of quantity for the control's name, and a switch turns that kind into a symbol; only power
// and length depend on the units chosen.
enum class Measure { none, speed, power, teeth, length, pitches };

// What each control measures, as its help says.
constexpr std::array<std::pair<std::string_view, Measure>, 16> kMeasures = {{
    {"txt_ne", Measure::speed},
    {"txt_ns", Measure::speed},
    {"txt_Pm", Measure::power},
    {"txt_Z1", Measure::teeth},
    {"txt_Paso", Measure::length},
    {"lbl_Pd", Measure::power},
    {"lbl_i", Measure::none},
    {"lbl_z2", Measure::teeth},
    {"lbl_nr", Measure::speed},
    {"lbl_D1", Measure::length},
    {"lbl_D2", Measure::length},
    {"lbl_L", Measure::pitches},
    {"lbl_C", Measure::pitches},
    {"lbl_Cin", Measure::length},
    {"lbl_L_", Measure::length},
    {"lbl_FS", Measure::none},
}};

}  // namespace

std::string_view UnitOf(std::string_view name, UnitChoice choice) {
  Measure measure = Measure::none;
  // The scan does not stop at a match, so if a name were listed twice the last entry would win. A
  // name that is not listed keeps none and gets an empty unit.
  for (const auto& [control, what] : kMeasures) {
    if (control == name) measure = what;
  }
  switch (measure) {
    case Measure::none: return {};
    case Measure::speed: return "rpm";
    case Measure::power: return choice.power == PowerUnit::Kilowatts ? "kW" : "hp";
    case Measure::teeth: return "dientes";
    case Measure::length: return choice.pitch == PitchUnit::Millimetres ? "mm" : "pulg";
    case Measure::pitches: return "pasos";
  }
  return {};
}

}  // namespace rolvia
