#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Rolvia developers
# Builds the Debian package from the build, under a umask that lets the group
# write, and checks its files, their owners and modes (directories 0755, the
# program 0755, every other file 0644, whatever the umask), and the names of
# the packages it depends on and recommends.
#   package_contents.sh BUILD_DIR EXPECTED_FILES EXPECTED_RELATIONS
set -euo pipefail
source "$(dirname "$0")/../require.sh"
require dpkg-shlibdeps dpkg-dev
require file file
build=$(realpath "$1")
files=$(realpath "$2")
relations=$(realpath "$3")
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

(umask 002 && cpack -G DEB -B "$out" --config "$build/CPackConfig.cmake" >/dev/null)
deb=$(ls "$out"/rolvia_*.deb)

status=0
diff -u <(LC_ALL=C sort "$files") \
        <(dpkg-deb --fsys-tarfile "$deb" | tar -t | grep -v '/$' | sed 's|^\./||' | LC_ALL=C sort) ||
  status=1
# "drwxr-xr-x root/root 0 2026-12-22 12:00 ./usr/" -> "drwxr-xr-x root/root ./usr/"
unexpected=$(dpkg-deb --fsys-tarfile "$deb" | tar -tv --numeric-owner | awk '{ print $1, $2, $6 }' |
  grep -v -x -E -e 'drwxr-xr-x 0/0 \./([^ ]*/)?' -e '-rwxr-xr-x 0/0 \./usr/bin/rolvia' \
    -e '-rw-r--r-- 0/0 \./usr/share/[^ ]*[^/]' || true)
if [ -n "$unexpected" ]; then
  printf 'owned or moded otherwise than Debian asks:\n%s\n' "$unexpected" >&2
  status=1
fi
# "libc6 (>= 2.34), libqt6core6 (>= 6.4.0) | foo" -> one package name a line
names() { dpkg-deb -f "$deb" "$1" | tr ',|' '\n\n' | sed 's/(.*)//; s/ //g' | grep . | sed "s/^/$1 /"; }
diff -u <(LC_ALL=C sort "$relations") <({ names Depends; names Recommends; } | LC_ALL=C sort -u) ||
  status=1
exit $status
