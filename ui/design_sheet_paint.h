// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Rolvia developers

#pragma once

#include <QFont>
#include <QString>

#include "texts/design_sheet.h"

class QPagedPaintDevice;

namespace rolvia {

// Gives a printer or PDF writer the sheet's page: A4, portrait, with
// margins of 15 mm; the print dialog may change it before printing.
void SetUpSheetPage(QPagedPaintDevice& device);

// Paints the design sheet on one page of `device`, whatever its page size:
// the title, the date and program, the first line when the inputs have
// changed, the inputs and the results side by side, then each section in
// its order, with the ratings table and its marks as the window shows them
// and the drawing to scale in the room left above the foot line, which
// closes the page. The text is in `font`'s family, at 9 points where the
// page holds it all, smaller (to 6 points) where it does not, so that the
// sheet is always one page. False when the device cannot be painted on (a
// file that cannot be written).
bool PaintDesignSheet(const DesignSheet& sheet, QPagedPaintDevice& device, const QFont& font);

// Writes the sheet to `path` as a PDF of one A4 page, titled with the
// sheet's title; false when the file cannot be written.
//   WriteDesignSheetPdf(*session.Sheet(now, {2026, 3, 4}, "0.9.0"), "rolvia-2026-03-04.pdf",
//                       font)
bool WriteDesignSheetPdf(const DesignSheet& sheet, const QString& path, const QFont& font);

}  // namespace rolvia
