#!/usr/bin/env python3
"""Draws the sample pictures of the VIP screen and the wingman lottery into Resources/ui/.

The VIP screen's progress bar (its groove "vip/vip_jindutiao_2.png" and its fill
"vip/vip_jindutiao_3.jpg"), the two boss backgrounds ("vip/vip_bossdi_1.jpg" normal, "_2"
inferno), the inferno's blinking mark, the boss titles in both language folders
("Text_CH/VIP_Text_Normal.png", "VIP_Text_Inferno.png" and their "Text_EN" twins), and the
lottery's counter digits ("Treasure/card_num.png", glyphs of 25 x 31 from "0") and free badge.
The ".jpg" names hold PNG data, which the engine's picture loader takes by its content. Uses the
endless pictures' writer and font (standard library only), writes the same bytes on every run
and is not part of the build: commit its output with the script.
Run it from anywhere: python3 tools/vippics/make_vip_pictures.py
"""

import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "endlesspics"))
from make_endless_pictures import FONT, digit_map, text_pixel, write  # noqa: E402

FONT.setdefault("R", ["11110", "10001", "10001", "11110", "10100", "10010", "10001"])
FONT.setdefault("M", ["10001", "11011", "10101", "10101", "10001", "10001", "10001"])

GOLD, BROWN = (255, 214, 90, 255), (90, 50, 10, 255)
WHITE, GREY = (255, 255, 255, 255), (40, 40, 60, 255)
RED, DARK_RED = (240, 90, 70, 255), (80, 20, 20, 255)


def solid(colour):
    return lambda x, y: colour


def gradient(top, bottom, height):
    def pixel(x, y):
        t = y / max(1, height - 1)
        return tuple(int(a + (b - a) * t) for a, b in zip(top, bottom)) + (255,)
    return pixel


def flame(x, y):
    dx, dy = x - 20, y - 22
    inside = dx * dx + dy * dy * 0.6 <= 15 * 15
    return RED if inside else (0, 0, 0, 0)


def main():
    write("vip/vip_jindutiao_2.png", 360, 16, solid((30, 30, 44, 255)))
    write("vip/vip_jindutiao_3.jpg", 360, 16, solid(GOLD))
    write("vip/vip_bossdi_1.jpg", 380, 400, gradient((40, 70, 120), (20, 30, 50), 400))
    write("vip/vip_bossdi_2.jpg", 380, 400, gradient((130, 40, 30), (40, 10, 10), 400))
    write("vip/vip_inferno_mark.png", 40, 40, flame)
    for language in ("CH", "EN"):
        write("Text_%s/VIP_Text_Normal.png" % language, 180, 40,
              text_pixel("NORMAL", 180, 40, GOLD, BROWN))
        write("Text_%s/VIP_Text_Inferno.png" % language, 180, 40,
              text_pixel("INFERNO", 180, 40, RED, DARK_RED))
    digit_map("Treasure/card_num.png", "0123456789", 25, 31, WHITE, GREY)
    write("Treasure/treasure_free.png", 34, 18, text_pixel("FREE", 34, 18, GOLD, BROWN, BROWN))


if __name__ == "__main__":
    main()
