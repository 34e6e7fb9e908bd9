#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Rolvia developers
# Formats a manual page as man(1) shows it, on a terminal of 80 columns and on
# a narrow one of 40, under a UTF-8 and under the plain C locale, and fails on
# any warning from groff or man.
#   manual_page_quiet.sh PAGE
set -uo pipefail
source "$(dirname "$0")/../require.sh"
require man man-db
require nroff groff-base
page=$1

status=0
for locale in C.UTF-8 C; do
  for width in 80 40; do
    warnings=$(LC_ALL=$locale MANWIDTH=$width man --warnings -l "$page" 2>&1 >/dev/null)
    if [ $? -ne 0 ] || [ -n "$warnings" ]; then
      echo "$page under $locale, $width columns:" >&2
      printf '%s\n' "$warnings" >&2
      status=1
    fi
  done
done
exit $status
