#!/usr/bin/env python3
"""Draws the shipped LED pictures into data/sprites: the sheet "LEDnumbers02", twelve images of a
seven-segment read-out (0 to 9, the degrees-Celsius sign, the minus sign), lit segments red on a
dark face. Run from anywhere; it writes next to the other sprites. Standard library only."""

import pathlib
import struct
import zlib

WIDTH, HEIGHT = 24, 40
FACE = (18, 10, 10, 255)
LIT = (255, 40, 30, 255)
UNLIT = (48, 22, 20, 255)

# Segments as rectangles (x0, y0, x1, y1), y down: a top, b top right, c bottom right, d bottom,
# e bottom left, f top left, g middle.
SEGMENTS = {
    "a": (6, 3, 18, 6), "b": (17, 5, 20, 19), "c": (17, 21, 20, 35), "d": (6, 34, 18, 37),
    "e": (4, 21, 7, 35), "f": (4, 5, 7, 19), "g": (6, 18, 18, 22),
}
DIGITS = ["abcdef", "bc", "abdeg", "abcdg", "bcfg", "acdfg", "acdefg", "abc", "abcdefg", "abcdfg"]


def blank():
    return [[FACE for _ in range(WIDTH)] for _ in range(HEIGHT)]


def fill(pixels, rect, colour):
    x0, y0, x1, y1 = rect
    for y in range(y0, y1):
        for x in range(x0, x1):
            pixels[y][x] = colour


def segments(lit):
    pixels = blank()
    for name, rect in SEGMENTS.items():
        fill(pixels, rect, LIT if name in lit else UNLIT)
    return pixels


def unit_sign():
    pixels = blank()
    # A small ring for the degree and a C below it.
    for rect in [(3, 3, 9, 5), (3, 9, 9, 11), (3, 3, 5, 11), (7, 3, 9, 11)]:
        fill(pixels, rect, LIT)
    for rect in [(10, 14, 20, 17), (10, 34, 20, 37), (9, 15, 12, 36)]:
        fill(pixels, rect, LIT)
    return pixels


def write_png(path, pixels):
    raw = b"".join(b"\x00" + b"".join(bytes(p) for p in row) for row in pixels)

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", WIDTH, HEIGHT, 8, 6, 0, 0, 0)
    path.write_bytes(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) +
                     chunk(b"IEND", b""))


def main():
    folder = pathlib.Path(__file__).resolve().parents[2] / "data" / "sprites"
    images = [segments(lit) for lit in DIGITS] + [unit_sign(), segments("g")]
    for index, pixels in enumerate(images):
        write_png(folder / f"LEDnumbers02_{index}.png", pixels)


if __name__ == "__main__":
    main()
