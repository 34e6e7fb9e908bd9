// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Rolvia developers

#pragma once

#include <string>

namespace rolvia {

// While it lives, around the construction of the QApplication, holds back
// Qt's messages. If Qt cannot start its platform (no display, a stale one,
// a platform that is not installed), it would print its own diagnosis,
// advise reinstalling the program and abort; instead the process prints
// FAILURE alone on standard error and ends with status 1. Once the platform
// has started, the destructor passes on what was held, in order, as Qt would
// have printed it. With QT_DEBUG_PLUGINS set, Qt's messages go out at once,
// FAILURE after them.
//
//   PlatformStartGuard guard(choice.failure);
//   QApplication app(argc, argv);  // returns only with a platform
class PlatformStartGuard {
 public:
  explicit PlatformStartGuard(std::string failure);
  ~PlatformStartGuard();
  PlatformStartGuard(const PlatformStartGuard&) = delete;
  PlatformStartGuard& operator=(const PlatformStartGuard&) = delete;
};

}  // namespace rolvia
