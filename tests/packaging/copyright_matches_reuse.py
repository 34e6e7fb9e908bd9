#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Rolvia developers
"""Checks that the package's copyright file says, of every file of the
source tree, what the tree's own licensing data says of it: the licence
that `reuse spdx` finds for the file (its header, or .reuse/dep5) is the
licence of the copyright file's paragraph that covers it, and so are the
years and holders of its copyright. Run from a git checkout, with Debian's
reuse and python3-debian.

    copyright_matches_reuse.py COPYRIGHT
"""
import re
import subprocess
import sys

from debian import copyright as dep5

# "2026 The Rolvia developers", however the notice writes it around that.
HOLDER = re.compile(r"(\d{4}(?:-\d{4})?),? +(The Rolvia developers)")


def holders(text):
    return {f"{years} {name}" for years, name in HOLDER.findall(text)}


def reuse_files():
    """(path, licences, copyright holders) of every file, as reuse reads them."""
    report = subprocess.run(["reuse", "spdx"], check=True, capture_output=True,
                            text=True).stdout
    for block in report.split("\n\n"):
        name = re.search(r"^FileName: \./(.*)$", block, re.M)
        if not name:
            continue
        licences = set(re.findall(r"^LicenseInfoInFile: (.*)$", block, re.M)) - {"NONE"}
        copyright_text = re.search(r"^FileCopyrightText: (?:<text>(.*?)</text>|NONE)", block,
                                   re.M | re.S)
        yield name.group(1), licences, holders(copyright_text.group(1) or "")


def main(copyright_path):
    with open(copyright_path, encoding="utf-8") as f:
        package = dep5.Copyright(f, strict=True)
    problems = []
    count = 0
    for path, licences, copyright_holders in reuse_files():
        count += 1
        paragraph = package.find_files_paragraph(path)
        if paragraph is None:
            problems.append(f"{path}: in no Files paragraph")
            continue
        said = {paragraph.license.synopsis}
        if licences != said:
            problems.append(f"{path}: {' '.join(sorted(licences)) or 'no licence'} in the tree, "
                            f"{paragraph.license.synopsis} in {copyright_path}")
        said_holders = holders(paragraph.copyright)
        if copyright_holders != said_holders:
            problems.append(f"{path}: {', '.join(sorted(copyright_holders)) or 'no copyright'} "
                            f"in the tree, {', '.join(sorted(said_holders))} in {copyright_path}")
    for problem in problems:
        print(problem, file=sys.stderr)
    if not problems:
        print(f"{copyright_path} says what the tree says of its {count} files")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
