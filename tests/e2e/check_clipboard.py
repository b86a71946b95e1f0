#!/usr/bin/env python3
"""Checks the text that KELV copied to the clipboard after looking up one SNP.

The expected downstream list is worked out here from the raw index file, without any of
KELV's code: the file is read with Python's csv module, normalised the way KELV shows its
rows (note and title lines dropped, rows without a haplogroup removed, cells trimmed,
positions with thousands separators), and the rows whose haplogroup begins with the
looked-up SNP's haplogroup are taken. Rows with equal haplogroups may come in any order, so
the copied rows must be in haplogroup order and equal the expected rows as a multiset.

usage: check_clipboard.py INDEX_CSV SNP COPIED_TEXT_FILE [--count N]
"""

import argparse
import csv
import decimal
import math
import re
import sys

TITLES = ["SNP", "Haplogroup", "Other Names", "rs-number", "Location", "Mutation"]
CONTROL_AND_SPACE = "".join(chr(code) for code in range(0x21))
NUMBER = re.compile(r"[+-]?(\d+(\.\d*)?|\.\d+)([eE][+-]?\d+)?")


def trim(text):
    return text.strip(CONTROL_AND_SPACE)


def ascii_upper(text):
    return "".join(chr(ord(c) - 32) if "a" <= c <= "z" else c for c in text)


def utf16_key(text):
    return text.encode("utf-16-be")


def format_position(text):
    """One position: a number becomes a whole number with comma grouping, at least ten wide."""
    stripped = trim(text)
    if not NUMBER.fullmatch(stripped) or math.isinf(float(stripped)):
        return text
    value = decimal.Decimal(stripped)
    whole = int(value.to_integral_value(rounding=decimal.ROUND_HALF_UP))
    return f"{whole:,}".rjust(10)


def format_location(text):
    if len(text) <= 12 and ".." not in text:
        return format_position(text)
    stop = text.find(".")
    if stop < 0:
        raise ValueError(f"a long Location without a full stop is outside this check: {text!r}")
    left = trim(text[:stop])
    right = trim(text[stop + 2:])
    return format_position(left) + ".." + format_position(right)


def read_index(path):
    with open(path, "rb") as file:
        raw = file.read()
    if not raw.startswith(b"\xef\xbb\xbf"):
        raise ValueError(f"{path}: expected UTF-8 text with a byte-order mark")
    text = raw[3:].decode("utf-8")
    lines = re.split(r"\r\n|\r|\n", text)
    if lines[-1] == "":
        lines.pop()
    return [(fields + [""] * 6)[:6] for fields in csv.reader(lines)]


def normalise(rows):
    if rows and ("NOTE" in rows[0][0] or "Link" in rows[0][1] or ".CSV" in rows[0][2]):
        rows = rows[1:]
    if rows and ("SNP" in rows[0][0] or "Haplo" in rows[0][1] or "Mutation" in rows[0][5]):
        rows = rows[1:]
    shown = []
    for row in rows:
        if not trim(row[1]):
            continue
        shown.append([trim(cell) for cell in row[:4]] + [format_location(row[4]), trim(row[5])])
    return shown


def downstream(rows, snp):
    key = ascii_upper(trim(snp))
    looked_up = next((row for row in rows if ascii_upper(row[0]) == key), None)
    if looked_up is None:
        raise ValueError(f"{snp} is not in the index")
    haplogroup = looked_up[1]
    listed = [row for row in rows if row[1].startswith(haplogroup)]
    while listed and listed[-1][0] == "":
        listed.pop()
    for row in listed:
        for cell in row:
            if any(c in cell for c in "\t\r\n") or "</" in cell:
                raise ValueError(f"a cell that the clipboard rewrites is outside this check: {cell!r}")
    return listed


def difference(title, actual, expected):
    """A fault naming what the sorted lists actual and expected do not share, or None."""
    if actual == expected:
        return None
    missing = sorted(set(expected) - set(actual))
    extra = sorted(set(actual) - set(expected))
    return (f"{title}\n  missing ({len(missing)}): {missing[:5]}"
            f"\n  unexpected ({len(extra)}): {extra[:5]}")


def check(copied, expected_rows):
    """Returns a list of faults; empty when the copied text is right."""
    if not copied.endswith("\r\n"):
        return ["the copied text does not end with CR LF"]
    lines = copied[:-2].split("\r\n")
    faults = [f"line {n + 1} holds a lone CR or LF: {line!r}"
              for n, line in enumerate(lines) if "\r" in line or "\n" in line][:5]
    if lines[0] != "\t".join(TITLES):
        faults.append(f"title line is {lines[0]!r}")
    data = lines[1:]
    if len(data) != len(expected_rows):
        faults.append(f"{len(data)} data lines copied, {len(expected_rows)} expected")
    fields = [line.split("\t") for line in data]
    faults += [f"line {n + 2} has {len(row)} fields: {data[n]!r}"
               for n, row in enumerate(fields) if len(row) != 6][:5]
    haplogroups = [utf16_key(row[1]) if len(row) > 1 else b"" for row in fields]
    faults += [f"line {n + 2} sorts before line {n + 1}: {data[n]!r} after {data[n - 1]!r}"
               for n in range(1, len(data)) if haplogroups[n] < haplogroups[n - 1]][:5]
    expected = sorted("\t".join(row) for row in expected_rows)
    actual = sorted(data)
    fault = difference("copied rows differ from the expected rows", actual, expected)
    if fault:
        faults.append(fault)
    return faults


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("index")
    parser.add_argument("snp")
    parser.add_argument("copied")
    parser.add_argument("--count", type=int, help="the number of SNPs the list must hold")
    args = parser.parse_args()

    expected_rows = downstream(normalise(read_index(args.index)), args.snp)
    if args.count is not None and len(expected_rows) != args.count:
        print(f"the index lists {len(expected_rows)} SNPs under {args.snp}, not {args.count}")
        return 1
    with open(args.copied, "rb") as file:
        copied = file.read().decode("utf-8")
    faults = check(copied, expected_rows)
    for fault in faults:
        print(fault)
    if faults:
        return 1
    print(f"clipboard holds the {len(expected_rows)} SNPs downstream of {args.snp}, sorted by haplogroup")
    return 0


if __name__ == "__main__":
    sys.exit(main())
