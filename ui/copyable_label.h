// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Rolvia developers

#pragma once

#include <QString>

class QLabel;

namespace rolvia {

// Lets the user copy a label's text into a report: drag across it to select
// (a click gives it the focus, but Tab passes it by), then Ctrl+C, or use
// its context menu, "Copiar" (the selection, or the whole text when nothing
// is selected), "Copiar valor" (the number alone, as shown) and
// "Seleccionar todo". A double-click selects the whole number. Qt gives a
// selectable label no context menu of its own unless it holds a link. The
// label becomes selectable once the pointer first comes over it.
void MakeCopyable(QLabel* label);

// The number of a result line, as shown, without its caption:
//   ValueOf("D1= 3,20") == "3,20"   ValueOf("i =2.31") == "2.31"
//   ValueOf("= PD") is empty: a placeholder holds no number.
QString ValueOf(const QString& line);

}  // namespace rolvia
