#!/usr/bin/env python3
"""Writes the screen files of the treasure hub into Resources/ui/ccb/.

The hub ("Treasure_1Layer"): the title bar, the column of the three tab buttons (each with its
red dot, tag 1, and its lock sign, tag 2; the current tab's button is disabled and shows the lit
plate) and the content area "nestedNode" that holds the current page. Its opening timeline
"TL_1" slides the tab column in.

The boxes page ("Treasure_BoxsLayer"): four slot columns, each a node tagged with its slot
number 1 to 4 that holds the slot's box, empty text, countdown, price, buttons, glow and
particles (slots 3 and 4 also their VIP button), and the rules button. Laid out on the 800 x 480 window; a member name here is the
name the screen's class binds. Run it from anywhere:
python3 tools/treasurescreens/make_treasure_screens.py
"""

import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "shopscreens"))
from make_shop_screens import (GOLD, ICE, WHITE, button, colour, document, label,  # noqa: E402
                               particles, sprite, write)

# The hub fits its nodes from the 1280 x 720 layout to the window (0.625 by the tighter side of
# the 800 x 480 window, 2/3 by the looser one): the nodes it fits are drawn at the inverse scale.
SMALL_FIT = 1.6
BIG_FIT = 1.5
COLUMN_WIDTH = 130
CONTENT_HEIGHT = 416
# The pages are laid out 800 wide: the content area shrinks them to the width right of the column.
PAGE_SCALE = (800 - COLUMN_WIDTH) / 800


def tab_button(selector, member, title, y):
    marks = [
        {"kind": "File", "file": "ccb/TipDialog.ccbi", "tag": 1, "position": [100, 34],
         "visible": False},
        sprite("Map/Map_Lock.png", (18, 34), tag=2, size=[16, 18], visible=False),
    ]
    tab = button(selector, (COLUMN_WIDTH // 2, y), (COLUMN_WIDTH - 14, 60), title,
                 member=member, zoomOnTouchDown=False,
                 backgrounds={"disabled": "huodong/huodong_tab_on.png"}, children=marks)
    # The plate goes behind the button's own backgrounds, so the lit one shows when selected.
    tab["children"][0]["zOrder"] = -3
    return tab


def tab_column():
    slide_in = {"TL_1": {"position": [{"time": 0, "value": [-COLUMN_WIDTH, CONTENT_HEIGHT]},
                                      {"time": 0.3, "value": [0, CONTENT_HEIGHT]}]}}
    return {"kind": "Node", "member": "leftNode", "position": [0, CONTENT_HEIGHT],
            "size": [COLUMN_WIDTH, CONTENT_HEIGHT], "anchor": [0, 1], "scale": SMALL_FIT,
            "keyframes": slide_in, "children": [
                colour((COLUMN_WIDTH, CONTENT_HEIGHT), [28, 32, 52]),
                tab_button("onTreasure", "treasureControl", "Wingmen", 360),
                tab_button("onDraw", "drawControl", "Roulette", 280),
                tab_button("onBoxs", "boxsControl", "Boxes", 200),
            ]}


def treasure_hub():
    children = [
        colour((800, 480), [20, 24, 40], member="bjScale9", scale=BIG_FIT),
        {"kind": "Node", "member": "nestedNode", "position": [COLUMN_WIDTH, 0],
         "size": [800, CONTENT_HEIGHT], "scale": SMALL_FIT * PAGE_SCALE},
        tab_column(),
        {"kind": "Node", "member": "upNode", "size": [800, 64], "position": [0, CONTENT_HEIGHT],
         "children": [{"kind": "File", "member": "topCCB", "file": "ccb/TopCell.ccbi"}]},
    ]
    timelines = [{"name": "TL_1", "length": 0.3}]
    write("Treasure_1Layer", document({"kind": "Layer", "class": "TreasureLayer",
                                       "size": [100, 100], "sizeUnit": "percent",
                                       "children": children}, timelines))


def box_slot(number):
    n = str(number)
    hidden = {"visible": False}
    time_node = {"kind": "Node", "member": "timeNode" + n, "position": [85, 150], "visible": False,
                 "children": [label("00:00:00", (0, 0), 16, ICE, tag=1)]}
    price_node = {"kind": "Node", "member": "priceNode" + n, "position": [85, 125],
                  "visible": False,
                  "children": [sprite("common/icon_diamond.png", (-20, 0), scale=0.5),
                               label("0", (10, 0), 15, GOLD, tag=1)]}
    children = [
        colour((170, 330), [34, 40, 62]),
        label("Slot " + n, (85, 310), 15, WHITE),
        sprite("treasure/box_light.png", (85, 230), member="lightSprite" + n, scale=2.0,
               **hidden),
        dict(particles("particle" + n, (85, 230)), visible=False),
        {"kind": "Node", "member": "boxsNode" + n, "position": [85, 230], "children": [
            sprite("treasure/box_%d.png" % min(number, 4), (0, 0), member="boxsSprite" + n,
                   scale=1.5)]},
        label("Empty", (85, 230), 16, WHITE, member="boxsLabel" + n, visible=False),
        time_node,
        price_node,
        button("onOpen", (85, 70), (140, 40), "Open", (60, 110, 70), member="openControl" + n),
        button("onDiamondOpen", (85, 70), (140, 40), "Open now", (120, 96, 40),
               member="diamondOpenControl" + n, **hidden),
        button("onReceive", (85, 70), (140, 40), "Receive", (60, 110, 70),
               member="receiveControl" + n, **hidden),
        button("onPlay", (85, 25), (140, 34), "Video -30 min", (150, 60, 120),
               member="playControl" + n, **hidden),
    ]
    if number >= 3:
        children.append(button("onVip", (85, 175), (150, 40), "Needs VIP",
                               (160, 60, 60), member="vip_%dControl" % number, **hidden))
    return {"kind": "Node", "tag": number, "position": [15 + (number - 1) * 195, 20],
            "size": [170, 330], "children": children}


def boxes_page():
    children = [colour((800, 416), [20, 24, 40])]
    children += [box_slot(number) for number in range(1, 5)]
    children.append(button("onRule", (740, 385), (90, 32), "Rules", (70, 80, 120)))
    write("Treasure_BoxsLayer", document({"kind": "Layer", "class": "Treasure_BoxsLayer",
                                          "size": [800, 416], "children": children}))


if __name__ == "__main__":
    treasure_hub()
    boxes_page()
