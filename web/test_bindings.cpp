// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Rolvia developers

// What only the tests read, linked into the tests' build of the core alone:
// the drive record of a calculator, to compare field by field with the
// native calculation's.
//
//   core.record(calculator) -> {PD: 6.5, i: 2.3076923076923075, z2: 46, ...}

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include "web/calculator.h"

namespace rolvia {
namespace {

emscripten::val Record(const Calculator& calculator) {
  const DriveState& state = calculator.session().state();
  emscripten::val record = emscripten::val::object();
  record.set("PD", state.PD);
  record.set("i", state.i);
  record.set("z2", static_cast<double>(state.z2));
  record.set("NR", state.NR);
  record.set("D1", state.D1);
  record.set("D2", state.D2);
  record.set("L", state.L);
  record.set("PI", state.PI);
  record.set("C", state.C);
  record.set("Cin", state.Cin);
  record.set("FS", state.FS);
  return record;
}

}  // namespace
}  // namespace rolvia

EMSCRIPTEN_BINDINGS(rolvia_test_hooks) { emscripten::function("record", &rolvia::Record); }
