// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Rolvia developers

#pragma once

#include <QCoreApplication>
#include <QStringList>
#include <array>

namespace rolvia::testing {

// A test function whose outcome depends on the screen it runs on (or on the
// locale) has one data row for each outcome: the row's tag names the outcome
// and the row holds what it is. The table in tests/ui/CMakeLists.txt runs
// the function as FUNCTION:TAG on each screen, with the outcome expected
// there, and the test asserts what the row holds; it never works out from
// the screen which outcome to expect.
//
// A run that names no function is the whole test on the default screen
// (1920 x 1080 at 96 dpi, under C.UTF-8), whose outcome is the default row's;
// only a run that names its functions, as the table's rows do, has the other
// rows:
//
//   void staysOnTheScreenItOpensOn_data() {
//     QTest::addColumn<Placement>("placement");
//     QTest::newRow("stays") << Placement::kStays;  // the default screen's
//     if (!NamesFunctions()) return;
//     QTest::newRow("moved") << Placement::kMoved;  // run as staysOnTheScreenItOpensOn:moved
//   }
//
// QtTest's options that take a value (-o FILE, -maxwarnings N, ...) are not
// taken for function names.
inline bool NamesFunctions() {
  constexpr std::array kWithValue{"-o",          "-maxwarnings", "-eventdelay",   "-keydelay",
                                  "-mousedelay", "-perfcounter", "-minimumvalue", "-minimumtotal",
                                  "-iterations", "-median",      "-seed",         "-platform"};
  const QStringList arguments = QCoreApplication::arguments();
  for (qsizetype i = 1; i < arguments.size(); ++i) {
    const QString& argument = arguments[i];
    if (!argument.startsWith('-')) return true;
    for (const char* option : kWithValue) {
      if (argument == QLatin1StringView(option)) ++i;
    }
  }
  return false;
}

}  // namespace rolvia::testing
