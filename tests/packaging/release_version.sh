#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Rolvia developers
# Checks that the changelog is one dpkg reads without a complaint and that
# what the build derived from its newest entry agrees with dpkg's reading: the
# project version, the AppStream <release> with its notes, one <li> for each
# of the entry's items, and the manual pages' title lines.
#   release_version.sh CHANGELOG PROJECT_VERSION METAINFO MANUAL_PAGE...
set -euo pipefail
source "$(dirname "$0")/../require.sh"
require dpkg-parsechangelog dpkg-dev
changelog=$1
project_version=$2
metainfo=$3
shift 3

complaints=$(dpkg-parsechangelog -l "$changelog" 2>&1 >/dev/null)
[ -z "$complaints" ] || { printf '%s\n' "$complaints" >&2; exit 1; }
version=$(dpkg-parsechangelog -l "$changelog" -SVersion)
# "Tue, 22 Dec 2026 12:00:00 +0000" -> 2026-12-22, the day as written.
date=$(LC_ALL=C date -d "$(dpkg-parsechangelog -l "$changelog" -SDate | cut -d' ' -f2-4)" +%F)
echo "the changelog's newest entry: $version of $date"

status=0
expect() {  # WHAT EXPECTED ACTUAL
  [ "$2" = "$3" ] || { echo "$1: \"$3\", not \"$2\"" >&2; status=1; }
}
expect "the project version" "$version" "$project_version"
expect "the AppStream release" "<release version=\"$version\" date=\"$date\">" \
  "$(grep -o '<release [^>]*>' "$metainfo")"
# "  * First release: ...\n    continued." -> "<li>First release: ... continued.</li>"
items=$(dpkg-parsechangelog -l "$changelog" -SChanges |
  sed 's/&/\&amp;/g; s/</\&lt;/g; s/>/\&gt;/g' |
  awk '/^  \* / { if (item != "") print "<li>" item "</li>"; item = substr($0, 5); next }
       /^    +[^ ]/ && item != "" { sub(/^ +/, ""); item = item " " $0 }
       END { if (item != "") print "<li>" item "</li>" }')
expect "the AppStream release notes" "$items" \
  "$(sed -n '/<releases>/,/<\/releases>/p' "$metainfo" | grep -o '<li>.*</li>')"
for page in "$@"; do
  expect "the title line of $page" ".TH ROLVIA 1 $date \"Rolvia $version\"" \
    "$(zcat -f "$page" | grep '^\.TH ' | cut -d' ' -f1-6)"
done
exit $status
