"""The map's replacement pictures for ResourceManager: PNG bytes kept as raw resources ("MapTextures/..." and
the coarser "360p/MapTextures/..." for small screens), our own art drawn here pixel by pixel.

    python3 tools/templates/replacement_pictures.py [--check]

Standard library only (zlib for the PNG stream). Each picture has the size of the texture it replaces, so the
sprites cut from that texture keep their rectangles."""

import argparse
import os
import struct
import sys
import zlib

RESOURCES = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets",
                                          "Resources"))
# The level button of an opened level (Sprites/UI/level_open, 128 x 128).
LEVEL_OPEN = "MapTextures/level_open"
SIZE = 128
SMALL_FOLDER = "360p/"


def png(width, height, pixel):
    rows = bytearray()
    for y in range(height):
        rows.append(0)
        for x in range(width):
            rows.extend(pixel(x, y))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(bytes(rows), 9)) +
            chunk(b"IEND", b""))


def level_button(block):
    """A round gem-blue button with a light rim and a shine; `block` pixels a step (1 full, 4 coarse)."""
    centre = (SIZE - 1) / 2

    def pixel(x, y):
        x, y = (x // block) * block + block / 2, (y // block) * block + block / 2
        dx, dy = x - centre, y - centre
        d = (dx * dx + dy * dy) ** 0.5
        if d > 60:
            return (0, 0, 0, 0)
        if d > 53:
            return (255, 244, 214, 255)
        shine = max(0.0, 1 - ((dx + 18) ** 2 + (dy + 22) ** 2) ** 0.5 / 30)
        base = (52 + int(40 * (1 - d / 53)), 132 + int(50 * (1 - d / 53)), 222, 255)
        return tuple(min(255, int(c + (255 - c) * shine * 0.7)) for c in base[:3]) + (255,)

    return png(SIZE, SIZE, pixel)


def files():
    return {os.path.join(RESOURCES, LEVEL_OPEN + ".bytes"): level_button(1),
            os.path.join(RESOURCES, SMALL_FOLDER + LEVEL_OPEN + ".bytes"): level_button(4)}


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--check", action="store_true", help="compare with the files on disk")
    args = parser.parse_args()
    stale = []
    for path, data in files().items():
        try:
            with open(path, "rb") as f:
                same = f.read() == data
        except OSError:
            same = False
        if args.check:
            if not same:
                stale.append(path)
            continue
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as f:
            f.write(data)
    for path in stale:
        print("differs from its generator: " + os.path.relpath(path))
    return 1 if stale else 0


if __name__ == "__main__":
    sys.exit(main())
