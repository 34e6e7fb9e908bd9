// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <string>
#include <string_view>

namespace rolvia {

// The eleven result labels of the main window, in the order in which they
// appear on the screen from top to bottom.
enum class ResultLabel { Pd, i, z2, nr, D1, D2, L, C, Cin, L_, FS };

inline constexpr std::array<ResultLabel, 11> kResultLabels = {
    ResultLabel::Pd,  ResultLabel::i,  ResultLabel::z2, ResultLabel::nr,
    ResultLabel::D1,  ResultLabel::D2, ResultLabel::L,  ResultLabel::C,
    ResultLabel::Cin, ResultLabel::L_, ResultLabel::FS};

// The object name of a result label: LabelName(ResultLabel::FS) is "lbl_FS".
constexpr std::string_view LabelName(ResultLabel label) {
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

// One update of a result label: its complete new caption, for instance
// {ResultLabel::FS, "FS= 1.3"}.
struct ResultLine {
  ResultLabel label;
  std::string text;

  friend bool operator==(const ResultLine&, const ResultLine&) = default;
};

}  // namespace rolvia
