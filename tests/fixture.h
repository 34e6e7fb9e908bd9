// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Rolvia developers

#pragma once

// What the tests, the fuzz targets and the benchmarks know of the program,
// written once for all of them. These are written out here rather than taken
// from the program on purpose: they are the record the program is checked
// against, so a slip in the program's own constants cannot pass unnoticed.

#include <array>
#include <string_view>

#include "calc/drive_calculation.h"
#include "calc/result_line.h"

namespace rolvia::fixture {

// What the two lists show before anything is picked; neither is in the
// service-factor table.
inline constexpr std::string_view kLoadPrompt = "(Seleccione Tipo de Carga)";
inline constexpr std::string_view kDriverPrompt = "(Seleccione Tipo de Impulsor)";

// The inputs of a freshly opened main window.
inline constexpr DriveInputs kDefaultInputs = {"750", "325",       "5",          "20",
                                               ".5",  kLoadPrompt, kDriverPrompt};

// The order in which a calculation delivers its lines, steps 1 to 11.
inline constexpr std::array<ResultLabel, 11> kStepOrder = {
    ResultLabel::FS, ResultLabel::Pd,  ResultLabel::i,  ResultLabel::z2,
    ResultLabel::nr, ResultLabel::D1,  ResultLabel::D2, ResultLabel::L,
    ResultLabel::C,  ResultLabel::Cin, ResultLabel::L_};

// The object name of each result label in the main window.
constexpr std::string_view ResultName(ResultLabel label) {
  switch (label) {
    case ResultLabel::Pd: return "lbl_Pd";
    case ResultLabel::i: return "lbl_i";
    case ResultLabel::z2: return "lbl_z2";
    case ResultLabel::nr: return "lbl_nr";
    case ResultLabel::D1: return "lbl_D1";
    case ResultLabel::D2: return "lbl_D2";
    case ResultLabel::L: return "lbl_L";
    case ResultLabel::C: return "lbl_C";
    case ResultLabel::Cin: return "lbl_Cin";
    case ResultLabel::L_: return "lbl_L_";
    case ResultLabel::FS: return "lbl_FS";
  }
  return {};
}

}  // namespace rolvia::fixture
