#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Rolvia developers
# Runs Debian's checker on a package, with no local configuration and every
# tag shown, pedantic ones included, and fails on any error, warning or
# informational tag; pedantic tags are printed but pass, and so is a
# "misspelt word" that lintian found in machine code rather than in text. A build without
# Debian's hardening flags fails on errors and warnings only. The package
# carries no overrides. Given a build directory, it makes the package first.
#   lintian_clean.sh [--errors-and-warnings] BUILD_DIR|PACKAGE.deb
set -euo pipefail
source "$(dirname "$0")/../require.sh"
require lintian lintian
require dpkg-shlibdeps dpkg-dev
require file file
failing='[EWI]'
if [ "$1" = --errors-and-warnings ]; then
  failing='[EW]'
  shift
fi
if [ -d "$1" ]; then
  build=$(realpath "$1")
  out=$(mktemp -d)
  trap 'rm -rf "$out"' EXIT
  cpack -G DEB -B "$out" --config "$build/CPackConfig.cmake" >/dev/null
  deb=$(ls "$out"/rolvia_*.deb)
else
  deb=$1
fi

status=0
report=$(lintian --no-cfg --display-info --pedantic "$deb" 2>&1) || status=$?
# Lintian says so on every run as root; it is no finding about the package.
report=$(printf '%s\n' "$report" | grep -v -x -e '' -e 'running with root privileges is not recommended!' || true)
[ -n "$report" ] && printf '%s\n' "$report"
[ $status -eq 0 ] || exit 1
# lintian reads any printable run of bytes as a word, machine code included;
# a misspelling counts only where the program's own text has it.
sources=$(dirname "$0")/../..
while read -r word; do
  if ! grep -r -q -w -F -e "$word" "$sources"/{calc,texts,ui}; then
    echo "(\"$word\" is in no source file: bytes of machine code or data, not a word)"
    report=$(grep -v -F -e "spelling-error-in-binary $word " <<<"$report" || true)
  fi
done < <(sed -n 's/^I: [^ ]* spelling-error-in-binary \([^ ]*\) .*/\1/p' <<<"$report")
! grep -q -E "^$failing: " <<<"$report"
