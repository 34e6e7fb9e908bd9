#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the program as a user does, on the offscreen platform, with the
# tests' probe: its main window must draw a frame under its caption, the
# program's set-up must follow (the Spanish texts, the icon, the names the
# desktop matches it by), and closing the window must end the process with
# status 0 and nothing on standard error. Then once more with Qt's
# -platform given on the command line over a QT_QPA_PLATFORM that cannot
# work, which the program must pass on to Qt.
#   first_run.sh PROGRAM DESKTOP_ENTRY
set -uo pipefail
program=$(realpath "$1")
entry=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
export XDG_RUNTIME_DIR=$tmp LC_ALL=C.UTF-8
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM XDG_SESSION_TYPE

# The names the desktop entry expects the program to give itself.
wm_class=$(sed -n 's/^StartupWMClass=//p' "$entry")
desktop_file=$(basename "$entry" .desktop)
expected="caption: <<< ROLVIA >>>
platform: offscreen
application: $wm_class
desktop-file: $desktop_file
texts: Aceptar
icon: 16x16 32x32 48x48 64x64"

status=0
for how in "QT_QPA_PLATFORM=offscreen --" "QT_QPA_PLATFORM=xcb -- -platform offscreen"; do
  settings=${how%%--*}
  arguments=${how#*--}
  code=0
  # shellcheck disable=SC2086  # the settings and arguments are words
  env $settings timeout 30 "$program" $arguments --test-probe >"$tmp/out" 2>"$tmp/err" || code=$?
  report=$(cat "$tmp/out")
  if [ "$report" != "$expected" ] || [ $code -ne 0 ] || [ -s "$tmp/err" ]; then
    echo "rolvia ${arguments:+$arguments }with $settings:" >&2
    diff -u <(printf '%s\n' "$expected") <(printf '%s\n' "$report") >&2
    [ $code -eq 0 ] || echo "exit status $code, not 0" >&2
    [ -s "$tmp/err" ] && { echo "standard error:" >&2; cat "$tmp/err" >&2; }
    status=1
  fi
done
[ $status -eq 0 ] && echo "the window showed, the set-up followed, and closing it ended the program"
exit $status
