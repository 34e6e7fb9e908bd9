// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Rolvia developers

#pragma once

#include <ostream>

#include "calc/drive_state.h"
#include "calc/result_line.h"
#include "tests/fixture.h"

namespace rolvia {

// Lets GoogleTest show a line as lbl_FS "FS= 1.3" in a failure message.
inline void PrintTo(const ResultLine& line, std::ostream* os) {
  *os << fixture::ResultName(line.label) << " \"" << line.text << '"';
}

// And a record field by field, so that a failure shows which field changed.
inline void PrintTo(const DriveState& s, std::ostream* os) {
  *os << "{PD " << s.PD << ", i " << s.i << ", z2 " << s.z2 << ", NR " << s.NR << ", D1 " << s.D1
      << ", D2 " << s.D2 << ", L " << s.L << ", PI " << s.PI << ", C " << s.C << ", Cin " << s.Cin
      << ", FS " << s.FS << ", Lp " << s.Lp << '}';
}

}  // namespace rolvia
