#!/usr/bin/env python3
"""Draws the gift packs' sample pictures into Resources/ui/.

The carousel's title plates of each purchase kind and the plate under them
("giftpack/title_*", "giftpack/title_bottom.png"), the locked-feature badges and the
wingman-draw title ("Text_CH/Gift_Text_13.png" to "Gift_Text_15.png") and the skins' name
plates ("Text_CH/Gift_Text_5_1.png" to "_6"), each picture with a language mark in every
language form ("_CH", "_EN", "_JP", "_SP"). Plates are flat colours with a border and a band
that tells them apart. Only the standard library is used; the PNG writer is the tutorial
pictures' one. Run it from anywhere: python3 tools/giftscreens/make_gift_pictures.py
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "guidepics"))
from make_guide_pictures import png_bytes  # noqa: E402

UI = os.path.join(os.path.dirname(__file__), "..", "..", "Resources", "ui")
LANGUAGES = ("CH", "EN", "JP", "SP")
TITLES = {"weapon_chain": (200, 90, 60), "wingman_chain": (70, 140, 200),
          "skin_chain": (170, 80, 180), "weapon_single": (120, 120, 130),
          "single": (60, 150, 90), "timed": (210, 60, 60), "try": (200, 160, 40),
          "newbie": (230, 190, 70)}
BADGES = {"Gift_Text_13": (90, 90, 110), "Gift_Text_14": (110, 80, 120),
          "Gift_Text_15": (220, 180, 60)}


def plate(width, height, rgb, band):
    """A plate of the colour with a light border and `band` light stripes across it."""
    light = tuple(min(255, c + 70) for c in rgb) + (255,)
    fill = tuple(rgb) + (255,)

    def pixel(x, y):
        if x < 3 or y < 3 or x >= width - 3 or y >= height - 3:
            return light
        stripe = (x * band) // width
        if band and stripe % 2 == 1 and height // 3 <= y < 2 * height // 3:
            return light
        return fill

    return width, height, pixel


def write(relative, picture):
    path = os.path.join(UI, relative)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    width, height, pixel = picture
    with open(path, "wb") as out:
        out.write(png_bytes(width, height, pixel))


def main():
    for language in LANGUAGES:
        for band, (name, rgb) in enumerate(sorted(TITLES.items()), start=1):
            write("giftpack/title_%s_%s.png" % (name, language), plate(300, 50, rgb, band * 2))
        for band, (name, rgb) in enumerate(sorted(BADGES.items()), start=1):
            folder = "Text_%s" % language
            write("%s/%s.png" % (folder, name), plate(120, 44, rgb, band * 2))
        for skin in range(1, 7):
            write("Text_%s/Gift_Text_5_%d.png" % (language, skin),
                  plate(240, 40, (60 + skin * 25, 70, 140), skin * 2))
    write("giftpack/title_bottom.png", plate(120, 56, (40, 46, 80), 0))


if __name__ == "__main__":
    main()
