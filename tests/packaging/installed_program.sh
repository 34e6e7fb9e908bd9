#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Rolvia developers
# Installs the package, starts the installed program on the offscreen
# platform, checks that it stays up until it is told to quit, runs the
# program's own tests of its start and its command line on it, and removes
# the package again. The tests' probe is taken from a test build (by
# default script/test's GCC build). Needs root or sudo.
#   installed_program.sh PACKAGE.deb [PROBE_PLUGINS]
set -euo pipefail
deb=$(realpath "$1")
here=$(dirname "$0")/../program
plugins=${2:-$here/../../build/test/tests/program/plugins}
[ -e "$plugins/generic" ] || { echo "no probe in $plugins: build the tests first (script/test)" >&2; exit 1; }
if [ "$(id -u)" -eq 0 ]; then as_root=(); else as_root=(sudo); fi

"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q "$deb" >/dev/null
trap '"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get remove -y -q rolvia >/dev/null' EXIT

QT_QPA_PLATFORM=offscreen /usr/bin/rolvia &
pid=$!
sleep 3
if ! kill -0 "$pid" 2>/dev/null; then
  wait "$pid" || true
  echo "the installed rolvia did not stay up" >&2
  exit 1
fi
kill -TERM "$pid"
status=0
wait "$pid" || status=$?
# 143 is 128 + SIGTERM: it ended because it was told to.
[ "$status" -eq 143 ] || { echo "rolvia ended with $status instead of quitting" >&2; exit 1; }
echo "the installed rolvia ran until it was told to quit"

entry=/usr/share/applications/org.rolvia.Rolvia.desktop
version=$(dpkg-deb -f "$deb" Version)
"$here"/first_run.sh /usr/bin/rolvia "$entry" "$plugins"
"$here"/first_run.sh /usr/bin/rolvia "$entry" "$plugins" --x11
"$here"/command_line.sh /usr/bin/rolvia "$version"
"$here"/manual_from_help.sh /usr/bin/rolvia "$version"
