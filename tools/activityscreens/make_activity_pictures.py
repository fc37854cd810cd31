#!/usr/bin/env python3
"""Draws the activity centre's sample pictures into Resources/ui/.

The two tab badges ("Text_CH/Activity_Label_1.png", a red "HOT" ribbon, and
"Text_CH/Activity_Label_2.png", a green "NEW" one; the English look under "Text_EN"), the
header's title plate ("huodong/huodong_title.png"), the selected tab's plate
("huodong/huodong_tab_on.png") and the month-card page's buy caption ("Hero/Hero_Text_Buy.png").
Only the standard library is used; the PNG writer is the tutorial pictures' one. Run it from anywhere:
python3 tools/activityscreens/make_activity_pictures.py
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "guidepics"))
from make_guide_pictures import png_bytes  # noqa: E402

UI = os.path.join(os.path.dirname(__file__), "..", "..", "Resources", "ui")
CLEAR = (0, 0, 0, 0)
WHITE = (255, 255, 255, 255)

# 3 x 5 glyphs, one text row a line, "#" set.
GLYPHS = {
    "H": ["#.#", "#.#", "###", "#.#", "#.#"],
    "O": ["###", "#.#", "#.#", "#.#", "###"],
    "T": ["###", ".#.", ".#.", ".#.", ".#."],
    "N": ["#.#", "###", "###", "###", "#.#"],
    "E": ["###", "#..", "##.", "#..", "###"],
    "W": ["#.#", "#.#", "###", "###", "#.#"],
    "B": ["##.", "#.#", "##.", "#.#", "##."],
    "U": ["#.#", "#.#", "#.#", "#.#", "###"],
    "Y": ["#.#", "#.#", ".#.", ".#.", ".#."],
}


def ribbon(width, height, rgb, word):
    """A ribbon with a notched right end and the word in white, 2 pixels a glyph dot."""
    dot = 2
    text_width = len(word) * 4 * dot - dot
    left = (width - 6 - text_width) // 2
    top = (height - 5 * dot) // 2

    def pixel(x, y):
        notch = abs(y - height // 2) * 6 // height
        if x >= width - 6 + notch:
            return CLEAR
        gx, gy = (x - left) // dot, (y - top) // dot
        if 0 <= gy < 5 and gx >= 0 and gx % 4 < 3 and gx // 4 < len(word):
            if GLYPHS[word[gx // 4]][gy][gx % 4] == "#":
                return WHITE
        return rgb + (255,)
    return pixel


def caption(width, height, word):
    """The word in white on a clear ground, centred, 3 pixels a glyph dot."""
    dot = 3
    left = (width - (len(word) * 4 * dot - dot)) // 2
    top = (height - 5 * dot) // 2

    def pixel(x, y):
        gx, gy = (x - left) // dot, (y - top) // dot
        if x >= left and y >= top and gy < 5 and gx % 4 < 3 and gx // 4 < len(word):
            if GLYPHS[word[gx // 4]][gy][gx % 4] == "#":
                return WHITE
        return CLEAR
    return pixel


def plate(width, height, rgb):
    """A rounded plate with a lighter rim."""
    def pixel(x, y):
        corner = 6
        cx = min(x, width - 1 - x)
        cy = min(y, height - 1 - y)
        if cx < corner and cy < corner and (corner - cx) ** 2 + (corner - cy) ** 2 > corner ** 2:
            return CLEAR
        if cx < 2 or cy < 2:
            return tuple(min(255, c + 60) for c in rgb) + (255,)
        return rgb + (255,)
    return pixel


def main():
    pictures = []
    for folder in ("Text_CH", "Text_EN"):
        pictures.append((folder + "/Activity_Label_1.png", 40, 22, ribbon(40, 22, (200, 40, 40), "HOT")))
        pictures.append((folder + "/Activity_Label_2.png", 40, 22, ribbon(40, 22, (40, 150, 70), "NEW")))
    pictures.append(("huodong/huodong_title.png", 48, 30, plate(48, 30, (120, 70, 30))))
    pictures.append(("huodong/huodong_tab_on.png", 154, 58, plate(154, 58, (170, 120, 40))))
    # The month-card page's caption of a card to buy.
    pictures.append(("Hero/Hero_Text_Buy.png", 60, 24, caption(60, 24, "BUY")))
    for name, width, height, pixel in pictures:
        path = os.path.join(UI, name)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as out:
            out.write(png_bytes(width, height, pixel))


if __name__ == "__main__":
    main()
