#!/usr/bin/env python3
"""Draws the page's icons (a bee on a honeycomb cell) as icon-192.png and icon-512.png.

Run once after changing the drawing; the PNGs are committed. Plain Python, no imaging
library: every pixel is the average of 3x3 samples of the shapes below. The art stays
inside the middle 80 % so a launcher may crop the icon to a circle.
"""
import math
import struct
import sys
import zlib
from pathlib import Path

BACKGROUND = (242, 169, 28)
CELL = (253, 238, 199)
BODY = (255, 205, 41)
STRIPE = (58, 40, 20)
WING = (255, 255, 255)


def hexagon(x, y, r):
    """Inside a pointy-top hexagon of circumradius r at the origin."""
    x, y = abs(x), abs(y)
    return x <= r * math.sqrt(3) / 2 and y <= r - x / math.sqrt(3)


def ellipse(x, y, cx, cy, rx, ry, angle=0.0):
    c, s = math.cos(angle), math.sin(angle)
    dx, dy = x - cx, y - cy
    u, v = dx * c + dy * s, -dx * s + dy * c
    return (u / rx) ** 2 + (v / ry) ** 2 <= 1.0


def colour_at(x, y):
    """x, y in -1..1, y down. The last shape that covers the point wins."""
    colour = BACKGROUND
    if hexagon(x, y, 0.78):
        colour = CELL
    for side in (-1, 1):
        if ellipse(x, y, 0.2 * side, -0.3, 0.24, 0.15, 0.5 * side):
            colour = WING
    if ellipse(x, y, 0.0, 0.08, 0.3, 0.4):
        colour = BODY
        if any(abs(y - band) < 0.055 for band in (-0.02, 0.16, 0.32)):
            colour = STRIPE
    if ellipse(x, y, 0.0, -0.38, 0.17, 0.15):
        colour = STRIPE
    return colour


def draw(size):
    rows = []
    samples = ((-1 / 3, -1 / 3), (0, -1 / 3), (1 / 3, -1 / 3), (-1 / 3, 0), (0, 0), (1 / 3, 0),
               (-1 / 3, 1 / 3), (0, 1 / 3), (1 / 3, 1 / 3))
    for py in range(size):
        row = bytearray([0])
        for px in range(size):
            total = [0, 0, 0]
            for sx, sy in samples:
                c = colour_at((px + 0.5 + sx) / size * 2 - 1, (py + 0.5 + sy) / size * 2 - 1)
                for i in range(3):
                    total[i] += c[i]
            row += bytes(round(t / len(samples)) for t in total)
        rows.append(bytes(row))
    return rows


def png(size, rows):
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", size, size, 8, 2, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(b"".join(rows), 9)) +
            chunk(b"IEND", b""))


def main():
    folder = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).parent
    for size in (192, 512):
        (folder / f"icon-{size}.png").write_bytes(png(size, draw(size)))


if __name__ == "__main__":
    main()
