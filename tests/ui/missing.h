// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Rolvia developers

#pragma once

#include <QTest>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace rolvia::testing {

// What a window test does when something it needs is not installed, as
// tests/require.sh does for the scripts: where CI=true the test fails,
// naming it; elsewhere the program ends at once with status 77, which ctest
// reports as skipped (SKIP_RETURN_CODE in tests/ui/CMakeLists.txt), with one
// line saying what is missing. Returns only to a test that is to fail:
//
//   if (!installed) return Missing("DejaVu Sans", "fonts-dejavu-core");
//   skipped: DejaVu Sans is not installed (Debian package fonts-dejavu-core, which ...)
inline void Missing(const char* what, const char* package) {
  const std::string said = std::string(what) + " is not installed (Debian package " + package;
  if (qEnvironmentVariable("CI") == "true") {
    QTest::qFail(("failed: " + said + "), and CI requires it").c_str(), __FILE__, __LINE__);
    return;
  }
  std::printf("skipped: %s, which script/bootstrap --tests installs)\n", said.c_str());
  std::fflush(stdout);
  std::exit(77);
}

}  // namespace rolvia::testing
