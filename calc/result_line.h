// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Rolvia developers

#pragma once

#include <array>
#include <string>

namespace rolvia {

// The eleven result labels of the main window, in the order in which they
// appear on the screen from top to bottom. The window gives them their names
// ("lbl_FS" and so on); the calculation knows them only by this enum.
enum class ResultLabel { Pd, i, z2, nr, D1, D2, L, C, Cin, L_, FS };

inline constexpr std::array<ResultLabel, 11> kResultLabels = {
    ResultLabel::Pd,  ResultLabel::i,  ResultLabel::z2, ResultLabel::nr,
    ResultLabel::D1,  ResultLabel::D2, ResultLabel::L,  ResultLabel::C,
    ResultLabel::Cin, ResultLabel::L_, ResultLabel::FS};

// One update of a result label: its complete new caption, for instance
// {ResultLabel::FS, "FS= 1.3"}.
struct ResultLine {
  ResultLabel label;
  std::string text;

  friend bool operator==(const ResultLine&, const ResultLine&) = default;
};

}  // namespace rolvia
