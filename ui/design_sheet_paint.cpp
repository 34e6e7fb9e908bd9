// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Rolvia developers

#include "ui/design_sheet_paint.h"

#include <QAbstractTextDocumentLayout>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QTextDocument>
#include <algorithm>
#include <memory>

#include "calc/chain_units.h"
#include "ui/drive_drawing.h"
#include "ui/selection_html.h"

namespace rolvia {
namespace {

// Lays a design sheet out as HTML text and paints it on a single page, with the drive's drawing
// between text and foot line. WriteDesignSheetPdf sets up a PDF writer's page and hands it to
// PaintDesignSheet, which builds the HTML once and sets it at falling font sizes until the page
// holds everything. Heights are measured on the target device, so that fitting and painting agree.
constexpr double kLargestPoints = 9;
constexpr double kSmallestPoints = 6;

// The drawing takes what is left of the page, within these heights.
constexpr double kLeastDrawingMm = 40;
constexpr double kMostDrawingMm = 80;

QString Lines(const SheetSection& section, const SelectionPage& page) {
  QString html = "<p style=\"margin-top: 6px\"><b>" + HtmlText(section.title) + "</b></p>";
  // One pass more than there are lines: with two lines k runs 0, 1, 2, so a table_after of 2 still
  // puts the table after the last line.
  for (std::size_t k = 0; k <= section.lines.size(); ++k) {
    if (section.table_after == k) html += RatingTableHtml(page);
    if (k < section.lines.size()) html += "<p>" + HtmlText(section.lines[k]) + "</p>";
  }
  return html;
}

// Everything above the drawing: the title and heading, the changed inputs,
// the first two sections side by side, then the others up to the drawing's.
QString SheetHtml(const DesignSheet& sheet) {
  QString html = "<p style=\"font-size: large\"><b>" + HtmlText(sheet.title) + "</b></p>";
  html += "<p>" + HtmlText(sheet.heading) + "</p>";
  if (!sheet.changed.empty()) html += "<p><b>" + HtmlText(sheet.changed) + "</b></p>";
  std::size_t k = 0;
  // A lone section skips the two-column table and is set at full width by the loop below.
  if (sheet.sections.size() >= 2) {
    html += "<table width=\"100%\" cellspacing=\"0\" cellpadding=\"0\"><tr><td width=\"50%\">" +
            Lines(sheet.sections[0], sheet.page) + "</td><td width=\"50%\">" +
            Lines(sheet.sections[1], sheet.page) + "</td></tr></table>";
    k = 2;
  }
  for (; k < sheet.sections.size(); ++k) html += Lines(sheet.sections[k], sheet.page);
  return html;
}

std::unique_ptr<QTextDocument> Document(const QString& html, const QFont& font,
                                        QPaintDevice& device, double width) {
  auto document = std::make_unique<QTextDocument>();
  // Text is then measured at the device's resolution; at the screen's, the heights compared with
  // the page would be wrong. The device must outlive the document's use.
  document->documentLayout()->setPaintDevice(&device);
  document->setDefaultFont(font);
  document->setDocumentMargin(0);
  // Must come before setHtml: a default style sheet applies only to HTML set after it.
  document->setDefaultStyleSheet("p { margin-top: 0px; margin-bottom: 2px; }");
  document->setHtml(html);
  document->setTextWidth(width);
  return document;
}

}  // namespace

void SetUpSheetPage(QPagedPaintDevice& device) {
  device.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                   QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter));
}

bool PaintDesignSheet(const DesignSheet& sheet, QPagedPaintDevice& device, const QFont& font) {
  QPainter painter;
  if (!painter.begin(&device)) return false;
  // The painter's origin already lies inside the margins, so only the size of the printable
  // rectangle is kept.
  const QRectF page(QPointF(0, 0),
                    device.pageLayout().paintRectPixels(device.logicalDpiX()).size());
  const double per_mm = device.logicalDpiY() / kMillimetresPerInch;
  // Both conditions are needed: a section must ask for the drawing, and the geometry dereferenced
  // below must exist.
  const bool drawn = std::any_of(sheet.sections.begin(), sheet.sections.end(),
                                 [](const SheetSection& s) { return s.drawing; }) &&
                     sheet.page.geometry;
  const QString html = SheetHtml(sheet);

  // The largest size at which the text, the least drawing and the foot
  // fit the page, in steps of half a point.
  QFont text = font;
  std::unique_ptr<QTextDocument> body;
  std::unique_ptr<QTextDocument> foot;
  for (double points = kLargestPoints; points >= kSmallestPoints; points -= 0.5) {
    text.setPointSizeF(points);
    body = Document(html, text, device, page.width());
    QFont small = text;
    small.setItalic(true);
    foot = Document("<p>" + HtmlText(sheet.foot) + "</p>", small, device, page.width());
    // In millimetres, on a page 267 high, a body of 200 and a foot of 5 need 249 with the drawing
    // and fit; a body of 240 needs 289, so the next size is tried. If none fits, the 6-point
    // documents stay.
    const double needed = body->size().height() + foot->size().height() +
                          (drawn ? kLeastDrawingMm * per_mm : 0) + 4 * per_mm;
    if (needed <= page.height()) break;
  }

  body->drawContents(&painter, page);
  const double foot_top = page.height() - foot->size().height();
  if (drawn) {
    const double top = body->size().height() + per_mm;
    // The same 267 page with a body of 200 and a foot of 5 leaves 60 for the drawing. The lower
    // bound keeps the height from going negative when the text takes all the room.
    const double height = std::clamp(foot_top - per_mm - top, 0.0, kMostDrawingMm * per_mm);
    const QRectF area(0, top, page.width(), height);
    // Lines and arrows as on the screen, a nominal pixel being 1/96 inch.
    const double unit = device.logicalDpiX() / 96.0;
    // PaintDrive measures its labels in the painter's font, which must be the one given to
    // LayOutDrive, or the labels would not match the room laid out.
    painter.setFont(text);
    const DriveLayout layout =
        LayOutDrive(*sheet.page.geometry, sheet.drawing, area, text, unit, &device);
    PaintDrive(painter, *sheet.page.geometry, sheet.drawing, layout, area, unit);
  }
  // drawContents paints from the origin, so the origin moves down to the foot's top; nothing is
  // painted after it.
  painter.translate(0, foot_top);
  foot->drawContents(&painter);
  return painter.end();
}

bool WriteDesignSheetPdf(const DesignSheet& sheet, const QString& path, const QFont& font) {
  QPdfWriter writer(path);
  // The page must be set before painting begins, since PaintDesignSheet takes its measurements
  // from it.
  SetUpSheetPage(writer);
  writer.setTitle(QString::fromStdString(sheet.title));
  writer.setCreator(QString::fromStdString(sheet.heading));
  return PaintDesignSheet(sheet, writer, font);
}

}  // namespace rolvia
