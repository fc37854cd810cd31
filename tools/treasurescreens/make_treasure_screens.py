#!/usr/bin/env python3
"""Writes the screen files of the treasure hub into Resources/ui/ccb/.

The hub ("Treasure_1Layer"): the title bar, the column of the three tab buttons (each with its
red dot, tag 1, and its lock sign, tag 2; the current tab's button is disabled and shows the lit
plate) and the content area "nestedNode" that holds the current page. Its opening timeline
"TL_1" slides the tab column in.

The roulette page ("Treasure_DrawLayer"): the ring of fourteen slot nodes in "prizeNode"
(tags 1 to 14 clockwise from the top left; each holds its name, tag 1, its reward cell, tag 2,
its light, tag 3, and its rare sign, tag 4), the two draw buttons in the ring's middle with
their price labels (tag 2) and the lucky points, and on the right the week's draws, the time to
the weekly reset, the five weekly chests (each button in a node tagged with its chest number,
with its reached glow and claimed sign) and the rules button.

The chest pop-up ("Treasure_DrawDialog"): up to four reward cells, the week's draws, the draws
still needed and the price of one draw; its timelines "TL1" to "TL4" lay out that many goods
for a closed chest (draw now, go on) and "TL1_1" to "TL4_1" for a reached one (claim).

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
                               particles, reward_icon, sprite, write)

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


# The ring: five slots along the top and the bottom, two down each side, clockwise.
RING_COLUMNS = [70, 170, 270, 370, 470]
RING_ROWS = [355, 260, 165, 70]
SLOT_SIZE = (92, 88)


def ring_places():
    top = [(x, RING_ROWS[0]) for x in RING_COLUMNS]
    right = [(RING_COLUMNS[-1], y) for y in RING_ROWS[1:3]]
    bottom = [(x, RING_ROWS[-1]) for x in reversed(RING_COLUMNS)]
    left = [(RING_COLUMNS[0], y) for y in reversed(RING_ROWS[1:3])]
    return top + right + bottom + left


def slot_cell(at):
    """The slot's reward cell, found by its tag 2."""
    cell = reward_icon(None, at, 0.6)
    del cell["member"]
    cell["tag"] = 2
    return cell


def prize_slot(tag, at):
    width, height = SLOT_SIZE
    return {"kind": "Node", "tag": tag, "size": list(SLOT_SIZE), "anchor": [0.5, 0.5],
            "position": list(at), "children": [
                colour(SLOT_SIZE, [40, 46, 72]),
                sprite("treasure/slot_light.png", (width // 2, height // 2), tag=3,
                       visible=False, zOrder=2),
                slot_cell((width // 2 - 29, 22)),
                label("", (width // 2, 10), 10, WHITE, tag=1),
                sprite("treasure/rare.png", (width - 12, height - 12), tag=4, visible=False,
                       zOrder=3),
            ]}


def draw_button(selector, member, title, at):
    price = [sprite("common/icon_diamond.png", (40, 12), scale=0.4),
             label("", (70, 12), 14, GOLD, tag=2)]
    return button(selector, at, (140, 56), title, (120, 96, 40), member=member, children=price)


def chest(number, y):
    x = 680
    return {"kind": "Node", "tag": number, "position": [x, y], "children": [
        sprite("treasure/chest_light.png", (0, 0), member="lightSprite%d" % number,
               visible=False, scale=1.6),
        button("onReward", (0, 0), (56, 48), "", (60, 70, 110),
               children=[sprite("treasure/box_%d.png" % min(number, 4), (28, 24), scale=0.6)]),
        sprite("treasure/received.png", (20, -10), member="receiveSprite%d" % number,
               visible=False, zOrder=2, scale=1.5),
        label("Chest %d" % number, (70, 0), 14, WHITE),
    ]}


def roulette_page():
    slots = [prize_slot(tag, at) for tag, at in enumerate(ring_places(), start=1)]
    children = [
        colour((800, 416), [20, 24, 40]),
        {"kind": "Node", "member": "prizeNode", "size": [540, 416], "children": slots},
        label("Lucky points", (270, 290), 15, ICE),
        label("0", (270, 265), 20, GOLD, member="luckyLabel"),
        draw_button("onExtract", "extract_1Control", "Draw once", (200, 195)),
        draw_button("onExtract3", "extract_3Control", "Draw three", (340, 195)),
        colour((240, 416), [28, 32, 52], at=(560, 0)),
        label("", (680, 392), 15, WHITE, member="amountLabel"),
        label("", (675, 368), 12, ICE, member="timeLabel"),
        button("onRule", (740, 30), (90, 32), "Rules", (70, 80, 120), member="ruleControl"),
    ]
    children += [chest(number, 320 - (number - 1) * 58) for number in range(1, 6)]
    write("Treasure_DrawLayer", document({"kind": "Layer", "class": "Treasure_DrawLayer",
                                          "size": [800, 416], "children": children}))


def chest_dialog_timelines():
    """Per number of goods n: n reward cells centred in the panel, and the buttons of the
    closed chest ("TL<n>") or of the reached one ("TL<n>_1")."""
    timelines = []
    cells = {k: {} for k in range(1, 5)}
    closed = {}
    reached = {}
    for n in range(1, 5):
        for reached_state in (False, True):
            name = "TL%d" % n + ("_1" if reached_state else "")
            timelines.append({"name": name, "length": 0.15})
            for k in range(1, 5):
                x = 240 - (n - 1) * 55 + (k - 1) * 110 - 38
                cells[k][name] = {"visible": [{"time": 0, "value": k <= n}],
                                  "position": [{"time": 0, "value": [x, 150]}]}
            closed[name] = {"visible": [{"time": 0, "value": not reached_state}]}
            reached[name] = {"visible": [{"time": 0, "value": reached_state}]}
    return timelines, cells, closed, reached


def chest_dialog():
    timelines, cells, closed, reached = chest_dialog_timelines()
    panel = {"kind": "Node", "member": "closeNode", "position": [160, 80], "size": [480, 320],
             "children": [
                 colour((480, 320), [44, 50, 80]),
                 label("Weekly chest", (240, 295), 20, GOLD),
                 button("onClose", (455, 295), (36, 36), "X", (150, 60, 60)),
                 label("Draws this week:", (200, 125), 15, WHITE),
                 label("0", (300, 125), 15, GOLD, member="amountLabel"),
                 {"kind": "Node", "position": [0, 0], "keyframes": closed, "children": [
                     label("Draws still needed:", (200, 100), 15, WHITE),
                     label("0", (300, 100), 15, ICE, member="againAmountLabel"),
                 ]},
                 dict(button("onDiamondOpen", (150, 40), (150, 44), "Draw once",
                             (120, 96, 40), member="diamondOpenControl4",
                             children=[sprite("common/icon_diamond.png", (120, 22), scale=0.4),
                                       label("0", (140, 22), 14, GOLD, member="priceLabel")]),
                      keyframes=closed),
                 dict(button("onToComplete", (330, 40), (150, 44), "Go on", (70, 90, 140),
                             member="toCompleteControl"), keyframes=closed),
                 dict(button("onReceive", (240, 40), (170, 44), "Claim", (60, 140, 90),
                             member="receiveControl"), visible=False, keyframes=reached),
             ] + [dict(reward_icon("propCCB%d" % k, (40 + (k - 1) * 110, 150), 0.8),
                       visible=False, keyframes=cells[k]) for k in range(1, 5)]}
    root = {"kind": "Layer", "class": "Treasure_DrawDialog", "size": [800, 480], "children": [
        colour((1280, 720), [0, 0, 0], opacity=150, tag=2),
        {"kind": "Node", "tag": 1, "size": [800, 480], "children": [
            {"kind": "Node", "scale": SMALL_FIT, "children": [panel]}]},
    ]}
    write("Treasure_DrawDialog", document(root, timelines))


if __name__ == "__main__":
    treasure_hub()
    roulette_page()
    chest_dialog()
    boxes_page()
