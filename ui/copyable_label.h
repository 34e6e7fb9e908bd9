// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QLabel;

namespace rolvia {

// Lets the user copy a label's text into a report: drag across it to select
// (a click gives it the focus, but Tab passes it by), then Ctrl+C, or use
// its context menu, "Copiar" (the selection, or the whole text when nothing
// is selected) and "Seleccionar todo". Qt gives a selectable label no
// context menu of its own unless it holds a link. The label becomes
// selectable once the pointer first comes over it.
void MakeCopyable(QLabel* label);

}  // namespace rolvia
