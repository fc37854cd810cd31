#!/usr/bin/env python3
"""Draws the sample pictures of the treasure boxes into Resources/ui/treasure/.

The four box kinds' pictures ("box_1.png" to "box_4.png", goods 810 to 813: a chest of the
kind's colour with a gold lock) and the ready box's glow ("box_light.png"). Uses the endless
pictures' writer (standard library only), writes the same bytes on every run and is not part
of the build: commit its output with the script.
Run it from anywhere: python3 tools/treasurepics/make_treasure_pictures.py
"""

import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "endlesspics"))
from make_endless_pictures import write  # noqa: E402

CLEAR = (0, 0, 0, 0)
GOLD = (255, 214, 90, 255)
# Bronze, silver, gold and violet chests.
KINDS = [(150, 90, 40), (170, 180, 190), (220, 170, 40), (140, 70, 200)]
SIZE = 64


def chest(rgb):
    def pixel(x, y):
        if not (6 <= x < SIZE - 6 and 14 <= y < SIZE - 8):
            return CLEAR
        if 28 <= x < 36 and 28 <= y < 40:
            return GOLD
        if y in (26, 27) or x in (6, 7, SIZE - 8, SIZE - 7):
            return tuple(c // 2 for c in rgb) + (255,)
        return tuple(rgb) + (255,)
    return pixel


def glow(x, y):
    dx, dy = x - SIZE // 2, y - SIZE // 2
    d = (dx * dx + dy * dy) ** 0.5
    alpha = max(0, int(200 * (1 - d / (SIZE // 2))))
    return (255, 240, 160, alpha)


def main():
    for number, rgb in enumerate(KINDS, start=1):
        write("treasure/box_%d.png" % number, SIZE, SIZE, chest(rgb))
    write("treasure/box_light.png", SIZE, SIZE, glow)


if __name__ == "__main__":
    main()
