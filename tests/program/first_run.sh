#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Rolvia developers
# Starts the program as a user does, with the tests' probe, and checks what
# it reports: its main window must draw a frame under its caption, the
# program's set-up must follow (the Spanish texts, the icon, the names the
# desktop matches it by), and closing the window must end the process with
# status 0 and nothing on standard error. It runs on the offscreen platform,
# once more with Qt's -platform given on the command line over a
# QT_QPA_PLATFORM that cannot work, which the program must pass on to Qt,
# and, where Xvfb is installed, on an X server in what looks like a Wayland
# session, where the program must ask Qt for xcb without trying Wayland.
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

status=0
# check PLATFORM [VAR=VALUE...] -- [ARGUMENT...]
check() {
  local platform=$1 settings=() code=0
  shift
  while [ "$1" != -- ]; do settings+=("$1"); shift; done
  shift
  local expected="caption: <<< ROLVIA >>>
platform: $platform
application: $wm_class
desktop-file: $desktop_file
texts: Aceptar
icon: 16x16 32x32 48x48 64x64"
  env "${settings[@]}" timeout 30 "$program" "$@" --test-probe >"$tmp/out" 2>"$tmp/err" || code=$?
  local report
  report=$(cat "$tmp/out")
  if [ "$report" != "$expected" ] || [ $code -ne 0 ] || [ -s "$tmp/err" ]; then
    echo "rolvia $* with ${settings[*]}:" >&2
    diff -u <(printf '%s\n' "$expected") <(printf '%s\n' "$report") >&2
    [ $code -eq 0 ] || echo "exit status $code, not 0" >&2
    [ -s "$tmp/err" ] && { echo "standard error:" >&2; cat "$tmp/err" >&2; }
    status=1
  fi
}

check offscreen QT_QPA_PLATFORM=offscreen --
check offscreen QT_QPA_PLATFORM=xcb -- -platform offscreen

if command -v Xvfb >/dev/null; then
  Xvfb -displayfd 5 -nolisten tcp -screen 0 1280x1024x24 5>"$tmp/display" 2>/dev/null &
  server=$!
  trap 'kill $server 2>/dev/null; rm -rf "$tmp"' EXIT
  for ((i = 0; i < 100; ++i)); do [ -s "$tmp/display" ] && break; sleep 0.05; done
  # libxkbcommon-x11 hands strndup() key names that end at their length, not
  # at a NUL, which is valid but fails AddressSanitizer's strict check.
  check xcb DISPLAY=":$(cat "$tmp/display")" XDG_SESSION_TYPE=wayland WAYLAND_DISPLAY=rolvia-none \
    ${ASAN_OPTIONS:+ASAN_OPTIONS=$ASAN_OPTIONS:strict_string_checks=0} --
else
  echo "Xvfb is not installed: the program was not started on an X server"
fi

[ $status -eq 0 ] && echo "the window showed, the set-up followed, and closing it ended the program"
exit $status
