// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Rolvia developers

#include "ui/layout_font.h"

#include <QWidget>

namespace rolvia {

QFont LayoutFont(QFont desktop, const QWidget& window) {
  constexpr double kLayoutPixels = 9.0 * 96 / 72;
  // Points, not pixels, so that the wrapped captions can still be fitted in
  // half-point steps; the window's logical dpi turns them into the pixels.
  desktop.setPointSizeF(kLayoutPixels * 72 / window.logicalDpiY());
  return desktop;
}

}  // namespace rolvia
