#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Rolvia developers
# Builds the Debian package from the build and checks that it is the release
# the changelog names, made by the configured maintainer: its version, its
# Maintainer and Homepage fields (no Homepage field for an empty HOMEPAGE),
# and its changelog.gz, the changelog itself compressed with gzip -9n.
#   package_release.sh BUILD_DIR CHANGELOG MAINTAINER HOMEPAGE
set -euo pipefail
source "$(dirname "$0")/../require.sh"
require dpkg-shlibdeps dpkg-dev
require file file
build=$(realpath "$1")
changelog=$(realpath "$2")
maintainer=$3
homepage=$4
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

cpack -G DEB -B "$out" --config "$build/CPackConfig.cmake" >/dev/null
deb=$(ls "$out"/rolvia_*.deb)

status=0
expect() {  # WHAT EXPECTED ACTUAL
  [ "$2" = "$3" ] || { echo "$1: \"$3\", not \"$2\"" >&2; status=1; }
}
expect "Version" "$(dpkg-parsechangelog -l "$changelog" -SVersion)" "$(dpkg-deb -f "$deb" Version)"
expect "Maintainer" "$maintainer" "$(dpkg-deb -f "$deb" Maintainer)"
if [ -n "$homepage" ]; then
  expect "Homepage" "$homepage" "$(dpkg-deb -f "$deb" Homepage)"
elif dpkg-deb -f "$deb" | grep -q '^Homepage:'; then
  echo "without a homepage, yet: $(dpkg-deb -f "$deb" Homepage)" >&2
  status=1
fi

# Byte for byte: the same text, at the highest level, with no name or time.
dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/share/doc/rolvia/changelog.gz >"$out/packaged.gz"
gzip -9n <"$changelog" >"$out/expected.gz"
cmp -s "$out/expected.gz" "$out/packaged.gz" ||
  { echo "changelog.gz is not $changelog compressed with gzip -9n" >&2; status=1; }
exit $status
