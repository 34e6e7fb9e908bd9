// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Rolvia developers

#pragma once

#include <QRect>

#include "texts/main_form.h"

namespace rolvia {

// The windows were drawn in twips, 1440 to the inch. Fifteen twips make one
// logical pixel, which Qt scales on high-density screens, so the layout
// keeps its proportions at any scale.
//
//   TwipsRect(3060, 915, 9570, 5055) == QRect(204, 61, 638, 337)
constexpr int kTwipsPerPixel = 15;

constexpr QRect TwipsRect(int left, int top, int width, int height) {
  return {left / kTwipsPerPixel, top / kTwipsPerPixel, width / kTwipsPerPixel,
          height / kTwipsPerPixel};
}

// The same for a control's place in the form's table.
constexpr QRect TwipsRect(const TwipsBox& twips) {
  return TwipsRect(twips.left, twips.top, twips.width, twips.height);
}

}  // namespace rolvia
