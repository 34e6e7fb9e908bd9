// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Rolvia developers

#pragma once

#include <QRect>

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

// The same for a rectangle held in twips.
constexpr QRect TwipsRect(const QRect& twips) {
  return TwipsRect(twips.x(), twips.y(), twips.width(), twips.height());
}

}  // namespace rolvia
