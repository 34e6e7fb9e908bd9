#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Rolvia developers
# Checks that help2man makes a manual page from the program's --help and
# --version, in UTF-8, as a packager would make one. help2man writes its own
# words (the manual's name, the date) in the language of the locale, when
# that locale is generated on the machine; only what comes from the program
# is checked.
#   manual_from_help.sh PROGRAM VERSION
set -uo pipefail
source "$(dirname "$0")/../require.sh"
require help2man help2man
program=$(realpath "$1")
version=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
export XDG_RUNTIME_DIR=$tmp
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM

if ! page=$(timeout 60 help2man -L es_ES.UTF-8 --no-info "$program" 2>"$tmp/err"); then
  echo "help2man made no page:" >&2
  cat "$tmp/err" >&2
  exit 1
fi
status=0
title=$(grep '^\.TH ' <<<"$page")
if ! grep -q -x -E -e '\.TH ROLVIA "1" "[^"]+" "Rolvia '"${version//./\\.}"'" "[^"]+"' <<<"$title"; then
  echo "the title line names the program otherwise than \"Rolvia $version\": $title" >&2
  status=1
fi
for wanted in 'la versión y termina' '\fB\-V\fR, \fB\-\-version\fR' \
              'Copyright \(co 2026 The Rolvia developers.'; do
  grep -q -F -e "$wanted" <<<"$page" || { echo "the page lacks: $wanted" >&2; status=1; }
done
[ $status -eq 0 ] && echo "help2man made a page of the answers"
exit $status
