#!/usr/bin/env python3
"""Reads the pixels of a screenshot the desktop game wrote (8-bit RGBA PNG).

  png_pixels.py count PATH R G B           pixels within 40 of the colour in every channel
  png_pixels.py region PATH X0 Y0 X1 Y1    distinct colours and a digest of a region
                                           (top-left origin)
"""
import hashlib
import struct
import sys
import zlib


def rows(path):
    """The picture's rows of RGBA bytes, top first."""
    data = open(path, 'rb').read()
    pos, idat, w, h = 8, b'', 0, 0
    while pos < len(data):
        n, kind = struct.unpack('>I4s', data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + n]
        pos += 12 + n
        if kind == b'IHDR':
            w, h = struct.unpack('>II', body[:8])
        if kind == b'IDAT':
            idat += body
    raw, bpp, prev, out = zlib.decompress(idat), 4, bytearray(w * 4), []
    for y in range(h):
        f, line = raw[y * (w * 4 + 1)], bytearray(raw[y * (w * 4 + 1) + 1:(y + 1) * (w * 4 + 1)])
        for i in range(len(line)):
            a = line[i - bpp] if i >= bpp else 0
            b = prev[i]
            c = prev[i - bpp] if i >= bpp else 0
            p = a + b - c
            pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
            pred = [0, a, b, (a + b) // 2, a if pa <= pb and pa <= pc else (b if pb <= pc else c)][f]
            line[i] = (line[i] + pred) & 255
        out.append(line)
        prev = line
    return out


def count(path, r, g, b):
    want = (int(r), int(g), int(b))
    return sum(all(abs(line[x + k] - want[k]) <= 40 for k in range(3))
               for line in rows(path) for x in range(0, len(line), 4))


def region(path, x0, y0, x1, y1):
    x0, y0, x1, y1 = int(x0), int(y0), int(x1), int(y1)
    pixels = b''.join(bytes(r[x0 * 4:x1 * 4]) for r in rows(path)[y0:y1])
    colours = {pixels[i:i + 3] for i in range(0, len(pixels), 4)}
    return f"{len(colours)} {hashlib.sha1(pixels).hexdigest()}"


if __name__ == '__main__':
    command, arguments = sys.argv[1], sys.argv[2:]
    print({'count': count, 'region': region}[command](*arguments))
