// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Rolvia developers

#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "session/drive_session.h"

namespace rolvia {

// The calculation's own name for each input, in the order of Input: the
// keys of a link's fragment, and of the web page's texts.
inline constexpr std::array<std::string_view, 7> kInputKeys = {"ne",   "ns",    "Pm",      "Z1",
                                                               "Paso", "carga", "impulsor"};

// The seven inputs as a link's fragment, each value percent-encoded as
// UTF-8, everything but letters, digits and -._~ escaped:
//
//   LinkFragment({"750", "325", "5", "20", ".5", "Choque Moderado", "Motor Electrico"})
//     == "ne=750&ns=325&Pm=5&Z1=20&Paso=.5&carga=Choque%20Moderado&impulsor=Motor%20Electrico"
std::string LinkFragment(const InputTexts& texts);

// What a fragment (without its '#') gives each input, and a one-line notice
// of what it left out. A part whose key is none of kInputKeys is left out;
// so is a value that is not valid percent-encoded UTF-8, that is longer
// than a box holds (kBoxLength UTF-16 code units, as a browser counts), or,
// for a list, that is none of its entries. Any other value is kept as it is,
// for the calculation to judge; of a key given twice, the last value counts:
//
//   ReadLinkFragment("ne=1000&x=1&Pm=%FF&carga=Pesada")
//     -> texts: ne "1000", the rest nothing;
//        notice: "Del enlace se ignoró: «x», que no es un dato de Rolvia; Pm, cuyo valor ..."
struct LinkInputs {
  std::array<std::optional<std::string>, 7> texts;  // by Input
  std::string notice;                               // empty when nothing was left out
};
LinkInputs ReadLinkFragment(std::string_view fragment);

}  // namespace rolvia
