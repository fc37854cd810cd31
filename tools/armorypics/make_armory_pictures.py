#!/usr/bin/env python3
"""Draws the armory's sample pictures into Resources/ui/.

The level stars (lit and dim), the five quality badges, the equipped marker, the pieces bar and
the armory's background. The PNG writer is the tutorial pictures' own; run it from any folder, it
writes next to the package.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "guidepics"))
from make_guide_pictures import CLEAR, inside_round_rect, png_bytes  # noqa: E402

UI = os.path.join(os.path.dirname(__file__), "..", "..", "Resources", "ui")

QUALITY_COLOURS = [(170, 170, 170), (80, 200, 90), (70, 140, 240), (180, 90, 230), (250, 170, 40)]


def star(colour):
    """A five-pointed star filling a square of 24."""
    import math
    points = []
    for i in range(10):
        radius = 11.5 if i % 2 == 0 else 5.0
        angle = math.pi / 2 + i * math.pi / 5
        points.append((12 + radius * math.cos(angle), 12 - radius * math.sin(angle)))

    def inside(x, y):
        hit = False
        for i in range(len(points)):
            (x1, y1), (x2, y2) = points[i], points[i - 1]
            if (y1 > y) != (y2 > y) and x < (x2 - x1) * (y - y1) / (y2 - y1) + x1:
                hit = not hit
        return hit

    return lambda x, y: colour + (255,) if inside(x + 0.5, y + 0.5) else CLEAR


def badge(colour):
    """A round quality badge with a light rim."""
    def pixel(x, y):
        d = ((x - 23.5) ** 2 + (y - 23.5) ** 2) ** 0.5
        if d <= 20:
            return colour + (255,)
        if d <= 23:
            return (250, 250, 250, 255)
        return CLEAR
    return pixel


def equipped(x, y):
    if inside_round_rect(x, y, 0, 0, 48, 24, 6):
        return (60, 170, 80, 255)
    return CLEAR


def bar(x, y):
    return (240, 190, 60, 255) if inside_round_rect(x, y, 0, 0, 96, 12, 5) else CLEAR


def background(x, y):
    shade = 24 + y // 24
    return (shade, shade + 6, shade + 18, 255)


PICTURES = [
    ("Hero/Hero_Star_1.png", 24, 24, star((255, 214, 60))),
    ("Hero/Hero_Star_2.png", 24, 24, star((90, 90, 100))),
    ("Weapon/Weapon_Equipped.png", 48, 24, equipped),
    ("Weapon/Weapon_Bar.png", 96, 12, bar),
    ("Weapon/Weapon_bg.png", 800, 480, background),
] + [("skin/quality_%d_CH.png" % (n + 1), 48, 48, badge(c)) for n, c in enumerate(QUALITY_COLOURS)]


def main():
    for name, width, height, pixel in PICTURES:
        path = os.path.join(UI, name)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as out:
            out.write(png_bytes(width, height, pixel))


if __name__ == "__main__":
    main()
