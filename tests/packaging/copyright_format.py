#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Rolvia developers
"""Checks that the package's copyright file is in Debian's machine-readable
format 1.0, that every licence it names has its text or a pointer to one,
and that the licence of all files is the one the AppStream data declares.

    copyright_format.py COPYRIGHT METAINFO

Runs on Debian's own Python, which has python3-debian's parser.
"""
import os
import re
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), ".."))
from require import require_module  # noqa: E402

require_module("debian", "python3-debian")
from debian import copyright as dep5  # noqa: E402

FORMAT = "https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/"


def main(copyright_path, metainfo_path):
    problems = []
    with open(copyright_path, encoding="utf-8") as f:
        try:
            parsed = dep5.Copyright(f, strict=True)
        except (dep5.NotMachineReadableError, dep5.MachineReadableFormatError, ValueError) as e:
            print(f"{copyright_path}: {e}", file=sys.stderr)
            return 1
    if parsed.header.format != FORMAT:
        problems.append(f"Format is {parsed.header.format!r}, not {FORMAT!r}")

    defined = {p.license.synopsis for p in parsed.all_license_paragraphs() if p.license.text}
    for files in parsed.all_files_paragraphs():
        licence = files.license
        if licence.text:
            continue
        # A choice or a combination ("Expat or Apache-2.0") needs each text.
        for name in re.split(r"\s+(?:or|and)\s+", licence.synopsis):
            if name not in defined:
                problems.append(f"{name} (for {' '.join(files.files)}) has no text")

    everything = parsed.find_files_paragraph("any-file-of-the-package")
    with open(metainfo_path, encoding="utf-8") as f:
        declared = re.search(r"<project_license>([^<]*)</project_license>", f.read())
    declared = declared.group(1) if declared else None
    if everything is None:
        problems.append("no Files paragraph covers all files")
    elif everything.license.synopsis != declared:
        problems.append(
            f"the files are under {everything.license.synopsis}, the AppStream data says {declared}")

    for problem in problems:
        print(f"{copyright_path}: {problem}", file=sys.stderr)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
