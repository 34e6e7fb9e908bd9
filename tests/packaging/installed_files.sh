#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Rolvia developers
# Installs the build into a staging directory and compares what lands there
# with the expected list; the installed program must carry no run path.
#   installed_files.sh BUILD_DIR EXPECTED_LIST
set -euo pipefail
build=$1
expected=$2
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT

DESTDIR="$stage" cmake --install "$build" --prefix /usr >/dev/null
(cd "$stage" && find . -type f -o -type l | sed 's|^\./||' | LC_ALL=C sort) >"$stage.list"
diff -u <(LC_ALL=C sort "$expected") "$stage.list"
rm -f "$stage.list"

if readelf -d "$stage/usr/bin/rolvia" | grep -E 'RPATH|RUNPATH'; then
  echo "the installed rolvia carries a run path" >&2
  exit 1
fi
