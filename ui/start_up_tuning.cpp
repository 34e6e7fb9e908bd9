// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Rolvia developers

#include "ui/start_up_tuning.h"

#include <fontconfig/fontconfig.h>
#include <malloc.h>

#include <thread>

namespace rolvia {

void StartTuned(const std::function<void()>& start) {
  mallopt(M_ARENA_MAX, 1);
  // Joined however START ends, so that no thread outlives it.
  struct Joined {
    std::thread thread;
    ~Joined() { thread.join(); }
  } fonts{std::thread(FcInit)};
  start();
}

}  // namespace rolvia
