// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Rolvia developers

#include "calc/calc_error.h"

namespace rolvia {

// Each result is a string literal, so nothing is allocated and the pointer outlives the exception.
const char* CalcError::what() const noexcept {
  switch (kind_) {
    case CalcErrorKind::TypeMismatch: return "TypeMismatch";
    case CalcErrorKind::DivisionByZero: return "DivisionByZero";
    case CalcErrorKind::Overflow: return "Overflow";
    case CalcErrorKind::InvalidArgument: return "InvalidArgument";
    case CalcErrorKind::NotInList: return "NotInList";
  }
  // Reached only if kind_ holds no listed enumerator; without it, control would run off the end.
  return "CalcError";
}

}  // namespace rolvia
