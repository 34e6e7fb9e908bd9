#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Rolvia developers
# Checks the AppStream data against the homepage the build was given: with
# one, it names it and the screenshot kept under it; without one (an empty
# HOMEPAGE), it names no homepage and no screenshot.
#   metainfo_homepage.sh METAINFO HOMEPAGE
set -euo pipefail
metainfo=$1
homepage=$2

status=0
has() { grep -q -F -e "$1" "$metainfo"; }
if [ -n "$homepage" ]; then
  for element in "<url type=\"homepage\">$homepage</url>" \
                 "<image>$homepage/docs/frm_Rolvia.png</image>"; do
    has "$element" || { echo "missing: $element" >&2; status=1; }
  done
else
  for element in '<url' '<screenshot'; do
    ! has "$element" || { echo "without a homepage, yet: $(grep -F "$element" "$metainfo")" >&2; status=1; }
  done
fi
exit $status
