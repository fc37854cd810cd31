#!/usr/bin/env python3
"""Draws the chapter pages' sample pictures into Resources/ui/ditu/.

The five chapter backdrops (resource key "MAP"), the light sweeps of both difficulties, the
stage-kind badges (resource key "MAP_TYPE", kinds 1 to 6), the ordinary and boss stage icons,
the selection ring and glow, the icon's button face and the chapter gift box. Only the
standard library is used (struct, zlib); run it from any folder, it writes next to the package.
"""
import os
import struct
import zlib

OUT = os.path.join(os.path.dirname(__file__), "..", "..", "Resources", "ui", "ditu")
CLEAR = (0, 0, 0, 0)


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


def mix(a, b, t):
    return tuple(int(a[i] + (b[i] - a[i]) * t) for i in range(4))


# Sky and ground colours of the five chapter backdrops.
CHAPTER_COLOURS = [
    ((92, 150, 210, 255), (70, 120, 60, 255)),
    ((200, 150, 90, 255), (150, 110, 60, 255)),
    ((60, 70, 110, 255), (60, 60, 70, 255)),
    ((170, 200, 220, 255), (220, 230, 240, 255)),
    ((120, 40, 40, 255), (70, 30, 30, 255)),
]


def chapter(index):
    sky, ground = CHAPTER_COLOURS[index]

    def draw(x, y):
        # A winding road of stones from the lower left to the upper right.
        road = abs((y - 110) + (x - 120) * 0.45 + 10 * ((x // 24) % 2)) < 6
        if road:
            return (230, 220, 180, 255)
        if y < 60:
            return mix(sky, (255, 255, 255, 255), (60 - y) / 120.0)
        return mix(ground, (0, 0, 0, 255), (y - 60) / 200.0)

    return draw


def light(colour):
    def draw(x, y):
        strength = 1.0 - abs(x - 32) / 33.0
        return colour[:3] + (int(110 * strength),)

    return draw


TYPE_COLOURS = [(90, 200, 90, 255), (150, 90, 210, 255), (80, 180, 220, 255),
                (230, 200, 60, 255), (230, 120, 50, 255), (220, 60, 60, 255)]


def badge(colour):
    def draw(x, y):
        d = (x - 19.5) ** 2 + (y - 19.5) ** 2
        if d > 19 ** 2:
            return CLEAR
        return (40, 30, 20, 255) if d > 16 ** 2 else colour

    return draw


def icon(colour, boss):
    def draw(x, y):
        d = (x - 39.5) ** 2 + (y - 39.5) ** 2
        if d > 38 ** 2:
            return CLEAR
        if d > 34 ** 2:
            return (250, 230, 160, 255)
        if boss and abs(x - 39.5) < 14 and 20 < y < 52:
            return (30, 20, 20, 255)
        return colour

    return draw


def ring(x, y):
    d = ((x - 49.5) ** 2 + (y - 49.5) ** 2) ** 0.5
    return (255, 240, 120, 255) if 44 <= d <= 49 else CLEAR


def glow(x, y):
    d = ((x - 59.5) ** 2 + (y - 59.5) ** 2) ** 0.5
    return (255, 250, 200, int(max(0.0, 1.0 - d / 60.0) * 160))


def button(x, y):
    return (255, 255, 255, 1)


def gift(x, y):
    if not (8 <= x < 72 and 20 <= y < 76):
        return CLEAR
    if 36 <= x < 44 or 40 <= y < 48:
        return (250, 210, 60, 255)
    return (200, 50, 60, 255)


def main():
    os.makedirs(OUT, exist_ok=True)
    pictures = [("ditu_chapter_%d.png" % (i + 1), 240, 143, chapter(i)) for i in range(5)]
    pictures += [("ditu_saoguang_1.png", 66, 190, light((255, 255, 230, 255))),
                 ("ditu_saoguang_2.png", 66, 190, light((255, 90, 60, 255)))]
    pictures += [("ditu_type_%d.png" % (i + 1), 40, 40, badge(c))
                 for i, c in enumerate(TYPE_COLOURS)]
    pictures += [("ditu_icon_normal.png", 80, 80, icon((70, 140, 220, 255), False)),
                 ("ditu_icon_boss.png", 80, 80, icon((200, 60, 50, 255), True)),
                 ("ditu_choice.png", 100, 100, ring), ("ditu_guang.png", 120, 120, glow),
                 ("ditu_button.png", 8, 8, button), ("ditu_gift.png", 80, 80, gift)]
    for name, width, height, pixel in pictures:
        with open(os.path.join(OUT, name), "wb") as out:
            out.write(png_bytes(width, height, pixel))


if __name__ == "__main__":
    main()
