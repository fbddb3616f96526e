#!/usr/bin/env python3
"""Writes the raster map picture that the Map scene's ResourceManager puts over the first map tile: a meadow
with a winding stream, drawn at the tile's size (1080 x 1920) and at half of it for small screens ("360p/").

    map_picture.py          write both PNG files (as raw resources, .bytes)
    map_picture.py --check  exit 1 when a written file differs from what this script draws

Standard library only; the same picture every run."""

import argparse
import math
import os
import struct
import sys
import zlib

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
RESOURCES = os.path.join(ROOT, "assets", "Resources")
PATH = "MapPictures/map_bg_1.bytes"
SIZES = {"": (1080, 1920), "360p/": (540, 960)}

GRASS = (147, 214, 124)
GRASS_DARK = (120, 196, 101)
WATER = (110, 190, 235)
BANK = (226, 214, 160)


def colour(u, v):
    """The picture at (u, v) in 0..1, v from the top."""
    stream = 0.5 + 0.22 * math.sin(v * 2 * math.pi * 1.3) + 0.06 * math.sin(v * 2 * math.pi * 4.1)
    d = abs(u - stream)
    if d < 0.045:
        return WATER
    if d < 0.06:
        return BANK
    # Soft bands of darker grass, so the picture is not flat.
    band = math.sin(u * 11 + v * 7) * math.sin(v * 23 - u * 5)
    return GRASS_DARK if band > 0.55 else GRASS


def png(width, height):
    rows = bytearray()
    for y in range(height):
        rows.append(0)  # no filter
        v = y / height
        for x in range(width):
            rows.extend(colour(x / width, v))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(bytes(rows), 9)) +
            chunk(b"IEND", b""))


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--check", action="store_true")
    args = parser.parse_args()
    stale = []
    for folder, (w, h) in SIZES.items():
        path = os.path.join(RESOURCES, folder + PATH)
        data = png(w, h)
        if args.check:
            try:
                with open(path, "rb") as f:
                    if f.read() != data:
                        stale.append(path)
            except OSError:
                stale.append(path)
            continue
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as f:
            f.write(data)
    for path in stale:
        print("differs from its generator: " + os.path.relpath(path, ROOT))
    return 1 if stale else 0


if __name__ == "__main__":
    sys.exit(main())
