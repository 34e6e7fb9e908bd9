// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Rolvia developers

#include "ui/mark_colour.h"

#include <algorithm>
#include <cmath>

namespace rolvia {
namespace {

// Finds a text colour that reads against the window by blending two palette colours and measuring
// each blend. MarkColour drives the search: Mix makes a candidate, and ContrastRatio compares its
// Luminance with the window's. Channel first undoes the sRGB curve, since the luminance weights
// hold for linear light.
double Channel(double value) {
  return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
}

double Luminance(const QColor& c) {
  return 0.2126 * Channel(c.redF()) + 0.7152 * Channel(c.greenF()) + 0.0722 * Channel(c.blueF());
}

QColor Mix(const QColor& from, const QColor& to, double t) {
  auto mix = [t](int a, int b) { return static_cast<int>(std::lround(a + (b - a) * t)); };
  return QColor(mix(from.red(), to.red()), mix(from.green(), to.green()),
                mix(from.blue(), to.blue()));
}

}  // namespace

double ContrastRatio(const QColor& a, const QColor& b) {
  const double la = Luminance(a);
  const double lb = Luminance(b);
  // The lighter colour goes on top, so the order of the arguments does not matter.
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor MarkColour(const QPalette& palette) {
  const QColor window = palette.color(QPalette::Active, QPalette::Window);
  const QColor grey = palette.color(QPalette::Disabled, QPalette::WindowText);
  const QColor text = palette.color(QPalette::Active, QPalette::WindowText);
  // Toward the normal text colour in twentieths, the first that reads.
  for (int step = 0; step <= 20; ++step) {
    const QColor colour = Mix(grey, text, step / 20.0);
    if (ContrastRatio(colour, window) >= kLeastMarkContrast) return colour;
  }
  // Reached when even step 20, the normal text colour, misses the contrast.
  return text;
}

}  // namespace rolvia
