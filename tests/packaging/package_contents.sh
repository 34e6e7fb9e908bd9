#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package from the build and checks its files and the names
# of the packages it depends on.
#   package_contents.sh BUILD_DIR EXPECTED_FILES EXPECTED_DEPENDENCIES
set -euo pipefail
build=$(realpath "$1")
files=$(realpath "$2")
dependencies=$(realpath "$3")
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

cpack -G DEB -B "$out" --config "$build/CPackConfig.cmake" >/dev/null
deb=$(ls "$out"/rolvia_*.deb)

diff -u <(LC_ALL=C sort "$files") \
        <(dpkg-deb --fsys-tarfile "$deb" | tar -t | grep -v '/$' | sed 's|^\./||' | LC_ALL=C sort)
# "libc6 (>= 2.34), libqt6core6 (>= 6.4.0) | foo" -> one package name a line
diff -u <(LC_ALL=C sort "$dependencies") \
        <(dpkg-deb -f "$deb" Depends | tr ',|' '\n\n' | sed 's/(.*)//; s/ //g' | grep . | LC_ALL=C sort -u)
