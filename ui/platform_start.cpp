// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Rolvia developers

#include "ui/platform_start.h"

#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <utility>
#include <vector>

namespace rolvia {
namespace {

// Stands between Qt and its message output while the platform starts. The guard's constructor
// stores the failure text and installs HoldMessage, which queues messages or, in pass-through,
// hands them on at once; the destructor puts the former handler back and replays the queue through
// it. A fatal message ends the process inside HoldMessage. The state is one for the whole process,
// so guards must not overlap.
struct HeldMessage {
  QtMsgType type;
  std::string file;
  int line;
  std::string function;
  std::string category;
  QString text;
};

// A message handler is a plain function, so what it needs lives here.
struct GuardState {
  std::mutex mutex;
  std::string failure;
  bool pass_through = false;
  QtMessageHandler previous = nullptr;
  std::vector<HeldMessage> held;
};

GuardState& State() {
  static GuardState state;
  return state;
}

std::string Copied(const char* text) { return text ? text : ""; }

void HoldMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  GuardState& state = State();
  const std::lock_guard lock(state.mutex);
  if (state.pass_through) state.previous(type, context, text);
  if (type == QtFatalMsg) {
    // Qt would abort once this returns: there is no platform, and the
    // program can do nothing without one.
    std::fputs(state.failure.c_str(), stderr);
    // _Exit flushes no streams and runs no destructors, so the text is pushed out here and the
    // held messages are dropped.
    std::fflush(stderr);
    std::_Exit(1);
  }
  if (!state.pass_through) {
    // The context's strings are borrowed from the caller, so they are copied to last until the
    // replay.
    state.held.push_back({type, Copied(context.file), context.line, Copied(context.function),
                          Copied(context.category), text});
  }
}

}  // namespace

PlatformStartGuard::PlatformStartGuard(std::string failure) {
  GuardState& state = State();
  const std::lock_guard lock(state.mutex);
  state.failure = std::move(failure);
  state.pass_through = qEnvironmentVariableIntValue("QT_DEBUG_PLUGINS") > 0;
  // Installed under the lock, so a message from another thread waits in HoldMessage until the
  // previous handler is stored.
  state.previous = qInstallMessageHandler(HoldMessage);
}

PlatformStartGuard::~PlatformStartGuard() {
  GuardState& state = State();
  std::vector<HeldMessage> held;
  {
    const std::lock_guard lock(state.mutex);
    qInstallMessageHandler(state.previous);
    held = std::move(state.held);
    state.held.clear();
  }
  for (const HeldMessage& message : held) {
    // An empty file or function goes back to null, which Copied had turned into an empty string.
    const QMessageLogContext context(
        message.file.empty() ? nullptr : message.file.c_str(), message.line,
        message.function.empty() ? nullptr : message.function.c_str(), message.category.c_str());
    state.previous(message.type, context, message.text);
  }
}

}  // namespace rolvia
