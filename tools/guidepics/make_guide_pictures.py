#!/usr/bin/env python3
"""Draws the tutorial overlays' sample pictures into Resources/ui/guide/.

The pointing hand and its ring (the hand overlay), the talk panel, the two speakers' heads and
the talk line's next button. Only the standard library is used (struct, zlib); run it from any
folder, it writes next to the package.
"""
import os
import struct
import zlib

OUT = os.path.join(os.path.dirname(__file__), "..", "..", "Resources", "ui", "guide")


def png_bytes(width, height, pixel):
    """A PNG of the size whose RGBA pixel at (x, y), y from the top, is pixel(x, y)."""
    raw = bytearray()
    for y in range(height):
        raw.append(0)
        for x in range(width):
            raw.extend(pixel(x, y))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
            chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(b"IEND", b""))


CLEAR = (0, 0, 0, 0)


def inside_round_rect(x, y, left, top, right, bottom, radius):
    if not (left <= x < right and top <= y < bottom):
        return False
    cx = min(max(x, left + radius), right - 1 - radius)
    cy = min(max(y, top + radius), bottom - 1 - radius)
    return (x - cx) ** 2 + (y - cy) ** 2 <= radius ** 2


def hand(x, y):
    """A hand pointing up: the finger's tip at the top centre, the fist below."""
    skin, edge = (250, 214, 170, 255), (120, 70, 40, 255)
    finger = inside_round_rect(x, y, 20, 0, 34, 40, 7)
    fist = inside_round_rect(x, y, 8, 30, 48, 64, 10)
    if finger or fist:
        finger_edge = not inside_round_rect(x, y, 22, 2, 32, 38, 5)
        fist_edge = not inside_round_rect(x, y, 10, 32, 46, 62, 8)
        return edge if (finger and finger_edge and not fist) or (fist and fist_edge and not finger) \
            else skin
    return CLEAR


def ring(x, y):
    d = ((x - 31.5) ** 2 + (y - 31.5) ** 2) ** 0.5
    return (255, 236, 120, 230) if 24 <= d <= 30 else CLEAR


def panel(x, y):
    if not inside_round_rect(x, y, 0, 0, 1200, 140, 24):
        return CLEAR
    border = not inside_round_rect(x, y, 6, 6, 1194, 134, 20)
    return (236, 200, 110, 255) if border else (24, 30, 52, 225)


def head(colour, hair):
    def draw(x, y):
        if (x - 64) ** 2 + (y - 70) ** 2 <= 50 ** 2:
            if y < 48 and (x - 64) ** 2 + (y - 70) ** 2 > 36 ** 2:
                return hair
            if y < 34:
                return hair
            if (x - 46) ** 2 + (y - 68) ** 2 <= 25 or (x - 82) ** 2 + (y - 68) ** 2 <= 25:
                return (30, 30, 40, 255)
            if 52 <= x <= 76 and 94 <= y <= 98:
                return (150, 60, 60, 255)
            return colour
        return CLEAR
    return draw


def next_button(x, y):
    if not inside_round_rect(x, y, 0, 0, 96, 64, 14):
        return CLEAR
    # a right-pointing triangle in the middle
    if 36 <= x <= 64 and abs(y - 32) <= (64 - x) * 0.6:
        return (255, 255, 255, 255)
    return (70, 150, 90, 255)


PICTURES = [
    ("hand.png", 56, 64, hand),
    ("ring.png", 64, 64, ring),
    ("talk_bg.png", 1200, 140, panel),
    ("head_1.png", 128, 128, head((240, 200, 160, 255), (90, 60, 30, 255))),
    ("head_2.png", 128, 128, head((220, 180, 150, 255), (40, 40, 50, 255))),
    ("next.png", 96, 64, next_button),
]


def main():
    os.makedirs(OUT, exist_ok=True)
    for name, width, height, pixel in PICTURES:
        with open(os.path.join(OUT, name), "wb") as out:
            out.write(png_bytes(width, height, pixel))


if __name__ == "__main__":
    main()
