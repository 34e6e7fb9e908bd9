// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QApplication;

namespace rolvia {

// Makes the application Spanish and recognisable before its first window
// opens: installs Qt's own Spanish texts (message-box buttons such as
// "Aceptar", the text boxes' context menu) whatever the system locale, since
// the whole interface is Spanish, names the program's desktop entry, and
// sets its icon as soon as the event loop runs. Number formats still follow
// the system locale.
//
// Returns false when Qt's Spanish translations (Debian's
// qt6-translations-l10n) are not installed; the program then runs with Qt's
// English texts.
bool SetUpApplication(QApplication& app);

}  // namespace rolvia
