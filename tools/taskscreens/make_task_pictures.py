#!/usr/bin/env python3
"""Draws the sample pictures of the daily tasks and the share screens into Resources/ui/.

The task icons the sample task rows name ("ui/task/icon_*.png"), the activity chest and its glow,
and the chapter gift's mode images (normal and hell, "Gift_Text_11.png" and "Gift_Text_12.png"
in both language folders).
The PNG writer is the tutorial pictures' own; run it from any folder, it writes next to the
package.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "guidepics"))
from make_guide_pictures import CLEAR, inside_round_rect, png_bytes  # noqa: E402

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "endlesspics"))
from make_endless_pictures import text_pixel  # noqa: E402

UI = os.path.join(os.path.dirname(__file__), "..", "..", "Resources", "ui")

TASK_ICONS = {
    "kill": (200, 70, 60), "win": (240, 190, 60), "weapon": (120, 130, 150),
    "battle": (220, 120, 40), "share": (70, 170, 230), "card": (170, 90, 220),
    "wingman": (80, 200, 160), "skin": (230, 110, 170), "star": (250, 220, 80),
    "stone": (110, 160, 230), "treasure": (200, 150, 50), "endless": (90, 110, 230),
}


def icon(rgb):
    """A round plate of the colour with a light rim, 64 x 64."""
    def pixel(x, y):
        d = ((x - 31.5) ** 2 + (y - 31.5) ** 2) ** 0.5
        if d <= 27:
            return rgb + (255,)
        if d <= 31:
            return (245, 245, 245, 255)
        return CLEAR
    return pixel


def chest(x, y):
    if inside_round_rect(x, y, 2, 12, 40, 28, 4):
        return (170, 110, 50, 255) if y != 22 else (250, 210, 90, 255)
    if inside_round_rect(x, y, 4, 2, 36, 14, 6):
        return (200, 140, 60, 255)
    return CLEAR


def glow(x, y):
    d = ((x - 35.5) ** 2 + (y - 35.5) ** 2) ** 0.5
    return (255, 230, 120, max(0, int(200 - d * 6))) if d < 34 else CLEAR


PICTURES = [("task/icon_%s.png" % name, 64, 64, icon(rgb)) for name, rgb in TASK_ICONS.items()]
PICTURES += [
    ("renwu/task_chest.png", 44, 40, chest),
    ("renwu/task_glow.png", 72, 72, glow),
]
for folder in ("Text_CH", "Text_EN"):
    PICTURES += [
        (folder + "/Gift_Text_11.png", 160, 40,
         text_pixel("STAGE", 160, 40, (255, 230, 140, 255), (90, 60, 20, 255))),
        (folder + "/Gift_Text_12.png", 160, 40,
         text_pixel("HELL", 160, 40, (255, 120, 100, 255), (90, 20, 20, 255))),
    ]


def main():
    for name, width, height, pixel in PICTURES:
        path = os.path.join(UI, name)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as out:
            out.write(png_bytes(width, height, pixel))


if __name__ == "__main__":
    main()
