// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Rolvia developers

#pragma once

#include <QColor>
#include <QFont>
#include <QPointF>
#include <QRectF>
#include <QWidget>
#include <optional>

#include "calc/drive_geometry.h"
#include "calc/number_format.h"
#include "texts/drawing_text.h"

class QPainter;

namespace rolvia {

// The drawing's colours, the same on the screen and on paper, dark on its
// own white ground whatever the desktop's colours. The pitch circles alone
// are drawn in kPitchColour.
inline const QColor kDrawingGround(0xff, 0xff, 0xff);
inline const QColor kPitchColour(0x14, 0x3c, 0x8c);
inline const QColor kOutsideColour(0x80, 0x80, 0x80);
inline const QColor kChainColour(0xa8, 0xbe, 0xdc);
inline const QColor kInkColour(0x20, 0x20, 0x20);
inline const QColor kWarningColour(0xb0, 0x1c, 0x1c);

// Where the drive goes in a rectangle: one scale for everything, and the
// centres of Z1 and Z2 in the rectangle's device pixels.
struct DriveLayout {
  double scale = 0;  // device pixels per unit of the pitch
  QPointF driving;   // Z1's centre
  QPointF driven;    // Z2's centre, `scale` × a to the right of Z1's
};

// The largest scale at which the drive, its outside circles, the wrap's arc
// and every label fit inside `area`, painted in `font` with lines `unit`
// device pixels to a nominal pixel (1 on the screen, the device's pixels per
// 1/96 inch on paper), and centred in what is left over. Z1 is on the left.
// Above the sprockets go their labels, below them the dimension of C (and
// the overlap's warning when they overlap); the wrap's label lies beside
// the smaller sprocket, outside its wrap.
//   The default drive (Z1 20 and Z2 46 teeth, Paso .5, 20.14 in apart,
//   outside radii 1.73 and 3.80 in) in 600 x 200 pixels at 9 points: its
//   25.67 in from edge to edge, beside the wrap's label, limit it to 17.5
//   pixels an inch, so that its centres are 352 pixels apart.
DriveLayout LayOutDrive(const DriveGeometry& geometry, const DrawingTexts& texts,
                        const QRectF& area, const QFont& font, double unit,
                        const QPaintDevice* device = nullptr);

// Paints the drive at `layout`: the chain, a light band of its two spans and
// the arcs between them on the pitch circles, under everything; the centre
// line; the outside circles, thin; the pitch circles, solid, kPitchColour;
// the centres, marked with a cross; the wrap's arc and its label; the labels
// of Z1 and Z2; C's dimension; when the sprockets overlap, the warning.
void PaintDrive(QPainter& painter, const DriveGeometry& geometry, const DrawingTexts& texts,
                const DriveLayout& layout, const QRectF& area, double unit);

// The drawing of the drive the chain selection rates, to scale, on a white
// ground of its own, redrawn whenever the selection's distance or units
// change; empty, and hidden by its window, when there is no drive to draw.
// Its accessible name is the drawing's title and its description says in
// words all it shows.
class DriveDrawing : public QWidget {
  Q_OBJECT

 public:
  explicit DriveDrawing(QWidget* parent);

  // The drive to draw, or none.
  void setDrive(const std::optional<DriveGeometry>& geometry, const NumberFormat& format);
  const std::optional<DriveGeometry>& drive() const { return geometry_; }
  // Where the drive is drawn at the widget's present size.
  DriveLayout layout() const;

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  std::optional<DriveGeometry> geometry_;
  DrawingTexts texts_;
};

}  // namespace rolvia
