// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Rolvia developers

#pragma once

#include <QTextBrowser>

namespace rolvia {

// The chain selection's page: rich text that can be selected and copied,
// whose tables copy and read as tables. Copied, a table's selected cells
// come one row to a line with a tab between cells, as a spreadsheet pastes
// them ("▶ n.º 40\t0,5\t5,04\t8,56 ✓..."), beside the HTML; a screen reader
// reads a tab between cells and a new line between rows, where Qt would give
// it the document's own marks between cells (U+FDD0).
class SelectionText : public QTextBrowser {
  Q_OBJECT

 public:
  explicit SelectionText(QWidget* parent);

  // The text from `start` to `end`, a character for each of the document's
  // positions, with tables written as tabs and new lines.
  QString plainText(int start, int end) const;

 protected:
  QMimeData* createMimeDataFromSelection() const override;
};

}  // namespace rolvia
