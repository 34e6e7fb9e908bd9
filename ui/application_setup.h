// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Rolvia developers

#pragma once

class QCoreApplication;
class QWidget;

namespace rolvia {

// Makes the application recognisable and Spanish. It names the program
// ("rolvia", the window class) and its desktop entry at once, so that the
// desktop matches the windows with their launcher.
// Once `first_window` has drawn its first frame, it installs Qt's own
// Spanish texts and the window icon: neither shows in that frame, and
// nothing that shows them can be reached before it, so the window is on the
// screen that much sooner. Number formats still follow the system locale.
void SetUpApplication(QWidget& first_window);

// Installs Qt's own Spanish texts (message-box buttons such as "Aceptar",
// the text boxes' context menu) whatever the system locale, since the whole
// interface is Spanish. Returns false when Qt's Spanish translations
// (Debian's qt6-translations-l10n) are not installed; the program then runs
// with Qt's English texts.
bool InstallSpanishTexts(QCoreApplication& app);

}  // namespace rolvia
