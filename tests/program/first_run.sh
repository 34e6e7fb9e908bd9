#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Rolvia developers
# Starts the program as a user does and checks what it did: its main window
# must draw a frame under its caption, the program's set-up must follow (the
# Spanish texts, the icon, the names the desktop matches it by), and closing
# the window must end the process with status 0 and nothing on standard
# error. The program is the one that is installed, unchanged: Qt loads the
# tests' probe into it (tests/program/probe_plugin.cpp, from PROBE_PLUGINS),
# which reports from inside.
#
# By default it runs on the offscreen platform, once more with Qt's
# -platform given on the command line over a QT_QPA_PLATFORM that cannot
# work, which the program must pass on to Qt. With --x11 it runs on an X
# server (Xvfb) in what looks like a Wayland session, where the program must
# ask Qt for xcb without trying Wayland; there the window is also read from
# outside, as the desktop sees it (its caption, class and icons, with xprop),
# and closed from outside, as a window manager closes it.
#   first_run.sh PROGRAM DESKTOP_ENTRY PROBE_PLUGINS [--x11]
set -uo pipefail
here=$(dirname "$0")
source "$here/../require.sh"
program=$(realpath "$1")
entry=$2
plugins=$(realpath "$3")
on_x11=${4:-}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
export XDG_RUNTIME_DIR=$tmp LC_ALL=C.UTF-8
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM XDG_SESSION_TYPE
export QT_PLUGIN_PATH=$plugins

# The names the desktop entry expects the program to give itself.
wm_class=$(sed -n 's/^StartupWMClass=//p' "$entry")
desktop_file=$(basename "$entry" .desktop)
caption="<<< ROLVIA >>>"
icons="16x16 32x32 48x48 64x64"
# What the probe reports on PLATFORM.
reported() {
  printf '%s\n' "caption: $caption" "platform: $1" "application: $wm_class" \
    "desktop-file: $desktop_file" "texts: Aceptar" "icon: $icons"
}

status=0
# fault WHAT: the run described by WHAT went wrong; what follows says how.
fault() {
  echo "rolvia $1:" >&2
  status=1
}
# compare WHAT EXPECTED ACTUAL
compare() {
  [ "$2" = "$3" ] && return 0
  fault "$1"
  diff -u <(printf '%s\n' "$2") <(printf '%s\n' "$3") >&2
}
# ended WHAT CODE: the program's exit status and its standard error.
ended() {
  [ "$2" -eq 0 ] || { fault "$1"; echo "exit status $2, not 0" >&2; }
  [ -s "$tmp/err" ] && { fault "$1"; echo "standard error:" >&2; cat "$tmp/err" >&2; }
}

if [ "$on_x11" != --x11 ]; then
  # check PLATFORM [VAR=VALUE...] -- [ARGUMENT...]: the probe closes the window.
  check() {
    local platform=$1 settings=() code=0
    shift
    while [ "$1" != -- ]; do settings+=("$1"); shift; done
    shift
    env "${settings[@]}" QT_QPA_GENERIC_PLUGINS=rolviaprobe timeout 30 "$program" "$@" \
      >"$tmp/out" 2>"$tmp/err" || code=$?
    compare "$* with ${settings[*]}" "$(reported "$platform")" "$(cat "$tmp/out")"
    ended "$* with ${settings[*]}" $code
  }
  check offscreen QT_QPA_PLATFORM=offscreen --
  check offscreen QT_QPA_PLATFORM=xcb -- -platform offscreen
  [ $status -eq 0 ] && echo "the window showed, the set-up followed, and closing it ended the program"
  exit $status
fi

require Xvfb xvfb
require xprop x11-utils
require xdotool xdotool
require python3 python3
Xvfb -displayfd 5 -nolisten tcp -screen 0 1280x1024x24 5>"$tmp/display" 2>/dev/null &
server=$!
trap 'kill $server 2>/dev/null; rm -rf "$tmp"' EXIT
for ((i = 0; i < 100; ++i)); do [ -s "$tmp/display" ] && break; sleep 0.05; done
export DISPLAY=":$(cat "$tmp/display")"
what="on X11 in a Wayland session"

# libxkbcommon-x11 hands strndup() key names that end at their length, not
# at a NUL, which is valid but fails AddressSanitizer's strict check.
# (env becomes the program, so $! is the program's own process.)
env XDG_SESSION_TYPE=wayland WAYLAND_DISPLAY=rolvia-none QT_QPA_GENERIC_PLUGINS=rolviaprobe:leave-open \
  ${ASAN_OPTIONS:+ASAN_OPTIONS=$ASAN_OPTIONS:strict_string_checks=0} \
  "$program" >"$tmp/out" 2>"$tmp/err" &
pid=$!
# The probe reports once the set-up after the first frame is done.
for ((i = 0; i < 300; ++i)); do
  [ "$(cat "$tmp/out" 2>/dev/null | wc -l)" -ge 6 ] || ! kill -0 $pid 2>/dev/null && break
  sleep 0.1
done
compare "$what" "$(reported xcb)" "$(cat "$tmp/out")"

# The window as the X server holds it: Qt names its process in _NET_WM_PID.
window=$(xdotool search --onlyvisible --pid $pid 2>/dev/null | head -1)
if [ -z "$window" ]; then
  fault "$what"
  echo "no window of the program is mapped on the X server" >&2
  kill $pid 2>/dev/null
  code=0
  wait $pid 2>/dev/null || code=$?
  ended "$what" $code
  exit 1
fi
seen=$(
  xprop -id "$window" -notype _NET_WM_NAME | sed -n 's/^_NET_WM_NAME = "\(.*\)"$/caption: \1/p'
  xprop -id "$window" -notype WM_CLASS | sed -n 's/^WM_CLASS = "[^"]*", "\(.*\)"$/class: \1/p'
  echo "icons: $(xprop -id "$window" _NET_WM_ICON | grep -o 'Icon ([0-9]* x [0-9]*)' | sed 's/Icon (\([0-9]*\) x \([0-9]*\))/\1x\2/' |
    sort -n | paste -sd ' ')"
)
compare "$what, read with xprop" "$(printf '%s\n' "caption: $caption" "class: $wm_class" \
  "icons: $icons")" "$seen"

"$here/close_window.py" "$window"
for ((i = 0; i < 100; ++i)); do kill -0 $pid 2>/dev/null || break; sleep 0.1; done
if kill -0 $pid 2>/dev/null; then
  fault "$what"
  echo "still running 10 s after its window was asked to close" >&2
  kill $pid
fi
code=0
wait $pid || code=$?
ended "$what" $code

[ $status -eq 0 ] && echo "on X11 the window showed, as the desktop expects it, and closing it ended the program"
exit $status
