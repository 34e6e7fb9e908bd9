// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Rolvia developers

#pragma once

namespace rolvia {

// The program's hook for its own tests, started by --test-probe: they run
// the program as a user starts it and read what it did from its standard
// output. Once a window has drawn its first frame, and the program's set-up
// that follows it is done (or five seconds have passed), the probe prints
//
//   caption: <<< ROLVIA >>>
//   platform: offscreen
//   application: rolvia
//   desktop-file: org.rolvia.Rolvia
//   texts: Aceptar
//   icon: 16x16 32x32 48x48 64x64
//
// the window's caption, Qt's platform, the application's name (the window
// class on X11), its desktop entry, the text of an "OK" button, which is
// "Aceptar" once Qt's Spanish texts are installed, and the icon's sizes.
// It then closes that window, as a user would, and the program ends as it
// would then. With no frame drawn within ten seconds, it prints
// "caption: (none)" and ends the program with status 3.
void StartTestProbe();

}  // namespace rolvia
