#!/usr/bin/env python3
"""Saves part of an Xvfb screen as a PNG file, with nothing but the standard library.

Xvfb started with -fbdir keeps its screen in an XWD file that it updates as it draws. The
picture is taken once two reads a moment apart agree, so a repaint still in progress is
not caught half-way.

usage: screenshot.py XVFB_SCREEN_FILE OUTPUT_PNG X Y WIDTH HEIGHT
"""

import struct
import sys
import time
import zlib

SETTLE_SECONDS = 10
XWD_VERSION = 7


def read_rgb_rows(path, left, top, width, height):
    with open(path, "rb") as file:
        data = file.read()
    fields = struct.unpack(">25I", data[:100])
    header_size, version = fields[0], fields[1]
    screen_width, screen_height = fields[4], fields[5]
    byte_order, bits_per_pixel, bytes_per_line = fields[7], fields[11], fields[12]
    masks = fields[14:17]
    ncolors = fields[19]
    if version != XWD_VERSION or bits_per_pixel != 32:
        raise ValueError(f"{path}: XWD version {version} with {bits_per_pixel} bits per pixel is not handled")

    # Each colour mask covers one whole byte of the 32-bit pixel; find which byte in memory.
    offsets = []
    for mask in masks:
        shift = (mask & -mask).bit_length() - 1
        if mask >> shift != 0xFF or shift % 8:
            raise ValueError(f"{path}: colour mask {mask:#x} is not one byte")
        offsets.append(shift // 8 if byte_order == 0 else 3 - shift // 8)

    left, top = max(0, left), max(0, top)
    width, height = min(width, screen_width - left), min(height, screen_height - top)
    pixels = header_size + 12 * ncolors
    rows = []
    for y in range(top, top + height):
        start = pixels + y * bytes_per_line + 4 * left
        source = data[start:start + 4 * width]
        row = bytearray(3 * width)
        for channel, offset in enumerate(offsets):
            row[channel::3] = source[offset::4]
        rows.append(bytes(row))
    return width, height, rows


def png_chunk(kind, payload):
    body = kind + payload
    return struct.pack(">I", len(payload)) + body + struct.pack(">I", zlib.crc32(body))


def write_png(path, width, height, rows):
    header = struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)
    image = zlib.compress(b"".join(b"\x00" + row for row in rows), 9)
    with open(path, "wb") as file:
        file.write(b"\x89PNG\r\n\x1a\n")
        file.write(png_chunk(b"IHDR", header))
        file.write(png_chunk(b"IDAT", image))
        file.write(png_chunk(b"IEND", b""))


def main():
    screen_file, output = sys.argv[1], sys.argv[2]
    left, top, width, height = (int(value) for value in sys.argv[3:7])
    deadline = time.monotonic() + SETTLE_SECONDS
    previous = read_rgb_rows(screen_file, left, top, width, height)
    while True:
        time.sleep(0.2)
        current = read_rgb_rows(screen_file, left, top, width, height)
        if current == previous or time.monotonic() > deadline:
            break
        previous = current
    write_png(output, *current)
    return 0


if __name__ == "__main__":
    sys.exit(main())
