// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Rolvia developers

#pragma once

#include <QString>
#include <QStringList>
#include <string>

namespace rolvia {

// What the command line asks for. Read before the application object
// exists, so that --help and --version answer without a display.
struct CommandLine {
  enum class Action { kRun, kShowHelp, kShowVersion, kRefuse };
  Action action = Action::kRun;
  // For kRefuse: the one line that names the fault, such as
  // "rolvia: opción no reconocida «--foo»\n".
  std::string fault;
  // The values of Qt's -platform and -display, the last of each as Qt takes
  // them; empty when not given.
  QString platform;
  QString display;
};

// Reads ARGUMENTS, the program's name first, with GNU's conventions:
// -h/--help and -V/--version, short options grouped ("-hV"), a long option
// shortened to any unambiguous start ("--vers"), "--" ending the options.
// The program takes no operands. Qt's own options (-platform NAME, -style
// NAME or -style=NAME, -reverse, and the rest, with one dash or two) are
// left for Qt and only looked at. Whichever of help and version comes first
// is answered.
//
//   {"rolvia"}                            kRun
//   {"rolvia", "--vers"}                  kShowVersion
//   {"rolvia", "-platform", "offscreen"}  kRun, platform "offscreen"
//   {"rolvia", "--foo"}                   kRefuse, "rolvia: opción no reconocida «--foo»\n"
//   {"rolvia", "datos.txt"}               kRefuse, "rolvia: operando extra «datos.txt»\n"
CommandLine ReadCommandLine(const QStringList& arguments);

// The process's arguments as Qt would read them.
QStringList ArgumentList(int argc, const char* const* argv);

}  // namespace rolvia
