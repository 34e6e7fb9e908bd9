# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Rolvia developers
"""What the tests' Python scripts do when something they need is not
installed, as tests/require.sh does for the shell's: where CI=true the test
fails, naming it; elsewhere it ends at once with status 77, which ctest
reports as skipped, with one line saying what is missing.

    require_module("debian", "python3-debian")
    skipped: Python's debian is not installed (Debian package python3-debian, which
    script/bootstrap --tests installs)
"""
import importlib
import os
import shutil
import sys

SKIPPED = 77


def missing(what, package):
    if os.environ.get("CI") == "true":
        print(f"failed: {what} is not installed (Debian package {package}), and CI requires it",
              file=sys.stderr)
        sys.exit(1)
    print(f"skipped: {what} is not installed (Debian package {package}, "
          "which script/bootstrap --tests installs)")
    sys.exit(SKIPPED)


def require(tool, package):
    if shutil.which(tool) is None:
        missing(tool, package)


def require_module(name, package):
    try:
        importlib.import_module(name)
    except ImportError:
        missing(f"Python's {name}", package)
