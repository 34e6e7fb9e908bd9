// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Rolvia developers

#pragma once

#include <QColor>
#include <QPalette>

namespace rolvia {

// The contrast of two colours as WCAG 2 defines it, from 1 (the same) to 21
// (black on white): ContrastRatio(Qt::black, Qt::white) == 21.
double ContrastRatio(const QColor& a, const QColor& b);

// The least contrast a marked line keeps against the window: WCAG's AA for
// normal text.
inline constexpr double kLeastMarkContrast = 4.5;

// The colour a line of an earlier calculation is drawn in: the palette's
// disabled text colour when it stands out from the window by at least
// kLeastMarkContrast, else the nearest colour between it and the normal text
// colour that does. Fusion's light palette gives #bebebe on #efefef, 1.6 : 1,
// which becomes a grey of about 4.6 : 1; a dark palette works alike.
QColor MarkColour(const QPalette& palette);

}  // namespace rolvia
