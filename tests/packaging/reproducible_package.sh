#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Rolvia developers
# Builds the Debian package twice with script/package, from two clones of the
# repository's HEAD in folders of different names and depths, under
# different umasks, time zones and locales, one build after the other, and
# checks that the two packages are the same bytes. On a difference, diffoscope
# (Debian's package of that name), if installed, says where it lies.
#   reproducible_package.sh [REPOSITORY]   (this one by default)
set -euo pipefail
repository=$(realpath "${1:-$(dirname "$0")/../..}")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

first=$work/a/rolvia
second=$work/elsewhere/deeper/rolvia-copy
git clone -q "$repository" "$first"
git clone -q "$repository" "$second"
echo "building $(git -C "$first" log -1 --format='%h %s') twice"

(cd "$first" && umask 022 && TZ=UTC LC_ALL=C.UTF-8 script/package) >"$work/first.log" 2>&1 ||
  { cat "$work/first.log" >&2; exit 1; }
(cd "$second" && umask 002 && TZ=America/Bogota LC_ALL=C script/package) >"$work/second.log" 2>&1 ||
  { cat "$work/second.log" >&2; exit 1; }

one=$(ls "$first"/build/package/rolvia_*.deb)
other=$(ls "$second"/build/package/rolvia_*.deb)
if cmp "$one" "$other"; then
  echo "the two builds gave the same $(basename "$one"), $(sha256sum <"$one" | cut -c1-16)…"
  exit 0
fi
if command -v diffoscope >/dev/null; then
  diffoscope --text - "$one" "$other" | head -200 >&2 || true
else
  echo "install diffoscope to see where the two packages differ" >&2
fi
exit 1
