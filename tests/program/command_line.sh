#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Rolvia developers
# Runs the program as a shell user would, with each kind of command line and
# display, and checks its standard output, its standard error and its exit
# status: --help and --version answer without any display, a fault in the
# command line gets a short usage and status 2, a display that cannot be
# opened one line and status 1, never Qt's own diagnosis or an abort.
#   command_line.sh PROGRAM VERSION
set -uo pipefail
program=$(realpath "$1")
version=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
export XDG_RUNTIME_DIR=$tmp LC_ALL=C.UTF-8
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM XDG_SESSION_TYPE QT_DEBUG_PLUGINS

# An X display that no server holds: neither a socket nor a lock file.
stale=90
while [ -e /tmp/.X11-unix/X$stale ] || [ -e /tmp/.X$stale-lock ]; do stale=$((stale + 1)); done

status=0
# run NAME [VAR=VALUE...] -- ARGUMENT...: runs the program, at most 20 s.
run() {
  name=$1
  shift
  local settings=()
  while [ "$1" != -- ]; do settings+=("$1"); shift; done
  shift
  code=0
  env "${settings[@]}" timeout 20 "$program" "$@" >"$tmp/out" 2>"$tmp/err" || code=$?
  out=$(cat "$tmp/out")
  err=$(cat "$tmp/err")
}
expect() {  # WHAT EXPECTED ACTUAL
  if [ "$2" != "$3" ]; then
    printf '%s, %s:\n  expected: %q\n  got:      %q\n' "$name" "$1" "$2" "$3" >&2
    status=1
  fi
}
expect_status() { expect "exit status" "$1" "$code"; }

usage=$'Uso: rolvia [OPCIÓN]...\nPruebe «rolvia --help» para más información.'

# The answers, on no display at all and on the offscreen platform, which
# would otherwise run the window until it is closed.
for display in "" QT_QPA_PLATFORM=offscreen; do
  run "--help ${display:-without a display}" $display -- --help
  expect_status 0
  expect "standard error" "" "$err"
  expect "the first line" "Uso: rolvia [OPCIÓN]..." "$(head -1 <<<"$out")"
  for option in "  -h, --help " "  -V, --version "; do
    grep -q -F -e "$option" <<<"$out" || expect "an option line" "$option" "(none)"
  done
  grep -q -i -e probe <<<"$out" && expect "a tests' hook" "(not listed)" "listed"

  run "--version ${display:-without a display}" $display -- --version
  expect_status 0
  expect "standard error" "" "$err"
  expect "the first line" "rolvia (Rolvia) $version" "$(head -1 <<<"$out")"
  expect "the copyright line" "Copyright (C) 2026 The Rolvia developers." "$(sed -n 2p <<<"$out")"
done

# An answer that cannot be written out is a failure, not a silent success.
name="--help on a full disk"
code=0
timeout 20 "$program" --help >/dev/full 2>"$tmp/err" || code=$?
expect_status 1
expect "standard error" "rolvia: error de escritura" "$(cat "$tmp/err")"

# A fault in the command line, whatever the display. The program has no
# hidden option for its tests (they watch it from outside).
for fault in "--foo:rolvia: opción no reconocida «--foo»" "-x:rolvia: opción incorrecta -- «x»" \
             "--test-probe:rolvia: opción no reconocida «--test-probe»" \
             "datos.txt:rolvia: operando extra «datos.txt»" \
             "-platform:rolvia: la opción «-platform» necesita un argumento"; do
  run "${fault%%:*}" QT_QPA_PLATFORM=offscreen -- "${fault%%:*}"
  expect_status 2
  expect "standard output" "" "$out"
  expect "standard error" "${fault#*:}"$'\n'"$usage" "$err"
done

# No display: one line, status 1.
while IFS="|" read -r name vars arguments line; do
  # shellcheck disable=SC2086  # the settings and arguments are words
  run "$name" $vars -- $arguments
  expect_status 1
  expect "standard output" "" "$out"
  expect "standard error" "$line" "$err"
done <<CASES
nothing set|||rolvia: no hay pantalla gráfica (DISPLAY o WAYLAND_DISPLAY)
a stale DISPLAY|DISPLAY=:$stale||rolvia: no se puede abrir la pantalla gráfica «:$stale» (plataforma xcb)
a stale DISPLAY in a Wayland session|DISPLAY=:$stale XDG_SESSION_TYPE=wayland WAYLAND_DISPLAY=rolvia-none||rolvia: no se puede abrir la pantalla gráfica «:$stale» (plataforma xcb)
a stale -display|XDG_SESSION_TYPE=x11|-display :$stale|rolvia: no se puede abrir la pantalla gráfica «:$stale» (plataforma xcb)
QT_QPA_PLATFORM=xcb without DISPLAY|QT_QPA_PLATFORM=xcb||rolvia: no hay pantalla gráfica para la plataforma xcb (DISPLAY)
-platform xcb over offscreen|QT_QPA_PLATFORM=offscreen DISPLAY=:$stale|-platform xcb|rolvia: no se puede abrir la pantalla gráfica «:$stale» (plataforma xcb)
no Wayland compositor|WAYLAND_DISPLAY=rolvia-none|-platform wayland|rolvia: no se puede abrir la pantalla gráfica «rolvia-none» (plataforma wayland)
a platform Qt does not have|QT_QPA_PLATFORM=rolvia-none||rolvia: no se puede iniciar la plataforma gráfica «rolvia-none»
CASES

[ $status -eq 0 ] && echo "the command line and the displays were answered as they should"
exit $status
