#!/usr/bin/env python3
"""Checks the built user manual: a valid PDF of several pages, titled, whose text holds the
title of every section of its Markdown source.

usage: check_manual.py MANUAL.pdf SOURCE.md TITLE
"""
import re
import subprocess
import sys
import unicodedata

MIN_PAGES = 3


def normalised(text):
    # pdftotext may give ligatures as single characters and breaks lines where the page did.
    return " ".join(unicodedata.normalize("NFKC", text).split())


def section_titles(markdown):
    titles = []
    in_code = False
    for line in markdown.splitlines():
        if line.startswith("```"):
            in_code = not in_code
        match = None if in_code else re.match(r"#{1,6}\s+(.*?)\s*#*\s*$", line)
        if match:
            titles.append(re.sub(r"[*_`]", "", match.group(1)))
    return titles


def main():
    pdf, source, expected_title = sys.argv[1], sys.argv[2], sys.argv[3]
    failures = []

    info = subprocess.run(["pdfinfo", pdf], capture_output=True, text=True)
    if info.returncode != 0:
        print(f"FAIL: pdfinfo cannot read {pdf}: {info.stderr.strip()}")
        return 1
    fields = dict(line.split(":", 1) for line in info.stdout.splitlines() if ":" in line)
    pages = int(fields.get("Pages", "0"))
    if pages < MIN_PAGES:
        failures.append(f"{pages} pages, expected at least {MIN_PAGES}")
    if fields.get("Title", "").strip() != expected_title:
        failures.append(f"title {fields.get('Title', '').strip()!r}, expected {expected_title!r}")

    text = normalised(subprocess.run(["pdftotext", pdf, "-"], capture_output=True, text=True, check=True).stdout)
    with open(source, encoding="utf-8") as handle:
        titles = section_titles(handle.read())
    if len(titles) < 2:
        failures.append(f"{source} has {len(titles)} section titles")
    for title in titles:
        if normalised(title) not in text:
            failures.append(f"section title missing from the PDF text: {title!r}")

    for failure in failures:
        print(f"FAIL: {failure}")
    if not failures:
        print(f"ok: {pages} pages, {len(titles)} section titles found")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
