// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Rolvia developers

#include "ui/platform_choice.h"

#include <QtGlobal>

#include "texts/command_line_text.h"
#include "ui/command_line.h"

namespace rolvia {
namespace {

// PLATFORM as chosen ("xcb", "offscreen:configfile=f.json", "wayland;xcb")
// could not start: names the display it needed, where it needs one.
std::string FailureOf(const QString& platform, const QString& x_display,
                      const QString& wayland_display) {
  // Options follow the first colon: "offscreen:configfile=f.json" gives "offscreen".
  const QString plugin = platform.section(':', 0, 0);
  const std::string name = plugin.toStdString();
  if (plugin == "xcb") {
    if (x_display.isEmpty()) return NoDisplayForPlatformText(name, "DISPLAY");
    return UnreachableDisplayText(x_display.toStdString(), name);
  }
  // A list such as "wayland;xcb" may try more than one display, so it is left to the general text
  // below.
  if (plugin.startsWith("wayland") && !plugin.contains(';')) {
    // The Wayland client library's default, as Qt's plugin uses it.
    const QString display = wayland_display.isEmpty() ? "wayland-0" : wayland_display;
    return UnreachableDisplayText(display.toStdString(), name);
  }
  return PlatformFailedText(platform.toStdString());
}

}  // namespace

DisplayEnvironment DisplayEnvironment::OfThisProcess() {
  // An unset variable reads as an empty string, so ChoosePlatform treats unset and empty alike.
  return {qEnvironmentVariable("QT_QPA_PLATFORM"), qEnvironmentVariable("DISPLAY"),
          qEnvironmentVariable("WAYLAND_DISPLAY")};
}

PlatformChoice ChoosePlatform(const CommandLine& command_line,
                              const DisplayEnvironment& environment) {
  // Serves two ends: it names the display in a failure of xcb, and it decides for xcb when no
  // platform is chosen.
  const QString x_display =
      command_line.display.isEmpty() ? environment.display : command_line.display;
  const QString chosen =
      command_line.platform.isEmpty() ? environment.qpa_platform : command_line.platform;
  PlatformChoice choice;
  if (!chosen.isEmpty()) {
    // The request stays empty, as QApplication itself reads -platform from the arguments and
    // QT_QPA_PLATFORM from the environment.
    choice.failure = FailureOf(chosen, x_display, environment.wayland_display);
  } else if (!x_display.isEmpty()) {
    choice.request = "xcb";
    choice.failure = FailureOf(choice.request, x_display, environment.wayland_display);
  } else if (!environment.wayland_display.isEmpty()) {
    // With no request Qt picks the plugin, so the failure names the display but no platform.
    choice.failure = UnreachableDisplayText(environment.wayland_display.toStdString(), "");
  } else {
    choice.no_display = true;
    choice.failure = NoDisplayText();
  }
  return choice;
}

}  // namespace rolvia
