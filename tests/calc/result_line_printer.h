// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <ostream>

#include "calc/result_line.h"

namespace rolvia {

// Lets GoogleTest show a line as lbl_FS "FS= 1.3" in a failure message.
inline void PrintTo(const ResultLine& line, std::ostream* os) {
  *os << LabelName(line.label) << " \"" << line.text << '"';
}

}  // namespace rolvia
