#!/usr/bin/env python3
"""Draws the world map's chapter list and stage pictures into Resources/ui/Map/.

The ten chapter pictures (Map/Map_CheckPoint_<n>.png: a landscape in the chapter's colours), the
chapter and stage frames (Map/Map_Frame_2.png to _6.png: plain, selected, stage, selected stage,
selected hell stage) and the lock (Map/Map_Lock.png). The stars, digits and quality pictures
the map also shows come with the armory's. Only the standard library is used; it writes the same
bytes on every run, from any folder.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "guidepics"))
from make_guide_pictures import CLEAR, inside_round_rect, png_bytes  # noqa: E402

UI = os.path.join(os.path.dirname(__file__), "..", "..", "Resources", "ui")

CHAPTER_COLOURS = [((92, 140, 80), (170, 200, 230)), ((150, 120, 70), (230, 200, 150)),
                   ((70, 110, 70), (120, 170, 120)), ((90, 90, 110), (160, 160, 190)),
                   ((160, 90, 60), (240, 170, 110)), ((60, 90, 130), (140, 180, 220)),
                   ((110, 70, 110), (190, 150, 200)), ((130, 130, 70), (220, 220, 150)),
                   ((80, 60, 60), (170, 110, 100)), ((40, 40, 60), (120, 60, 60))]

def chapter(ground, sky):
    def draw(x, y):
        hill = 70 + 18 * ((x // 16) % 3) - (x % 16)
        if y > 100:
            return ground + (255,)
        if y > hill:
            return tuple(c * 3 // 4 for c in ground) + (255,)
        return sky + (255,)
    return draw


def frame(fill, edge):
    def draw(x, y):
        if not inside_round_rect(x, y, 0, 0, 96, 96, 12):
            return CLEAR
        return (edge if not inside_round_rect(x, y, 5, 5, 91, 91, 9) else fill) + (255,)
    return draw


def lock(x, y):
    shackle = (inside_round_rect(x, y, 6, 0, 26, 22, 9) and
               not inside_round_rect(x, y, 11, 5, 21, 22, 5))
    body = inside_round_rect(x, y, 2, 14, 30, 36, 4)
    return (210, 180, 90, 255) if shackle or body else CLEAR


def write(name, width, height, pixel):
    path = os.path.join(UI, name)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as out:
        out.write(png_bytes(width, height, pixel))


def main():
    for n, (ground, sky) in enumerate(CHAPTER_COLOURS, start=1):
        write("Map/Map_CheckPoint_%d.png" % n, 160, 120, chapter(ground, sky))
    frames = {2: ((60, 70, 90), (120, 130, 160)), 3: ((80, 110, 160), (240, 220, 120)),
              4: ((60, 70, 90), (120, 130, 160)), 5: ((80, 110, 160), (240, 220, 120)),
              6: ((140, 50, 40), (255, 120, 80))}
    for n, (fill, edge) in frames.items():
        write("Map/Map_Frame_%d.png" % n, 96, 96, frame(fill, edge))
    write("Map/Map_Lock.png", 32, 36, lock)


if __name__ == "__main__":
    main()
