// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Rolvia developers

#include "ui/drive_drawing.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <algorithm>
#include <cmath>

namespace rolvia {
namespace {

constexpr double kRadiansPerDegree = 3.14159265358979323846 / 180;

QString Text(const std::string& text) { return QString::fromStdString(text); }

// What the labels take around the drive, in device pixels, at any scale.
struct Room {
  double pad = 0;         // between the drawing's parts and its edges
  double gap = 0;         // from the smaller outside circle to the wrap's arc
  double line = 0;        // a line of text
  bool two_rows = false;  // Z1's and Z2's labels one above the other
  double top = 0;         // the labels above the sprockets
  double bottom = 0;      // C's dimension, and the overlap's warning, below them
  double warning = 0;     // the warning's wrapped height
  double wrap_width = 0;  // the wrap's label beside the smaller sprocket
  std::size_t smaller = 0;
  bool wrap = false;
};

Room RoomOf(const DriveGeometry& g, const DrawingTexts& texts, const QRectF& area,
            const QFontMetricsF& metrics, double unit) {
  Room room;
  room.pad = 6 * unit;
  room.gap = 5 * unit;
  room.line = metrics.height();
  const double labels = metrics.horizontalAdvance(Text(texts.sprockets[0])) +
                        metrics.horizontalAdvance(Text(texts.sprockets[1]));
  room.two_rows = labels + 3 * room.pad > area.width();
  room.top = (room.two_rows ? 2 : 1) * room.line + room.pad;
  room.bottom = 2 * room.pad + room.line;
  if (!texts.overlap.empty()) {
    room.warning = metrics
                       .boundingRect(QRectF(0, 0, area.width() - 2 * room.pad, 1e6),
                                     Qt::TextWordWrap, Text(texts.overlap))
                       .height();
    room.bottom += room.pad + room.warning;
  }
  room.smaller = SmallerSprocket(g);
  room.wrap = g.chain.has_value();
  if (room.wrap)
    room.wrap_width = room.gap + room.pad + metrics.horizontalAdvance(Text(texts.wrap));
  return room;
}

// The plane's extent, in units of the pitch, left and right of Z1's centre.
double LeftOf(const DriveGeometry& g) {
  return std::min(-g.sprockets[0].outside_radius, g.a - g.sprockets[1].outside_radius);
}
double RightOf(const DriveGeometry& g) {
  return std::max(g.sprockets[0].outside_radius, g.a + g.sprockets[1].outside_radius);
}
double TallestRadius(const DriveGeometry& g) {
  return std::max(g.sprockets[0].outside_radius, g.sprockets[1].outside_radius);
}

// An arrowhead at `tip`, pointing along `direction` (a unit vector).
void Arrowhead(QPainter& painter, QPointF tip, QPointF direction, double unit) {
  const QPointF back = tip - direction * 7 * unit;
  const QPointF side(-direction.y() * 2.5 * unit, direction.x() * 2.5 * unit);
  painter.drawPolygon(QPolygonF({tip, back + side, back - side}));
}

}  // namespace

DriveLayout LayOutDrive(const DriveGeometry& g, const DrawingTexts& texts, const QRectF& area,
                        const QFont& font, double unit, const QPaintDevice* device) {
  const QFontMetricsF metrics =
      device ? QFontMetricsF(font, const_cast<QPaintDevice*>(device)) : QFontMetricsF(font);
  const Room room = RoomOf(g, texts, area, metrics, unit);
  const double side = room.wrap ? room.wrap_width : 0;
  const double width = RightOf(g) - LeftOf(g);
  const double height = 2 * TallestRadius(g);
  const double across = area.width() - 2 * room.pad - side;
  const double down = area.height() - room.top - room.bottom - 2 * room.gap;
  DriveLayout layout;
  layout.scale = std::max(1e-9, std::min(across / width, down / height));

  // What is left over goes equally to both sides, and above and below.
  const double spare_x = across - width * layout.scale;
  const double left_edge =
      area.left() + room.pad + (room.wrap && room.smaller == 0 ? side : 0) + spare_x / 2;
  const double block = room.top + 2 * room.gap + height * layout.scale + room.bottom;
  const double top = area.top() + (area.height() - block) / 2;
  const double centre_y = top + room.top + room.gap + TallestRadius(g) * layout.scale;
  layout.driving = QPointF(left_edge - LeftOf(g) * layout.scale, centre_y);
  layout.driven = layout.driving + QPointF(g.a * layout.scale, 0);
  return layout;
}

void PaintDrive(QPainter& painter, const DriveGeometry& g, const DrawingTexts& texts,
                const DriveLayout& layout, const QRectF& area, double unit) {
  const QFontMetricsF metrics(painter.font(), painter.device());
  const Room room = RoomOf(g, texts, area, metrics, unit);
  const double s = layout.scale;
  const std::array<QPointF, 2> centres = {layout.driving, layout.driven};
  // The plane's point (x, y), y up, on the device, y down.
  const auto at = [&](const PlanePoint& p) {
    return QPointF(layout.driving.x() + p.x * s, layout.driving.y() - p.y * s);
  };
  const auto circle = [&](std::size_t k, double radius) {
    const double r = radius * s;
    return QRectF(centres[k].x() - r, centres[k].y() - r, 2 * r, 2 * r);
  };

  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.fillRect(area, kDrawingGround);

  // The chain under everything: its spans and the arcs on the pitch circles
  // away from the other sprocket. Angles are the plane's, counter-clockwise
  // from the x axis, as Qt's arcs take them.
  if (g.chain) {
    const ChainSpan& upper = g.chain->spans[0];
    const ChainSpan& lower = g.chain->spans[1];
    const double t1 = std::atan2(upper.driving.y, upper.driving.x) / kRadiansPerDegree;
    const double t2 = std::atan2(upper.driven.y, upper.driven.x - g.a) / kRadiansPerDegree;
    QPainterPath chain(at(upper.driving));
    chain.lineTo(at(upper.driven));
    chain.arcTo(circle(1, g.sprockets[1].pitch_radius), t2, -2 * t2);
    chain.lineTo(at(lower.driving));
    chain.arcTo(circle(0, g.sprockets[0].pitch_radius), -t1, -(360 - 2 * t1));
    chain.closeSubpath();
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(kChainColour, 6 * unit, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(chain);
  }

  // The centre line, under the circles so that they stay whole.
  const double reach = 4 * unit;
  QPen centre_line(kInkColour, unit, Qt::DashDotLine);
  painter.setPen(centre_line);
  painter.drawLine(QPointF(layout.driving.x() + LeftOf(g) * s - reach, layout.driving.y()),
                   QPointF(layout.driving.x() + RightOf(g) * s + reach, layout.driving.y()));

  painter.setBrush(Qt::NoBrush);
  for (std::size_t k = 0; k < 2; ++k) {
    painter.setPen(QPen(kOutsideColour, unit));
    painter.drawEllipse(circle(k, g.sprockets[k].outside_radius));
  }
  for (std::size_t k = 0; k < 2; ++k) {
    painter.setPen(QPen(kPitchColour, 2 * unit));
    painter.drawEllipse(circle(k, g.sprockets[k].pitch_radius));
  }
  // The centres' crosses stay inside the pitch circles, clear of them.
  painter.setPen(QPen(kInkColour, unit));
  for (std::size_t k = 0; k < 2; ++k) {
    const double arm = std::min(6 * unit, g.sprockets[k].pitch_radius * s - 3 * unit);
    if (arm <= 0) continue;
    painter.drawLine(centres[k] - QPointF(arm, 0), centres[k] + QPointF(arm, 0));
    painter.drawLine(centres[k] - QPointF(0, arm), centres[k] + QPointF(0, arm));
  }

  painter.setPen(kInkColour);
  painter.setBrush(kInkColour);
  // The wrap: an arc just outside the smaller sprocket over the chain's
  // wrap, and its value beside it.
  if (room.wrap) {
    const std::size_t k = room.smaller;
    const ChainSpan& upper = g.chain->spans[0];
    const PlanePoint end = k == 0 ? upper.driving : upper.driven;
    const double t = std::atan2(end.y, end.x - g.sprockets[k].centre.x) / kRadiansPerDegree;
    const double radius = g.sprockets[k].outside_radius + room.gap / s;
    QPainterPath arc;
    const QRectF bounds = circle(k, radius);
    // On Z1 from t round through 180 degrees to -t; on Z2 from t through 0.
    const double start = t;
    const double sweep = k == 0 ? 360 - 2 * t : -2 * t;
    arc.arcMoveTo(bounds, start);
    arc.arcTo(bounds, start, sweep);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(kInkColour, unit));
    painter.drawPath(arc);
    const QString wrap = Text(texts.wrap);
    const double r = radius * s;
    const double x = k == 0 ? centres[k].x() - r - room.pad - metrics.horizontalAdvance(wrap)
                            : centres[k].x() + r + room.pad;
    painter.drawText(QPointF(x, centres[k].y() - metrics.height() / 2 + metrics.ascent()), wrap);
  }

  // Z1's and Z2's labels above them, each as near its centre as the other
  // and the edges allow.
  const double label_top = layout.driving.y() - TallestRadius(g) * s - room.gap - room.top;
  const std::array<QString, 2> labels = {Text(texts.sprockets[0]), Text(texts.sprockets[1])};
  const std::array<double, 2> widths = {metrics.horizontalAdvance(labels[0]),
                                        metrics.horizontalAdvance(labels[1])};
  const double first = area.left() + room.pad;
  const double last = area.right() - room.pad;
  double x1 = centres[0].x() - widths[0] / 2;
  double x2 = centres[1].x() - widths[1] / 2;
  if (room.two_rows) {
    x1 = std::clamp(x1, first, std::max(first, last - widths[0]));
    x2 = std::clamp(x2, first, std::max(first, last - widths[1]));
  } else {
    x1 = std::clamp(x1, first, last - widths[1] - room.pad - widths[0]);
    x2 = std::clamp(x2, x1 + widths[0] + room.pad, last - widths[1]);
  }
  painter.setPen(kInkColour);
  painter.drawText(QPointF(x1, label_top + metrics.ascent()), labels[0]);
  painter.drawText(QPointF(x2, label_top + (room.two_rows ? room.line : 0) + metrics.ascent()),
                   labels[1]);

  // C's dimension: a line with arrowheads from centre to centre below the
  // sprockets, lines down to it from the centres, its value under it.
  const double drive_bottom = layout.driving.y() + TallestRadius(g) * s + room.gap;
  const double dimension = drive_bottom + room.pad;
  painter.setPen(QPen(kInkColour, unit));
  for (const QPointF& centre : centres) {
    painter.drawLine(QPointF(centre.x(), centre.y() + 8 * unit),
                     QPointF(centre.x(), dimension + 3 * unit));
  }
  painter.drawLine(QPointF(layout.driving.x(), dimension), QPointF(layout.driven.x(), dimension));
  painter.setBrush(kInkColour);
  Arrowhead(painter, QPointF(layout.driving.x(), dimension), QPointF(-1, 0), unit);
  Arrowhead(painter, QPointF(layout.driven.x(), dimension), QPointF(1, 0), unit);
  const QString centre = Text(texts.centre);
  const double centre_width = metrics.horizontalAdvance(centre);
  const double middle = (layout.driving.x() + layout.driven.x()) / 2;
  const double text_x =
      std::clamp(middle - centre_width / 2, first, std::max(first, last - centre_width));
  painter.drawText(QPointF(text_x, dimension + 2 * unit + metrics.ascent()), centre);

  if (!texts.overlap.empty()) {
    painter.setPen(kWarningColour);
    const QRectF box(first, dimension + 2 * unit + room.line + room.pad, last - first,
                     room.warning + 1);
    painter.drawText(box, Qt::TextWordWrap, Text(texts.overlap));
  }
  painter.restore();
}

DriveDrawing::DriveDrawing(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
}

void DriveDrawing::setDrive(const std::optional<DriveGeometry>& geometry,
                            const NumberFormat& format) {
  geometry_ = geometry;
  texts_ = geometry ? DrawingTextsOf(*geometry, format) : DrawingTexts{};
  setAccessibleName(Text(texts_.title));
  setAccessibleDescription(Text(texts_.description));
  setToolTip(Text(texts_.description));
  update();
}

DriveLayout DriveDrawing::layout() const {
  if (!geometry_) return {};
  return LayOutDrive(*geometry_, texts_, QRectF(rect()), font(), 1, this);
}

QSize DriveDrawing::sizeHint() const {
  // About as tall as a drive of the usual proportions wants at the
  // window's width, with its labels.
  const int line = fontMetrics().height();
  return {40 * line, 12 * line};
}

QSize DriveDrawing::minimumSizeHint() const {
  const int line = fontMetrics().height();
  return {16 * line, 8 * line};
}

void DriveDrawing::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (!geometry_) {
    painter.fillRect(rect(), kDrawingGround);
    return;
  }
  painter.setFont(font());
  PaintDrive(painter, *geometry_, texts_, layout(), QRectF(rect()), 1);
}

}  // namespace rolvia
