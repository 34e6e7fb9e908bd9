#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Rolvia developers
# Runs a validator and fails when it fails or reports anything beyond success,
# or beyond the pedantic hints named with --allow:
#   quiet_validation.sh desktop-file-validate FILE
#   quiet_validation.sh appstreamcli validate --no-net FILE
#   quiet_validation.sh --allow cid-contains-uppercase-letter appstreamcli validate --pedantic ...
set -uo pipefail
allowed=()
while [ "${1:-}" = --allow ]; do
  allowed+=(-e "^P: [^ ]+: $2( |\$)")
  shift 2
done
source "$(dirname "$0")/../require.sh"
case "$1" in
  desktop-file-validate) require "$1" desktop-file-utils ;;
  appstreamcli) require "$1" appstream ;;
esac
output=$("$@" 2>&1)
status=$?
printf '%s\n' "$output"
[ $status -eq 0 ] || exit 1
# desktop-file-validate prints nothing on success; appstreamcli only its verdict,
# which counts pedantic remarks (style hints, not warnings) when there are any.
remarks=$(printf '%s\n' "$output" |
  grep -v -E -e '^$' -e '^✔ Validation was successful(: pedantic: [0-9]+)?\.?$' "${allowed[@]}" || true)
[ -z "$remarks" ]
