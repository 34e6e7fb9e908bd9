#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Rolvia developers
# Installs axe-core, as pinned in package-lock.json beside this script, into
# DIR/node_modules with `npm ci`, for the page's tests to audit the page's
# accessibility with. Where npm or its registry cannot be had, the audit is
# skipped (exit 77), except in CI (CI=true), where that is a failure.
#   install_axe.sh DIR
set -u
dir=$1
here=$(cd "$(dirname "$0")" && pwd)
unavailable() {
  echo "$1" >&2
  [ "${CI:-}" = true ] && exit 1
  exit 77
}
command -v npm >/dev/null 2>&1 ||
  unavailable "npm is missing: the page's accessibility audit (axe-core) is skipped"
mkdir -p "$dir" && cp "$here/package.json" "$here/package-lock.json" "$dir/" || exit 1
cd "$dir" || exit 1
npm ci --prefer-offline --no-audit --no-fund --ignore-scripts ||
  unavailable "npm ci could not install axe-core from the npm registry: the page's accessibility audit is skipped"
