// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Rolvia developers

#include "ui/command_line.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <string>
#include <vector>

#include "ui/platform_choice.h"

namespace rolvia {
namespace {

using Action = CommandLine::Action;

// One command line and all that reading it must give. Rows fill the fields by position, so one
// that expects only a display still writes an empty platform before it, as the "-display", ":5",
// "-h" row does. Rows that leave the last two out check that both are read as empty.
struct ReadCase {
  QStringList arguments;  // after the program's name
  Action action;
  // The whole message with its newline, compared exactly. It is empty in each row whose action is
  // not kRefuse.
  std::string fault;
  QString platform = {};
  QString display = {};
};

// Between help and version the first one given wins, but a fault outranks both wherever it stands:
// "--help --foo" is refused for "--foo". A single dash that does not begin one of Qt's options is
// read letter by letter, so "-help" passes h and is refused at e, and "-platform=xcb" is refused
// at p. An empty argument still counts as an operand, unlike no argument at all.
TEST(ReadCommandLine, TakesGnuOptionsAndLeavesQtsOwnToQt) {
  const std::vector<ReadCase> cases = {
      {{}, Action::kRun, ""},
      {{"--help"}, Action::kShowHelp, ""},
      {{"-h"}, Action::kShowHelp, ""},
      {{"--version"}, Action::kShowVersion, ""},
      {{"-V"}, Action::kShowVersion, ""},
      // Shortened long options, and grouped short ones: the first answers.
      {{"--he"}, Action::kShowHelp, ""},
      {{"--v"}, Action::kShowVersion, ""},
      {{"-hV"}, Action::kShowHelp, ""},
      {{"-Vh"}, Action::kShowVersion, ""},
      {{"--version", "--help"}, Action::kShowVersion, ""},
      // Qt's options with their values, one dash or two, anywhere.
      {{"-platform", "offscreen"}, Action::kRun, "", "offscreen"},
      {{"--platform", "xcb", "-platform", "offscreen"}, Action::kRun, "", "offscreen"},
      {{"-display", ":5", "-h"}, Action::kShowHelp, "", "", ":5"},
      {{"-style", "fusion", "-style=windows", "--stylesheet=a.qss", "-reverse"}, Action::kRun, ""},
      {{"-qwindowtitle", "--help", "-name", "x"}, Action::kRun, ""},
      {{"-plugin", "evdevkeyboard", "-session", "s1", "-qwindowgeometry", "1x1"}, Action::kRun, ""},
      // No hidden option: the program's tests watch it from outside.
      {{"--test-probe"}, Action::kRefuse, "rolvia: opción no reconocida «--test-probe»\n"},
      {{"--test"}, Action::kRefuse, "rolvia: opción no reconocida «--test»\n"},
      // Faults, each named as typed.
      {{"--foo"}, Action::kRefuse, "rolvia: opción no reconocida «--foo»\n"},
      {{"--foo=1"}, Action::kRefuse, "rolvia: opción no reconocida «--foo»\n"},
      {{"--x"}, Action::kRefuse, "rolvia: opción no reconocida «--x»\n"},
      {{"-x"}, Action::kRefuse, "rolvia: opción incorrecta -- «x»\n"},
      {{"-hx"}, Action::kRefuse, "rolvia: opción incorrecta -- «x»\n"},
      {{"-ñ"}, Action::kRefuse, "rolvia: opción incorrecta -- «ñ»\n"},
      {{"-help"}, Action::kRefuse, "rolvia: opción incorrecta -- «e»\n"},
      {{"-platform=xcb"}, Action::kRefuse, "rolvia: opción incorrecta -- «p»\n"},
      {{"--help", "--foo"}, Action::kRefuse, "rolvia: opción no reconocida «--foo»\n"},
      {{"--help=yes"}, Action::kRefuse, "rolvia: la opción «--help» no admite ningún argumento\n"},
      {{"--vers=2"}, Action::kRefuse, "rolvia: la opción «--version» no admite ningún argumento\n"},
      {{"-platform"}, Action::kRefuse, "rolvia: la opción «-platform» necesita un argumento\n"},
      {{"--display"}, Action::kRefuse, "rolvia: la opción «--display» necesita un argumento\n"},
      {{"datos.txt"}, Action::kRefuse, "rolvia: operando extra «datos.txt»\n"},
      {{"-"}, Action::kRefuse, "rolvia: operando extra «-»\n"},
      {{""}, Action::kRefuse, "rolvia: operando extra «»\n"},
      // After "--" nothing is an option, not even Qt's.
      {{"--", "-h"}, Action::kRefuse, "rolvia: operando extra «-h»\n"},
      {{"--", "-platform", "xcb"}, Action::kRefuse, "rolvia: operando extra «-platform»\n"},
      {{"--"}, Action::kRun, ""},
  };
  // The checks are EXPECT rather than ASSERT, so one failing row does not hide the rows after it;
  // the trace tells which row it was.
  for (const ReadCase& c : cases) {
    // The list must begin with the program's name, as argv does, so it is put in front of each
    // row's arguments.
    const CommandLine read = ReadCommandLine(QStringList{"rolvia"} + c.arguments);
    const std::string trace = "rolvia " + c.arguments.join(' ').toStdString();
    EXPECT_EQ(read.action, c.action) << trace;
    EXPECT_EQ(read.fault, c.fault) << trace;
    // Compared as std::string, where a null QString, the default in ReadCase, and an empty one are
    // equal.
    EXPECT_EQ(read.platform.toStdString(), c.platform.toStdString()) << trace;
    EXPECT_EQ(read.display.toStdString(), c.display.toStdString()) << trace;
  }
}

// One start of the program, by its arguments and environment, and the platform choice that must
// follow.
struct PlatformCase {
  QStringList arguments;
  DisplayEnvironment environment;  // QT_QPA_PLATFORM, DISPLAY, WAYLAND_DISPLAY
  // True only when nothing was chosen and no display is named. Choosing xcb without DISPLAY leaves
  // it false, and only the failure text tells of the missing display.
  bool no_display;
  // "xcb" only where the choice was left open and an X display is named. It stays empty when a
  // platform was chosen, even if that is xcb itself, and when there is only Wayland or nothing.
  QString request;
  // Expected in every row, also where a display is named, since the message is made from the
  // arguments and environment alone.
  std::string failure;
};

// The display in the message follows the platform: "-display :7" wins over DISPLAY=:0, and
// "wayland" without WAYLAND_DISPLAY names "wayland-0" even though DISPLAY is set. A list such as
// "wayland;xcb" is quoted whole, with no display.
TEST(ChoosePlatform, AsksForXcbOnAnXDisplayAndKnowsWhenThereIsNone) {
  const std::vector<PlatformCase> cases = {
      // Nothing chosen: X11 whenever an X display is named, even beside Wayland.
      {{},
       {"", ":0", ""},
       false,
       "xcb",
       "rolvia: no se puede abrir la pantalla gráfica «:0» (plataforma xcb)\n"},
      {{},
       {"", ":1", "wayland-0"},
       false,
       "xcb",
       "rolvia: no se puede abrir la pantalla gráfica «:1» (plataforma xcb)\n"},
      {{"-display", ":7"},
       {"", "", ""},
       false,
       "xcb",
       "rolvia: no se puede abrir la pantalla gráfica «:7» (plataforma xcb)\n"},
      {{"-display", ":7"},
       {"", ":0", ""},
       false,
       "xcb",
       "rolvia: no se puede abrir la pantalla gráfica «:7» (plataforma xcb)\n"},
      {{},
       {"", "", "wayland-1"},
       false,
       "",
       "rolvia: no se puede abrir la pantalla gráfica «wayland-1»\n"},
      {{}, {"", "", ""}, true, "", "rolvia: no hay pantalla gráfica (DISPLAY o WAYLAND_DISPLAY)\n"},
      // Chosen: taken as it is, -platform before QT_QPA_PLATFORM.
      {{},
       {"offscreen", "", ""},
       false,
       "",
       "rolvia: no se puede iniciar la plataforma gráfica «offscreen»\n"},
      {{},
       {"offscreen:configfile=s.json", ":0", ""},
       false,
       "",
       "rolvia: no se puede iniciar la plataforma gráfica «offscreen:configfile=s.json»\n"},
      {{"-platform", "offscreen"},
       {"xcb", "", ""},
       false,
       "",
       "rolvia: no se puede iniciar la plataforma gráfica «offscreen»\n"},
      {{"-platform", "xcb"},
       {"offscreen", ":3", ""},
       false,
       "",
       "rolvia: no se puede abrir la pantalla gráfica «:3» (plataforma xcb)\n"},
      {{},
       {"xcb", "", ""},
       false,
       "",
       "rolvia: no hay pantalla gráfica para la plataforma xcb (DISPLAY)\n"},
      {{},
       {"wayland", ":0", ""},
       false,
       "",
       "rolvia: no se puede abrir la pantalla gráfica «wayland-0» (plataforma wayland)\n"},
      {{},
       {"wayland-egl", "", "w-2"},
       false,
       "",
       "rolvia: no se puede abrir la pantalla gráfica «w-2» (plataforma wayland-egl)\n"},
      {{},
       {"wayland;xcb", ":0", "w-2"},
       false,
       "",
       "rolvia: no se puede iniciar la plataforma gráfica «wayland;xcb»\n"},
  };
  for (const PlatformCase& c : cases) {
    // The arguments go through the real ReadCommandLine, so these rows also depend on how it reads
    // -platform and -display. The environment is passed in as a value, which keeps the result
    // independent of the session the tests run in.
    const PlatformChoice choice =
        ChoosePlatform(ReadCommandLine(QStringList{"rolvia"} + c.arguments), c.environment);
    // Many rows have no arguments at all, so the trace needs the three variables to tell them
    // apart.
    const std::string trace = "rolvia " + c.arguments.join(' ').toStdString() +
                              " with QT_QPA_PLATFORM=" + c.environment.qpa_platform.toStdString() +
                              " DISPLAY=" + c.environment.display.toStdString() +
                              " WAYLAND_DISPLAY=" + c.environment.wayland_display.toStdString();
    EXPECT_EQ(choice.no_display, c.no_display) << trace;
    EXPECT_EQ(choice.request.toStdString(), c.request.toStdString()) << trace;
    EXPECT_EQ(choice.failure, c.failure) << trace;
  }
}

}  // namespace
}  // namespace rolvia
