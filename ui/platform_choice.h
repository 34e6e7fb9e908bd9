// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Rolvia developers

#pragma once

#include <QString>
#include <string>

namespace rolvia {

struct CommandLine;

// The variables of the environment that say where the windows go.
struct DisplayEnvironment {
  QString qpa_platform;     // QT_QPA_PLATFORM
  QString display;          // DISPLAY
  QString wayland_display;  // WAYLAND_DISPLAY

  static DisplayEnvironment OfThisProcess();
};

// Which of Qt's platforms the program asks for, decided before Qt starts
// one, and what to say if it cannot start.
struct PlatformChoice {
  // Known without trying: no platform was chosen, and neither DISPLAY nor
  // WAYLAND_DISPLAY is set.
  bool no_display = false;
  // The platform to ask Qt for, through QT_QPA_PLATFORM; empty to leave the
  // choice as it stands.
  QString request;
  // The one line to print if the platform cannot start.
  std::string failure;
};

// The platform is the one -platform names, else QT_QPA_PLATFORM, else the
// program's own choice: xcb when an X display is set (-display or DISPLAY),
// so that in a Wayland session the windows go through XWayland, which lets
// a program place its own windows; else Qt's default, when only
// WAYLAND_DISPLAY is set. The offscreen platform, and any other one chosen,
// is taken as it is.
//
//   no platform, DISPLAY ":0"             request "xcb", failure names ":0"
//   QT_QPA_PLATFORM "offscreen", nothing  request "", failure names offscreen
//   no platform, nothing set              no_display
PlatformChoice ChoosePlatform(const CommandLine& command_line,
                              const DisplayEnvironment& environment);

}  // namespace rolvia
