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

// After them, the chain selection's own inputs, which change what it
// rates (a Pm in kW is read as kW), and the decimal sign the numbers were
// written with, so that a link reads the same in a browser of another
// number format: the distance as typed, its unit ("pasos", or the pitch's
// unit, "pulg" or "mm"), the entries of "Paso en" and "Pm en", and "," or ".".
inline constexpr std::array<std::string_view, 5> kLinkSelectionKeys = {"distancia", "distanciaEn",
                                                                       "pasoEn", "pmEn", "decimal"};

// The inputs as a link's fragment, each value percent-encoded as UTF-8,
// everything but letters, digits and -._~ escaped:
//
//   LinkFragment({"750", "325", "5", "20", ".5", "Choque Moderado", "Motor Electrico"},
//                {"30", DistanceUnit::Pitches, PitchUnit::Inches, PowerUnit::Kilowatts},
//                {".", ","})
//     == "ne=750&ns=325&Pm=5&Z1=20&Paso=.5&carga=Choque%20Moderado&impulsor=Motor%20Electrico"
//        "&distancia=30&distanciaEn=pasos&pasoEn=pulgadas&pmEn=kW&decimal=."
std::string LinkFragment(const InputTexts& texts, const SelectionInputs& selection,
                         const NumberFormat& format);

// What a fragment (without its '#') gives each input, and a one-line notice
// of what it left out. A part whose key is none of kInputKeys and
// kLinkSelectionKeys is left out; so is a value that is not valid
// percent-encoded UTF-8, that is longer than a box holds (kBoxLength UTF-16
// code units, as a browser counts), or, for a list, that is none of its
// entries. Any other value is kept as it is, for the calculation to judge,
// except that a number written with the other decimal sign than `format`'s
// has its two signs swapped for `format`'s: "19,05" with "decimal=," reads
// as "19.05" under {".", ","}. Of a key given twice, the last value counts:
//
//   ReadLinkFragment("ne=1000&x=1&Pm=%FF&carga=Pesada", format)
//     -> texts: ne "1000", the rest nothing;
//        notice: "Del enlace se ignoró: «x», que no es un dato de Rolvia; Pm, cuyo valor ..."
struct LinkInputs {
  std::array<std::optional<std::string>, 7> texts;  // by Input
  std::optional<std::string> distance;
  std::optional<DistanceUnit> distance_unit;
  std::optional<PitchUnit> pitch_unit;
  std::optional<PowerUnit> power_unit;
  std::string notice;  // empty when nothing was left out
};
LinkInputs ReadLinkFragment(std::string_view fragment, const NumberFormat& format);

}  // namespace rolvia
