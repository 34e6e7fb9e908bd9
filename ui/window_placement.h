// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Rolvia developers

#pragma once

#include <QMargins>
#include <QRect>

class QWidget;

namespace rolvia {

// Where a window goes, and at what scale its contents are drawn.
struct Placement {
  QRect geometry;    // the client area, in the free area's coordinates
  double scale = 1;  // for every position and size inside the window
};

// A window never shrinks below a quarter of its size, where nothing in it
// could be read any more; on a free area smaller still it keeps its top-left
// corner, and so its title bar, in the area.
inline constexpr double kSmallestScale = 0.25;

// Places a window designed with its client area at `designed`, inside a
// frame of `frame` that the desktop draws around it, on `available`: the
// part of its screen that panels and docks leave free. All three are in
// the virtual desktop's logical pixels: a window designed at (141, 36) on a
// screen whose origin is (1920, 100) is designed at (2061, 136).
//
// First the window, frame and all, moves just as far as it must to lie
// inside the area, never to the left of or above it. Then, if it is still
// too large, it shrinks about its top-left corner to the largest scale at
// which it fits: never above 1, never below kSmallestScale. Sizes round
// down, so what fits at one scale still fits once rounded.
//
// The table window, 692 x 622 at (141, 36), framed 4 pixels around and
// with a title bar 24 high:
//   on (0, 0) 1920 x 1080:                  (141, 36) 692 x 622, scale 1
//   below a top panel, on (0, 32) 1920 x 1048: (141, 56) 692 x 622, scale 1
//   on (0, 0) 1093 x 579:                   (141, 24) 613 x 551, scale 551 / 622
Placement PlaceWindow(const QRect& designed, const QMargins& frame, const QRect& available);

// A control's rectangle in a window drawn at `scale`, rounded as the window
// is: its position to the nearest pixel, its size down.
//   ScaledRect({504, 584, 153, 25}, 0.5) == QRect(252, 292, 76, 12)
QRect ScaledRect(const QRect& rect, double scale);

// The frame the desktop draws around a window, as measured on one already
// on the screen; none is known before it is shown, nor for no window.
QMargins FrameOf(const QWidget* window);

}  // namespace rolvia
