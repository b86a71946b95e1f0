#!/usr/bin/env python3
"""Checks a PDF file that KELV exported or printed after looking up one SNP.

The text of each page is read with pdftotext -layout. Every page must begin with the print
header and end with its page number; the first page alone shows the title row; the data lines
of all pages together are the SNPs downstream of the looked-up one, each once. The expected
SNPs are worked out from the raw index file by check_clipboard.py. A long name is cut at its
cell's edge on the page as on screen, so names are compared by their first characters; and
where a cut text reaches into the next cell pdftotext may set part of a row on a line of its
own, indented past the SNP column, which is not counted as a row.

usage: check_pdf.py INDEX_CSV SNP PDF --header TEXT --page-number FORMAT [--size W,H]
       FORMAT holds {} for the page number, for example "Page {}".
"""

import argparse
import re
import subprocess
import sys

import check_clipboard

# The SNP column is wide enough for this many characters of a name at the default width.
NAME_PREFIX = 8
TITLE_LINE = re.compile(r"^SNP\s+Haplogroup\s+Other Names\s+rs-number\s+Location\s+Mutation$")


def pdf_pages(path):
    text = subprocess.run(["pdftotext", "-layout", path, "-"], check=True, capture_output=True,
                          text=True).stdout
    pages = text.split("\f")
    if pages and not pages[-1].strip():
        pages.pop()
    return [[line.rstrip() for line in page.splitlines() if line.strip()] for page in pages]


def indent(line):
    return len(line) - len(line.lstrip())


def page_sizes(path):
    info = subprocess.run(["pdfinfo", "-f", "1", "-l", "100000", path], check=True, capture_output=True,
                          text=True).stdout
    return re.findall(r"^Page\s+\d+ size:\s+([\d.]+) x ([\d.]+) pts", info, re.MULTILINE)


def check(pages, header, page_number, expected_rows):
    faults = []
    snps = []
    for number, lines in enumerate(pages, start=1):
        if len(lines) < 2 or lines[0].strip() != header:
            faults.append(f"page {number} begins with {lines[:1]!r}, not the header {header!r}")
            continue
        if lines[-1].strip() != page_number.format(number):
            faults.append(f"page {number} ends with {lines[-1]!r}, not {page_number.format(number)!r}")
            continue
        body = lines[1:-1]
        titled = bool(body) and TITLE_LINE.match(body[0].strip()) is not None
        if titled != (number == 1):
            faults.append(f"page {number} {'shows' if titled else 'lacks'} the title row")
        rows = body[1 if titled else 0:]
        left = min((indent(line) for line in rows), default=0)
        snps += [line.split()[0] for line in rows if indent(line) <= left + 2]
    shown = sorted(snp[:NAME_PREFIX] for snp in snps)
    expected = sorted(row[0][:NAME_PREFIX] for row in expected_rows)
    fault = check_clipboard.difference(f"{len(snps)} SNP lines, {len(expected)} expected", shown, expected)
    if fault:
        faults.append(fault)
    return faults


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("index")
    parser.add_argument("snp")
    parser.add_argument("pdf")
    parser.add_argument("--header", required=True)
    parser.add_argument("--page-number", required=True)
    parser.add_argument("--size", help="the size of every page in points, as W,H")
    args = parser.parse_args()

    expected_rows = check_clipboard.downstream(check_clipboard.normalise(check_clipboard.read_index(args.index)),
                                               args.snp)
    pages = pdf_pages(args.pdf)
    faults = check(pages, args.header, args.page_number, expected_rows)
    if args.size:
        width, height = args.size.split(",")
        faults += [f"page {n} is {w} x {h} points, not {width} x {height}"
                   for n, (w, h) in enumerate(page_sizes(args.pdf), start=1)
                   if (float(w), float(h)) != (float(width), float(height))][:5]
    for fault in faults:
        print(fault)
    if faults:
        return 1
    print(f"{len(pages)} pages hold the {len(expected_rows)} SNPs downstream of {args.snp}, "
          "each page headed and numbered")
    return 0


if __name__ == "__main__":
    sys.exit(main())
