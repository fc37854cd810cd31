#!/usr/bin/env python3
"""Draws the mall's and the shop's sample pictures into Resources/ui/.

Pack pictures (gold piles and diamond heaps, four sizes each), the packs' back lights and bonus
badge, the month cards and their titles, the currency icons, the page titles and the two digit
maps the pack amounts are written with (glyphs "0" to "9" and ":", drawn as a times sign).
Only the standard library is used; the PNG writer is the tutorial pictures' one.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "guidepics"))
from make_guide_pictures import png_bytes  # noqa: E402

UI = os.path.join(os.path.dirname(__file__), "..", "..", "Resources", "ui")
CLEAR = (0, 0, 0, 0)
GOLD = (240, 196, 60, 255)
GOLD_DARK = (170, 120, 30, 255)
DIAMOND = (110, 200, 255, 255)
DIAMOND_DARK = (40, 110, 200, 255)

# 5 x 7 glyphs, one text row a line, "#" set.
GLYPHS = {
    "0": [".###.", "#...#", "#..##", "#.#.#", "##..#", "#...#", ".###."],
    "1": ["..#..", ".##..", "..#..", "..#..", "..#..", "..#..", ".###."],
    "2": [".###.", "#...#", "....#", "...#.", "..#..", ".#...", "#####"],
    "3": ["####.", "....#", "....#", ".###.", "....#", "....#", "####."],
    "4": ["...#.", "..##.", ".#.#.", "#..#.", "#####", "...#.", "...#."],
    "5": ["#####", "#....", "####.", "....#", "....#", "#...#", ".###."],
    "6": [".###.", "#....", "#....", "####.", "#...#", "#...#", ".###."],
    "7": ["#####", "....#", "...#.", "..#..", ".#...", ".#...", ".#..."],
    "8": [".###.", "#...#", "#...#", ".###.", "#...#", "#...#", ".###."],
    "9": [".###.", "#...#", "#...#", ".####", "....#", "....#", ".###."],
    ":": [".....", "#...#", ".#.#.", "..#..", ".#.#.", "#...#", "....."],
}


def digit_map(glyph_width, glyph_height, colour):
    order = "0123456789:"
    scale = min(glyph_width // 6, glyph_height // 8)
    left = (glyph_width - 5 * scale) // 2
    top = (glyph_height - 7 * scale) // 2

    def pixel(x, y):
        glyph = GLYPHS[order[x // glyph_width]]
        gx, gy = (x % glyph_width - left) // scale, (y - top) // scale
        inside = 0 <= gx < 5 and 0 <= gy < 7 and x % glyph_width >= left and y >= top
        return colour if inside and glyph[gy][gx] == "#" else CLEAR

    return glyph_width * len(order), glyph_height, pixel


def coin_pile(size, coins):
    """Gold coins stacked in `coins` columns."""
    def pixel(x, y):
        for c in range(coins):
            cx = size * (c + 1) / (coins + 1)
            cy = size * 0.6 - (c % 2) * size * 0.12
            dx, dy = (x - cx) / (size * 0.2), (y - cy) / (size * 0.14)
            if dx * dx + dy * dy <= 1:
                return GOLD if dy < 0.3 else GOLD_DARK
        return CLEAR
    return size, size, pixel


def gem_heap(size, gems):
    """Diamonds side by side."""
    def pixel(x, y):
        for g in range(gems):
            cx = size * (g + 1) / (gems + 1)
            half = size / (gems + 2)
            if abs(x - cx) / half + abs(y - size * 0.55) / (half * 1.3) <= 1:
                return DIAMOND if y < size * 0.55 else DIAMOND_DARK
        return CLEAR
    return size, size, pixel


def round_icon(size, colour, dark):
    def pixel(x, y):
        dx, dy = x - size / 2 + 0.5, y - size / 2 + 0.5
        d = (dx * dx + dy * dy) ** 0.5
        return colour if d < size * 0.38 else dark if d < size * 0.48 else CLEAR
    return size, size, pixel


def rhombus_icon(size):
    def pixel(x, y):
        d = abs(x - size / 2 + 0.5) + abs(y - size / 2 + 0.5)
        return DIAMOND if d < size * 0.36 else DIAMOND_DARK if d < size * 0.48 else CLEAR
    return size, size, pixel


def glow(size, rgb):
    def pixel(x, y):
        dx, dy = x - size / 2 + 0.5, y - size / 2 + 0.5
        d = min(1.0, (dx * dx + dy * dy) ** 0.5 / (size / 2))
        return rgb + (int(150 * (1 - d)),)
    return size, size, pixel


def plate(width, height, rgb, stripe):
    def pixel(x, y):
        edge = x < 2 or y < 2 or x >= width - 2 or y >= height - 2
        band = (x + y) // 6 % 4 == 0
        return stripe + (255,) if edge or band else rgb + (255,)
    return width, height, pixel


PICTURES = [("Mall/Mall_Number_1.png",) + digit_map(14, 20, (255, 255, 255, 255)),
            ("shangcheng/shangcheng_shuzi_1.png",) + digit_map(21, 29, (255, 236, 160, 255)),
            ("Mall/Mall_Light_2.png",) + glow(70, (120, 200, 255)),
            ("Mall/Mall_Light_3.png",) + glow(70, (255, 210, 90)),
            ("Mall/Mall_Give.png",) + plate(34, 20, (200, 60, 60), (255, 200, 120)),
            ("HomePage/Icon_Money.png",) + round_icon(18, GOLD, GOLD_DARK),
            ("HomePage/Icon_Diamond.png",) + rhombus_icon(18),
            # The page titles in the Chinese folder and, for the other languages, the English one.
            ("Text_CH/Title_Mall_Gold.png",) + plate(180, 36, (120, 90, 30), (240, 196, 60)),
            ("Text_CH/Title_Mall_Gems.png",) + plate(180, 36, (40, 80, 140), (110, 200, 255)),
            ("Text_EN/Title_Mall_Gold.png",) + plate(180, 36, (120, 90, 30), (240, 196, 60)),
            ("Text_EN/Title_Mall_Gems.png",) + plate(180, 36, (40, 80, 140), (110, 200, 255))]
for n in range(1, 5):
    PICTURES.append(("Mall/Mall_Gold_%d.png" % n,) + coin_pile(56, n + 1))
    PICTURES.append(("Mall/Mall_Diamond_%d.png" % n,) + gem_heap(56, n))
    PICTURES.append(("shangcheng/shangcheng_jinbi_%d.png" % n,) + coin_pile(70, n + 1))
    PICTURES.append(("shangcheng/shangcheng_zuanshi_%d.png" % n,) + gem_heap(70, n))
    PICTURES.append(("Mall/Mall_Card_%d.png" % n,) +
                    plate(70 if n <= 2 else 150, 50 if n <= 2 else 20,
                          (90, 60, 140) if n % 2 else (60, 110, 90), (230, 200, 120)))
for n in (1, 2):
    PICTURES.append(("Mall/Mall_Card_Text%d.png" % n,) + plate(150, 24, (70, 40, 110), (255, 220, 140)))


def main():
    for name, width, height, pixel in PICTURES:
        path = os.path.join(UI, name)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as out:
            out.write(png_bytes(width, height, pixel))


if __name__ == "__main__":
    main()
