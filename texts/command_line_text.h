// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Rolvia developers

#pragma once

#include <string>
#include <string_view>

namespace rolvia {

// The program's own texts on the command line, in Spanish and in UTF-8, in
// the forms GNU programs use: the help and the version go to standard
// output, the rest to standard error. Each text that is a line ends in a
// newline. Qt's command-line parser has texts of its own, which depend on
// its translations being installed; the program never prints those.

// The answer to --help: usage, options, exit statuses.
std::string HelpText();

// The answer to --version, for VERSION "0.1.0":
//   rolvia (Rolvia) 0.1.0
//   Copyright (C) 2026 The Rolvia developers.
//   Licencia GPLv3+: ...
std::string VersionText(std::string_view version);

// What follows any fault in the command line: the usage line and where to
// read more.
std::string ShortUsageText();

// The faults, each one line naming what was typed, such as
//   UnknownOptionText("--foo")  "rolvia: opción no reconocida «--foo»"
//   UnknownShortOptionText("x")  "rolvia: opción incorrecta -- «x»"
std::string UnknownOptionText(std::string_view option);
std::string UnknownShortOptionText(std::string_view letter);
std::string UnexpectedValueText(std::string_view option);
std::string MissingValueText(std::string_view option);
std::string ExtraOperandText(std::string_view operand);
std::string InvalidCommandLineText();

// There is no display at all: neither DISPLAY nor WAYLAND_DISPLAY is set
// and no platform was chosen.
//   "rolvia: no hay pantalla gráfica (DISPLAY o WAYLAND_DISPLAY)"
std::string NoDisplayText();

// PLATFORM, chosen, needs the display that VARIABLE names, and it is not set:
//   NoDisplayForPlatformText("xcb", "DISPLAY")
//   "rolvia: no hay pantalla gráfica para la plataforma xcb (DISPLAY)"
std::string NoDisplayForPlatformText(std::string_view platform, std::string_view variable);

// The display DISPLAY cannot be opened, through PLATFORM, or through Qt's
// own choice of platform for an empty PLATFORM:
//   UnreachableDisplayText(":93", "xcb")
//   "rolvia: no se puede abrir la pantalla gráfica «:93» (plataforma xcb)"
std::string UnreachableDisplayText(std::string_view display, std::string_view platform);

// PLATFORM, which needs no display of the two kinds, cannot start:
//   "rolvia: no se puede iniciar la plataforma gráfica «eglfs»"
std::string PlatformFailedText(std::string_view platform);

// The help or the version could not be written out.
std::string WriteErrorText();

}  // namespace rolvia
