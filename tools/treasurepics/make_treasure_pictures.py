#!/usr/bin/env python3
"""Draws the sample pictures of the treasure boxes into Resources/ui/treasure/.

The four box kinds' pictures ("box_1.png" to "box_4.png", goods 810 to 813: a chest of the
kind's colour with a gold lock) and the ready box's glow ("box_light.png"); the roulette's slot
light (a bright frame the size of a slot, "slot_light.png"), its rare sign (a gold star,
"rare.png"), a reached chest's glow ("chest_light.png") and a claimed chest's tick
("received.png"). Uses the endless
pictures' writer (standard library only), writes the same bytes on every run and is not part
of the build: commit its output with the script.
Run it from anywhere: python3 tools/treasurepics/make_treasure_pictures.py
"""

import math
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


SLOT_WIDTH, SLOT_HEIGHT = 92, 88
FRAME = 5


def slot_light(x, y):
    edge = min(x, y, SLOT_WIDTH - 1 - x, SLOT_HEIGHT - 1 - y)
    if edge < FRAME:
        return (255, 236, 120, 255 - edge * 30)
    return (255, 240, 160, 40)


STAR = 20


def star(x, y):
    # Five points: a point is inside when its distance from the centre is below the radius that
    # swings between the inner and the outer one with the angle.
    dx, dy = x - STAR / 2 + 0.5, y - STAR / 2 + 0.5
    angle = math.atan2(dy, dx) + math.pi / 2
    swing = (math.cos(5 * angle) + 1) / 2
    radius = 4 + 5.5 * swing
    return GOLD if math.hypot(dx, dy) <= radius else CLEAR


TICK = 24


def tick(x, y):
    # Two strokes: the short one down to the corner at (9, 17), the long one up from it.
    on_short = abs((y - 17) + (x - 9)) <= 2 and 3 <= x <= 9
    on_long = abs((y - 17) - (x - 9) * -1.1) <= 2 and 9 <= x <= 21
    return (90, 220, 110, 255) if on_short or on_long else CLEAR


def main():
    for number, rgb in enumerate(KINDS, start=1):
        write("treasure/box_%d.png" % number, SIZE, SIZE, chest(rgb))
    write("treasure/box_light.png", SIZE, SIZE, glow)
    write("treasure/slot_light.png", SLOT_WIDTH, SLOT_HEIGHT, slot_light)
    write("treasure/rare.png", STAR, STAR, star)
    write("treasure/chest_light.png", SIZE, SIZE, glow)
    write("treasure/received.png", TICK, TICK, tick)


if __name__ == "__main__":
    main()
