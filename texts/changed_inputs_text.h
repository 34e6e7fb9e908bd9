// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Rolvia developers

#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "calc/diagnosis.h"

namespace rolvia {

// One input whose text differs from the one the last calculation used.
struct InputChange {
  Input input;
  std::string before;  // as it was typed for that calculation
  std::string now;     // as the box or list shows it now

  friend bool operator==(const InputChange&, const InputChange&) = default;
};

// A typed text as the sentences quote it: itself, "(vacía)" when empty, and
// one longer than 24 bytes cut there, never inside a character, with "…":
//   QuotedText("1000000000000000000000000000") == "100000000000000000000000…"
std::string QuotedText(std::string_view text);

// The inputs that differ, old and new, in the order of the form, each text
// as typed (an empty one as "(vacía)", a very long one cut with "…"):
//   {{Pm, "10", "30"}, {Paso, ".625", "1"}} -> "Pm: 10 → 30; Paso: .625 → 1"
std::string ChangesText(const std::vector<InputChange>& changes);

// The first line of the chain selection and of the No. 80 table while the
// inputs differ from the calculation they show:
//   "Los datos cambiaron después del último cálculo (Pm: 10 → 30; Paso: .625 → 1):
//    lo que sigue es de ese cálculo. Pulse «Cacular» para actualizarlo."
std::string ChangedInputsSentence(const std::vector<InputChange>& changes);

// The line a result label's help gains while the inputs differ from those
// of the calculation that wrote it.
std::string_view ChangedInputsNote();

}  // namespace rolvia
