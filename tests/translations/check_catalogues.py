#!/usr/bin/env python3
"""Checks the committed catalogues against the sources: lupdate, run over the window's
sources into a copy of each catalogue, must leave it as it is (no text of the sources missing,
none that the sources no longer have), and every entry must be finished and keep the
placeholders (%1, %L1, %d, and %n outside plural forms) of its English text.

usage: check_catalogues.py LUPDATE INCLUDE_ROOT SOURCE_FOLDERS... -- CATALOGUES.ts...
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree

PLACEHOLDER = re.compile(r"%L?\d+|%n|%d")


def message_text(element):
    # lupdate writes a carriage return as <byte value="xd"/>, which ElementTree reads as a child.
    if element is None:
        return ""
    return "".join(element.itertext())


def forms(translation):
    """The texts of a translation: one, or one per plural form."""
    numerus = translation.findall("numerusform")
    return [message_text(form) for form in numerus] if numerus else [message_text(translation)]


def placeholders(text, plural):
    # A plural form may leave out the count (%n), as in "one SNP"; every other placeholder stays.
    found = PLACEHOLDER.findall(text)
    return sorted(p for p in found if not (plural and p == "%n"))


def entries(path):
    for context in ElementTree.parse(path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            yield name, message


def check(catalogue, lupdate, include_root, folders, scratch):
    failures = []
    name = os.path.basename(catalogue)
    updated = os.path.join(scratch, name)
    shutil.copyfile(catalogue, updated)
    run = subprocess.run([lupdate, "-silent", "-locations", "none", "-no-obsolete", "-I", include_root, *folders,
                          "-ts", updated], capture_output=True, text=True)
    if run.returncode != 0:
        return [f"{name}: lupdate failed: {run.stderr.strip()}"]

    committed = {(context, message_text(m.find("source"))) for context, m in entries(catalogue)}
    for context, message in entries(updated):
        source = message_text(message.find("source"))
        translation = message.find("translation")
        plural = message.get("numerus") == "yes"
        if (context, source) not in committed:
            failures.append(f"{name}: new text in {context}: {source!r}")
        elif translation.get("type") in ("unfinished", "vanished", "obsolete"):
            failures.append(f"{name}: {translation.get('type')} entry in {context}: {source!r}")
        elif any(placeholders(form, plural) != placeholders(source, plural) for form in forms(translation)):
            failures.append(f"{name}: the translation in {context} of {source!r} changes its placeholders")
    current = {(context, message_text(m.find("source"))) for context, m in entries(updated)}
    for context, source in sorted(committed - current):
        failures.append(f"{name}: text no longer in the sources, in {context}: {source!r}")
    return failures


def main():
    separator = sys.argv.index("--")
    lupdate, include_root, folders = sys.argv[1], sys.argv[2], sys.argv[3:separator]
    catalogues = sys.argv[separator + 1:]
    failures = []
    with tempfile.TemporaryDirectory() as scratch:
        for catalogue in catalogues:
            failures += check(catalogue, lupdate, include_root, folders, scratch)
    for failure in failures:
        print(f"FAIL: {failure}")
    if failures:
        print("Run `cmake --build <build folder> --target update_translations` and translate the new entries "
              "(docs/translating.md).")
        return 1
    print(f"ok: {len(catalogues)} catalogues hold every text of the sources, translated")
    return 0


if __name__ == "__main__":
    sys.exit(main())
