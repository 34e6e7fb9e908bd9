// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Rolvia developers

#pragma once

#include <functional>

namespace rolvia {

// Runs START, the construction of the application object, the way that gets
// the main window painted soonest where glibc and fontconfig are. The
// program is built with it only there (ROLVIA_START_UP_TUNING in
// ui/CMakeLists.txt); elsewhere main() constructs the application plainly.
//
// Reading fontconfig's configuration (FcInit, about 12 ms) is most of what
// the first text measured costs, a fifth of start-up. A second thread reads
// it while START connects to the display, and Qt then finds it read. With
// one malloc arena (glibc's M_ARENA_MAX), what that thread frees is reused
// afterwards instead of staying resident in an arena of its own; the
// program does all the rest of its work on one thread. The two threads
// contend, so START itself takes longer. The net gain to the main window's
// first painted frame is about 3 ms, 5 %: bench/startup_probe on Xvfb, the
// medians of 41 start-ups of a Release build alternated with one built
// with ROLVIA_START_UP_TUNING=OFF, were 52.6 ms against 55.1 and, on a
// busier machine, 57.9 against 61.1; the peak resident memory is the same
// to 0.2 %.
//
//   std::optional<QApplication> app;
//   rolvia::StartTuned([&] { app.emplace(argc, argv); });
void StartTuned(const std::function<void()>& start);

}  // namespace rolvia
