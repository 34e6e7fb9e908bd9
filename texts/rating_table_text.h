// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Rolvia developers

#pragma once

#include <array>
#include <string>
#include <string_view>

#include "calc/chain_rating.h"
#include "calc/number_format.h"

namespace rolvia {

// The words around the rating table of chain No. 80: the picture that the
// desktop's table window shows (tools/tn80_table draws it) and the table of
// the web page say the same. UTF-8.
inline constexpr char kRatingTitle[] =
    "Potencia nominal (hp) de la cadena de rodillos simple estándar n.º 80";
inline constexpr char kRatingSubtitle[] =
    "Paso de 1 pulgada · rueda pequeña de 9 a 45 dientes · de 10 a 3000 rpm";
inline constexpr char kRatingSpeedHeader[] = "Velocidad de la rueda pequeña, rpm";
inline constexpr char kRatingTeethHeader[] = "N.º de\ndientes";  // in two lines

// The legend: the lubrication types I, II and III by chain speed, at the
// limits of `size`, which the selection's lubrication uses too:
//   "Tipo I: lubricación manual o por goteo (velocidad de la cadena hasta 170 ft/min)"
//   "Tipo II: lubricación en baño o con disco (de 170 a 1500 ft/min)"
//   "Tipo III: lubricación por chorro de aceite (más de 1500 ft/min)"
std::array<std::string, 3> LubricationTypes(const ChainSize& size = kChainNo80);

// Beside the types, how to read the numbers: a motor power typed in kW would
// pick a chain about a quarter too weak. The full stop matches the cells:
//   "Potencias en hp (caballos de fuerza)", "Compare PD en hp: 1 kW = 1.341 hp",
//   "Paso de 1 pulgada, cadena simple (una hilera)"
std::array<std::string, 3> RatingReading(const NumberFormat& format = {".", ","});

// One kW in hp to three decimals, as the texts give it: "1.341".
std::string HpInOneKilowatt(const NumberFormat& format);

// A rating as the data file writes it (resources/tn80_ratings.csv, with a
// full stop), in the user's number format, as the picture draws it:
//   RatingCellText("37.0", {",", "."}) == "37,0"; RatingCellText("1220", ...) == "1220"
std::string RatingCellText(std::string_view written, const NumberFormat& format);

inline constexpr char kRatingNote[] =
    "Las líneas gruesas separan los tipos de lubricación. Potencia: el menor de los límites de "
    "las placas y de los rodillos y casquillos.";

}  // namespace rolvia
