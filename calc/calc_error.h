// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Rolvia developers

#pragma once

#include <exception>

namespace rolvia {

enum class CalcErrorKind {
  TypeMismatch,     // a text that must be a number is not one
  DivisionByZero,   // a non-zero value divided by zero
  Overflow,         // a result that is not a finite double, or a whole number out of range
  InvalidArgument,  // the square root of a negative number, or a pitch of 0 or less
  NotInList,        // a load or driver type that is not one of its list's entries
};

// The one error a calculation step raises. It carries only its kind; the
// window turns the kind into the message the user reads.
class CalcError : public std::exception {
 public:
  explicit CalcError(CalcErrorKind kind) noexcept : kind_(kind) {}

  CalcErrorKind kind() const noexcept { return kind_; }

  // The kind's name in English ("Overflow"), for logs and test failures.
  const char* what() const noexcept override;

 private:
  CalcErrorKind kind_;
};

}  // namespace rolvia
