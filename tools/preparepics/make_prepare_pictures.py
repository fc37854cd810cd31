#!/usr/bin/env python3
"""Draws the sample pictures of the battle preparation screen into Resources/ui/Prepare/.

The power digits (ten glyphs of 17 x 25 from "0", the dictionary path "POWER_NUM_FILE_1"),
the weapon quality badges of marks 1 to 5 ("weapon_quality"), the level star and the picture
of an empty slot. Only the standard library is used, through the PNG writer of the tutorial's
pictures; run it from any folder, it writes next to the package and writes the same bytes on
every run.
"""
import os
import sys

# The PNG writer the tutorial's pictures use.
sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "guidepics"))
from make_guide_pictures import png_bytes  # noqa: E402

OUT = os.path.join(os.path.dirname(__file__), "..", "..", "Resources", "ui", "Prepare")

CLEAR = (0, 0, 0, 0)
# The lit segments of each digit: a top, b top right, c bottom right, d bottom, e bottom left,
# f top left, g middle.
SEGMENTS = {
    "0": "abcdef", "1": "bc", "2": "abdeg", "3": "abcdg", "4": "bcfg",
    "5": "acdfg", "6": "acdefg", "7": "abc", "8": "abcdefg", "9": "abcdfg",
}
# The badge colours of the quality marks 1 to 5: white, green, blue, purple, orange.
QUALITIES = [(200, 200, 200, 255), (70, 190, 90, 255), (60, 130, 230, 255),
             (160, 80, 210, 255), (240, 150, 40, 255)]


def write(name, data):
    os.makedirs(OUT, exist_ok=True)
    with open(os.path.join(OUT, name), "wb") as out:
        out.write(data)


def lit(x, y, width, height, digit):
    """Whether (x, y) of a glyph box lies on a lit segment of the digit."""
    t, left, top = 3, 3, 3
    right, bottom, mid = width - 3, height - 3, height // 2
    boxes = {
        "a": (left, top, right, top + t), "d": (left, bottom - t, right, bottom),
        "g": (left, mid - 1, right, mid + 2), "f": (left, top, left + t, mid),
        "b": (right - t, top, right, mid), "e": (left, mid, left + t, bottom),
        "c": (right - t, mid, right, bottom),
    }
    return any(x0 <= x < x1 and y0 <= y < y1
               for x0, y0, x1, y1 in (boxes[s] for s in SEGMENTS[digit]))


def power_digits():
    width, height = 17, 25

    def pixel(x, y):
        return (255, 220, 90, 255) if lit(x % width, y, width, height, str(x // width)) else CLEAR

    return png_bytes(width * 10, height, pixel)


def quality_badge(colour):
    def pixel(x, y):
        inside = (x - 19.5) ** 2 + (y - 19.5) ** 2 <= 19 ** 2
        ring = (x - 19.5) ** 2 + (y - 19.5) ** 2 >= 16 ** 2
        if not inside:
            return CLEAR
        return (255, 255, 255, 255) if ring else colour

    return png_bytes(40, 40, pixel)


def star():
    def pixel(x, y):
        # A diamond-shaped star: inside |dx| + |dy| <= 10, or on the cross of the two bars.
        dx, dy = abs(x - 10.5), abs(y - 10.5)
        return (255, 210, 60, 255) if dx + dy <= 10 or min(dx, dy) <= 1.5 else CLEAR

    return png_bytes(22, 22, pixel)


def empty_slot():
    def pixel(x, y):
        border = x < 3 or y < 3 or x >= 157 or y >= 97
        plus = (abs(x - 80) <= 3 and 30 <= y < 70) or (abs(y - 50) <= 3 and 60 <= x < 100)
        if border or plus:
            return (150, 160, 190, 255)
        return (40, 44, 60, 200)

    return png_bytes(160, 100, pixel)


def main():
    write("power_num.png", power_digits())
    for mark, colour in enumerate(QUALITIES, start=1):
        write("weapon_quality_%d.png" % mark, quality_badge(colour))
    write("star.png", star())
    write("empty_slot.png", empty_slot())


if __name__ == "__main__":
    main()
