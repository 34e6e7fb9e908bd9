// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Rolvia developers

#pragma once

#include <array>
#include <cstddef>
#include <string>

#include "calc/design_limits.h"
#include "calc/drive_geometry.h"
#include "calc/number_format.h"

namespace rolvia {

// The words of the drawing of the drive, which the desktop paints and the
// page draws: each from the drive's geometry alone, lengths in the pitch's
// unit to two decimals, the wrap to one, in the user's number format.
struct DrawingTexts {
  std::string title;                     // the drawing's name
  std::array<std::string, 2> sprockets;  // beside Z1, then beside Z2
  std::string wrap;                      // at the smaller sprocket; empty when they overlap
  std::string centre;                    // on the dimension line between the centres
  std::string overlap;                   // the selection's warning, when they overlap
  std::string description;               // all of it in words, for screen readers and the page
};

// The sprocket the wrap is measured on, as the selection's rule measures it:
// the smaller, 0 for Z1 and 1 for Z2; Z1 when they are alike.
std::size_t SmallerSprocket(const DriveGeometry& geometry);

// For the default boxes (Z1 20 and Z2 46 teeth, Paso .5, 40.29 pitches), under {",", "."}:
//   title        "Dibujo a escala de la transmisión"
//   sprockets    "Z1, motriz: 20 dientes, D1 = 3,20 pulg"
//                "Z2, conducida: 46 dientes, D2 = 7,33 pulg"
//   wrap         "Abrazamiento 168,2°"
//   centre       "C = 20,14 pulg"
//   description  "Dibujo a escala de la transmisión: a la izquierda la rueda motriz Z1, 20
//                 dientes, D1 = 3,20 pulg; a la derecha la conducida Z2, 46 dientes, D2 = 7,33
//                 pulg; entre sus centros, C = 20,14 pulg; la cadena abraza la rueda menor
//                 168,2°."
// In a speed increaser the driven sprocket is the smaller, and its label
// says so: "Z2, conducida, la menor: 15 dientes, D2 = ...". A wrap under the
// least is rounded down, as its rule's warning rounds it. When the sprockets
// overlap there is no wrap; `overlap` is the selection's warning, and the
// description ends with it.
DrawingTexts DrawingTextsOf(const DriveGeometry& geometry, const NumberFormat& format,
                            const DesignLimits& limits = kDesignLimits);

}  // namespace rolvia
