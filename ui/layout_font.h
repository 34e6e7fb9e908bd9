// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Rolvia developers

#pragma once

#include <QFont>

class QWidget;

namespace rolvia {

// The font a window of fixed layout draws its text in: the desktop's own
// family and style, at the size the layout was drawn for, 9 points at 96
// dots per inch (12 pixels), whatever size the desktop asks for. A desktop
// font of 11 or 14 points would not fit the boxes and buttons; users who
// need larger text scale the whole window instead (a higher dpi or
// QT_SCALE_FACTOR), which enlarges layout and text alike.
//
//   LayoutFont(QFont("DejaVu Sans", 11), window) is DejaVu Sans at 9 points
//   on a screen of 96 logical dpi, and at 7.2 points on one of 120.
QFont LayoutFont(QFont desktop, const QWidget& window);

}  // namespace rolvia
