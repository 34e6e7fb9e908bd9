// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Rolvia developers

// Each of Qt's own options as the command line reads it: those that take a
// value take the next argument, only -style, -stylesheet and -qmljsdebugger
// take one after '=' as well, and the rest take none. An option written
// otherwise than Qt takes it is not Qt's, and is refused as the program's
// own options would refuse it.

#include <gtest/gtest.h>

#include <QStringList>
#include <string>
#include <vector>

#include "ui/command_line.h"

namespace rolvia {
namespace {

using Action = CommandLine::Action;

struct ReadCase {
  QStringList arguments;  // after the program's name
  Action action;
  std::string fault;
};

void ExpectRead(const std::vector<ReadCase>& cases) {
  for (const ReadCase& c : cases) {
    const CommandLine read = ReadCommandLine(QStringList{"rolvia"} + c.arguments);
    const std::string trace = "rolvia " + c.arguments.join(' ').toStdString();
    EXPECT_EQ(read.action, c.action) << trace;
    EXPECT_EQ(read.fault, c.fault) << trace;
  }
}

TEST(QtOptions, ThoseWithAValueTakeTheNextArgument) {
  std::vector<ReadCase> cases;
  for (const char* option :
       {"platform", "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry", "geometry",
        "qwindowtitle", "title", "qwindowicon", "icon", "session", "display", "name", "visual",
        "style", "stylesheet", "qmljsdebugger"}) {
    const QString single = QString("-") + option;
    cases.push_back({{single, "valor"}, Action::kRun, ""});
    cases.push_back({{"-" + single, "valor", "-h"}, Action::kShowHelp, ""});
    cases.push_back({{single},
                     Action::kRefuse,
                     "rolvia: la opción «" + single.toStdString() + "» necesita un argumento\n"});
  }
  ExpectRead(cases);
}

TEST(QtOptions, ThoseWithoutAValueTakeNone) {
  std::vector<ReadCase> cases;
  for (const char* option : {"reverse", "testability", "widgetcount", "nograb", "dograb"}) {
    const QString single = QString("-") + option;
    cases.push_back({{single}, Action::kRun, ""});
    cases.push_back({{"-" + single, "-V"}, Action::kShowVersion, ""});
    cases.push_back({{single, "x"}, Action::kRefuse, "rolvia: operando extra «x»\n"});
  }
  ExpectRead(cases);
}

// "-style=fusion" is Qt's; "-geometry=1x1" is not, and reads as the short
// options g, e, o... of which g is the first the program does not have.
TEST(QtOptions, OnlyThreeTakeAValueAfterAnEqualsSign) {
  ExpectRead({
      {{"-style=fusion"}, Action::kRun, ""},
      {{"--stylesheet=a.qss"}, Action::kRun, ""},
      {{"-qmljsdebugger=port:1234"}, Action::kRun, ""},
      {{"--qmljsdebugger=port:1234,block"}, Action::kRun, ""},
  });
  std::vector<ReadCase> cases;
  for (const char* option :
       {"platform", "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry", "geometry",
        "qwindowtitle", "title", "qwindowicon", "icon", "session", "display", "name", "visual",
        "reverse", "testability", "widgetcount", "nograb", "dograb"}) {
    const std::string letter(1, option[0]);
    cases.push_back({{QString("-%1=x").arg(option)},
                     Action::kRefuse,
                     "rolvia: opción incorrecta -- «" + letter + "»\n"});
    cases.push_back({{QString("--%1=x").arg(option)},
                     Action::kRefuse,
                     "rolvia: opción no reconocida «--" + std::string(option) + "»\n"});
  }
  ExpectRead(cases);
}

// A long option shortens to any start of its name, but a word that goes on
// past a start is no abbreviation.
TEST(QtOptions, AWordThatGoesOnPastAnOptionsStartIsNone) {
  ExpectRead({
      {{"--hx"}, Action::kRefuse, "rolvia: opción no reconocida «--hx»\n"},
      {{"--vx"}, Action::kRefuse, "rolvia: opción no reconocida «--vx»\n"},
      {{"--helpx"}, Action::kRefuse, "rolvia: opción no reconocida «--helpx»\n"},
      {{"--hx=1"}, Action::kRefuse, "rolvia: opción no reconocida «--hx»\n"},
      {{"--hel"}, Action::kShowHelp, ""},
  });
}

// Qt's parser refuses a value after a short option that takes none, with no
// option it does not know to name.
TEST(QtOptions, AValueAfterAShortOptionIsRefused) {
  ExpectRead({
      {{"-V=x"}, Action::kRefuse, "rolvia: la línea de órdenes no es válida\n"},
      {{"-h=1"}, Action::kRefuse, "rolvia: la línea de órdenes no es válida\n"},
  });
}

}  // namespace
}  // namespace rolvia
