#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package from the build and runs Debian's checker on it
# with its default profile and no local configuration; fails on any error or
# warning. The package carries no overrides.
#   lintian_clean.sh BUILD_DIR
set -euo pipefail
build=$(realpath "$1")
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

cpack -G DEB -B "$out" --config "$build/CPackConfig.cmake" >/dev/null
deb=$(ls "$out"/rolvia_*.deb)

status=0
report=$(lintian --no-cfg --fail-on error,warning "$deb" 2>&1) || status=$?
printf '%s\n' "$report"
# Lintian says so on every run as root; it is no finding about the package.
findings=$(printf '%s\n' "$report" | grep -v -x -e '' -e 'running with root privileges is not recommended!' || true)
[ $status -eq 0 ] && [ -z "$findings" ]
