# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Rolvia developers
# Sourced by the tests' scripts: what they do when a tool they need is not
# installed. Where CI=true the test fails, naming the tool; elsewhere it ends
# at once with status 77, which ctest reports as skipped (SKIP_RETURN_CODE in
# tests/CMakeLists.txt), with one line saying what is missing:
#
#   require help2man help2man     # TOOL DEBIAN-PACKAGE
#   skipped: help2man is not installed (Debian package help2man, which script/bootstrap --tests installs)

# missing WHAT PACKAGE: WHAT (a tool, a module) is not there.
missing() {
  if [ "${CI:-}" = true ]; then
    echo "failed: $1 is not installed (Debian package $2), and CI requires it" >&2
    exit 1
  fi
  echo "skipped: $1 is not installed (Debian package $2, which script/bootstrap --tests installs)"
  exit 77
}

# require TOOL PACKAGE: TOOL must be a command.
require() {
  command -v "$1" >/dev/null || missing "$1" "$2"
}
