// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Rolvia developers

#include "ui/window_placement.h"

#include <QWidget>
#include <algorithm>
#include <cmath>

namespace rolvia {
namespace {

// A size times the scale that made it fit may come out a hair below the
// whole number it should be, which rounding down would cost a pixel.
int ScaledSize(int size, double scale) { return static_cast<int>(std::floor(size * scale + 1e-9)); }

// The scale at which `size` fits into `room`; a size of nothing fits any room.
double FittingScale(int room, int size) { return size > 0 ? double(room) / size : 1.0; }

// Where a span of `length` starting at `start` lies once moved into the
// span of `room` from `first`: no further than it must, and when it is the
// longer of the two, at the start of the room.
int MovedInside(int start, int length, int first, int room) {
  return std::max(first, std::min(start, first + room - length));
}

}  // namespace

Placement PlaceWindow(const QRect& designed, const QMargins& frame, const QRect& available) {
  const QRect framed = designed.marginsAdded(frame);
  const QPoint corner(
      MovedInside(framed.left(), framed.width(), available.left(), available.width()),
      MovedInside(framed.top(), framed.height(), available.top(), available.height()));

  const QRect room = available.marginsRemoved(frame);
  const double scale = std::clamp(std::min(FittingScale(room.width(), designed.width()),
                                           FittingScale(room.height(), designed.height())),
                                  kSmallestScale, 1.0);
  return {QRect(corner + QPoint(frame.left(), frame.top()),
                QSize(ScaledSize(designed.width(), scale), ScaledSize(designed.height(), scale))),
          scale};
}

QMargins FrameOf(const QWidget* window) {
  if (!window || !window->isVisible()) return {};
  const QRect client = window->geometry();
  const QRect frame = window->frameGeometry();
  return {client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
          frame.bottom() - client.bottom()};
}

QRect ScaledRect(const QRect& rect, double scale) {
  return {static_cast<int>(std::lround(rect.x() * scale)),
          static_cast<int>(std::lround(rect.y() * scale)), ScaledSize(rect.width(), scale),
          ScaledSize(rect.height(), scale)};
}

}  // namespace rolvia
