// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Rolvia developers

#pragma once

#include <array>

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

// The legend: the lubrication types I, II and III, by chain speed.
inline constexpr std::array<const char*, 3> kLubricationTypes = {
    "Tipo I: lubricación manual o por goteo (velocidad de la cadena hasta 170 ft/min)",
    "Tipo II: lubricación en baño o con disco (de 170 a 1500 ft/min)",
    "Tipo III: lubricación por chorro de aceite (más de 1500 ft/min)"};

// Beside the types, how to read the numbers: a motor power typed in kW would
// pick a chain about a quarter too weak. The full stop matches the cells.
inline constexpr std::array<const char*, 3> kRatingReading = {
    "Potencias en hp (caballos de fuerza)", "Compare PD en hp: 1 kW = 1.341 hp",
    "Paso de 1 pulgada, cadena simple (una hilera)"};

inline constexpr char kRatingNote[] =
    "Las líneas gruesas separan los tipos de lubricación. Potencia: el menor de los límites de "
    "las placas y de los rodillos y casquillos.";

}  // namespace rolvia
