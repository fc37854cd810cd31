#!/usr/bin/env python3
"""Writes the screen files of the PVP arena into Resources/ui/ccb/.

The arena ("BattleChallengeLayer") with its five candidate rows ("BattleChallengeCell") and the
three-opponent screen ("PvpLayer"). Both are laid out on the 800 x 480 window: the nodes the
screens scale by the small-screen factor carry its reverse (1.5), and the node scaled to the
window's width holds an inner node at the reverse of that scale (1.6), so that the layout below them stays in window
points. A member name here is the name the screen's class binds.
It reuses the shop screens' node helpers. Run it from anywhere:
python3 tools/pvpscreens/make_pvp_screens.py
"""

import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "shopscreens"))

from make_shop_screens import button, colour, document, label, reward_icon, sprite, write  # noqa: E402

WHITE = [255, 255, 255]
GOLD = [255, 226, 120]
ICE = [160, 230, 255]
PANEL = [34, 40, 62]
PLATE = [48, 58, 92]
# The reverse of the screens' small-screen factor on the 800 x 480 window (480 / 720 there).
UNSCALE = 1.5
# The reverse of the factor of a node scaled to the window's width (800 / 1280), which the
# title bar's node takes as the other large screens' files do.
UNSCALE_WIDTH = 1.6


def scaled(member, at, children, **extra):
    """A node the screen scales by the small-screen factor, which multiplies the file's scale:
    its children stay in window points."""
    node = {"kind": "Node", "member": member, "position": list(at), "scale": UNSCALE,
            "children": children}
    node.update(extra)
    return node


def top_bar():
    return {"kind": "Node", "member": "topNode", "size": [1280, 102], "position": [0, 416],
            "children": [{"kind": "File", "member": "topCCB", "file": "ccb/TopCell.ccbi",
                          "scale": UNSCALE_WIDTH, "anchor": [0, 0]}]}


# ---- The arena -----------------------------------------------------------------------------

CELL_WIDTH, CELL_HEIGHT = 500, 70
ROW_STEP = 76


def challenge_cell():
    children = [
        colour((CELL_WIDTH - 4, CELL_HEIGHT - 4), PLATE, at=(2, 2)),
        label("0", (34, 35), 22, GOLD, member="rankLabel"),
        sprite("topbar/cell_bg.png", (100, 35), member="heroFrameSprite", scale=0.65),
        sprite("Weapon/Weapom_Hero_1.png", (100, 35), member="heroSprite", scale=0.3),
        sprite("topbar/stamp.png", (100, 35), member="myselfSprite", visible=False),
        label("", (150, 48), 18, WHITE, member="nameLabel", anchor=[0, 0.5]),
        label("Power", (150, 20), 14, ICE, anchor=[0, 0.5]),
        label("0", (200, 20), 16, GOLD, member="powerLabel", anchor=[0, 0.5]),
        {"kind": "Node", "member": "vipNode", "position": [320, 35], "visible": False,
         "children": [sprite("topbar/vip_badge.png", (0, 0), scale=0.6),
                      {"kind": "Node", "member": "vipNode2", "position": [18, 0],
                       "size": [60, 44], "scale": 0.5}]},
        button("onChallenge", (430, 35), (110, 42), "Challenge", (150, 70, 60),
               member="challengeControl"),
    ]
    write("BattleChallengeCell", document({"kind": "Layer", "class": "BattleChallengeCell",
                                           "size": [CELL_WIDTH, CELL_HEIGHT],
                                           "children": children}))


def arena_left_panel():
    items = []
    for i in range(3):
        x = 60 + 85 * i
        items.append(reward_icon("itemCCB%d" % (i + 1), (x - 34, 82), 0.7))
        items.append(label("x0", (x, 72), 15, WHITE, member="rewardLabel%d" % (i + 1)))
    return [
        colour((270, 380), PANEL, at=(10, 10), opacity=230),
        label("My place", (145, 370), 18, ICE),
        label("0", (145, 338), 30, GOLD, member="myRankLabel"),
        label("Challenges left", (145, 303), 16, ICE),
        label("0/0", (145, 279), 22, WHITE, member="challengeLabel"),
        button("onChange", (145, 245), (150, 38), "Refresh", (70, 110, 160),
               member="changeControl"),
        {"kind": "Node", "member": "timeNode", "position": [0, 0], "visible": False,
         "children": [
             {"kind": "Node", "member": "priceNode", "position": [120, 245], "children": [
                 sprite("common/icon_diamond.png", (-60, 0), scale=0.5),
                 label("50", (-30, 0), 18, GOLD, member="priceLabel", anchor=[0, 0.5]),
             ]},
             button("onChallenge", (205, 245), (100, 38), "New set", (60, 110, 70),
                    member="challengeControl"),
         ]},
        button("onRecord", (80, 200), (110, 36), "History", (80, 80, 120),
               member="recordControl"),
        button("onRule", (210, 200), (110, 36), "Rules", (80, 80, 120), member="ruleControl"),
        label("Daily reward", (145, 172), 16, ICE),
    ] + items + [
        label("", (145, 48), 15, WHITE, member="timeLabel"),
        button("onReceive", (145, 26), (130, 36), "Claim", (150, 110, 50),
               member="receiveControl"),
    ]


def arena():
    rows = [{"kind": "File", "member": "roleCCB%d" % (i + 1), "file": "ccb/BattleChallengeCell.ccbi",
             "position": [290, 16 + ROW_STEP * (4 - i)]} for i in range(5)]
    middle = arena_left_panel() + [
        {"kind": "Node", "member": "contentNode", "children": rows},
        button("onLeft", (300, 20), (40, 30), "<", member="leftControl"),
        button("onRight", (760, 20), (40, 30), ">", member="rightLabel"),
    ]
    children = [
        sprite("Endless/Endless_bg.png", (400, 240), member="bgSprite", size=[800, 480]),
        scaled("middleNode", (0, 0), middle),
        top_bar(),
    ]
    write("BattleChallengeLayer", document({"kind": "Layer", "class": "BattleChallengeLayer",
                                            "size": [800, 480], "children": children}))


# ---- The three-opponent screen ----------------------------------------------------------

def pvp_top_strip():
    return [
        colour((800, 64), [18, 22, 34], opacity=235),
        button("onReturn", (58, 32), (96, 44), "Back", (70, 50, 50), member="returnControl"),
        {"kind": "Node", "member": "marketNode", "position": [290, -6]},
        sprite("topbar/gold.png", (450, 32), member="moneySprite", scale=0.6),
        label("0", (480, 32), 18, GOLD, member="moneyLabel", anchor=[0, 0.5]),
        button("onMoney", (580, 32), (36, 36), "+", (60, 110, 70), member="moneyControl"),
        sprite("topbar/diamond.png", (630, 32), member="diamondsSprite", scale=0.6),
        label("0", (660, 32), 18, ICE, member="diamondsLabel", anchor=[0, 0.5]),
        button("onDiamonds", (760, 32), (36, 36), "+", (60, 110, 70), member="diamondsControl"),
    ]


def pvp_player_panel():
    return [
        colour((240, 330), PANEL, at=(10, 76), opacity=230),
        sprite("Weapon/Weapom_Hero_1.png", (60, 360), member="headSprite", scale=0.45),
        label("", (110, 375), 18, WHITE, member="myNameLabel", anchor=[0, 0.5]),
        {"kind": "Node", "position": [110, 345], "children": [
            sprite("topbar/vip_badge.png", (10, 0), scale=0.6),
            {"kind": "Node", "member": "myVipNode", "position": [28, -11], "size": [60, 22],
             "scale": 0.5}]},
        label("Power", (40, 300), 15, ICE, anchor=[0, 0.5]),
        {"kind": "Node", "member": "powerNode", "position": [100, 300], "size": [120, 25]},
        label("My place", (40, 268), 15, ICE, anchor=[0, 0.5]),
        label("0", (130, 268), 20, GOLD, member="myRankLabel", anchor=[0, 0.5]),
        label("Challenges", (40, 236), 15, ICE, anchor=[0, 0.5]),
        label("0/0", (150, 236), 18, WHITE, member="surplusLabel", anchor=[0, 0.5]),
        button("onReplace", (130, 196), (160, 38), "Refresh", (70, 110, 160),
               member="replaceControl"),
        button("onReset", (130, 196), (160, 38), "", (60, 110, 70), member="resetControl",
               visible=False,
               children=[sprite("common/icon_diamond.png", (40, 19), scale=0.5),
                         label("50", (95, 19), 16, GOLD, tag=2)]),
        button("onRanking", (130, 152), (160, 36), "Ranking", (80, 80, 120)),
        button("onRecord", (70, 110), (100, 36), "History", (80, 80, 120),
               member="recordControl"),
        button("onRule", (190, 110), (100, 36), "Rules", (80, 80, 120), member="ruleControl"),
    ]


def pvp_candidate(index):
    n = index + 1
    x = 95 + 175 * index
    return {"kind": "Node", "tag": n, "position": [x, 0], "children": [
        colour((165, 262), PLATE, at=(-82, 0)),
        sprite("Weapon/Weapom_Hero_1.png", (0, 170), member="hero_%dSprite" % n, scale=0.8),
        label("", (0, 100), 17, WHITE, member="name_%dLabel" % n),
        label("0", (-55, 240), 20, GOLD, member="rankLabel%d" % n),
        label("0", (0, 76), 15, GOLD, member="powerLabel%d" % n),
        sprite("topbar/vip_badge.png", (40, 240), member="vipSprite%d" % n, scale=0.6,
               visible=False),
        {"kind": "Node", "member": "vip_%dNode" % n, "position": [55, 229], "size": [60, 22],
         "scale": 0.5},
        button("onBattle", (0, 32), (130, 40), "Fight", (150, 70, 60),
               member="battleControl%d" % n, tag=n),
    ]}


def pvp_reward_bar():
    slots = []
    for i in range(3):
        slots.append({"kind": "Node", "tag": i + 1, "position": [20 + 120 * i, 8], "children": [
            {"kind": "File", "tag": 1, "file": "ccb/Activity_sign_2Dialog.ccbi", "scale": 0.8},
            label("", (38, -2), 12, WHITE, tag=2),
            sprite("skin/quality_1_CH.png", (70, 66), tag=3, scale=0.5, visible=False),
        ]})
    return [
        colour((530, 124), PANEL, at=(0, 0), opacity=230),
        {"kind": "Node", "member": "rewardNode", "position": [0, 10], "children": slots},
        label("Next reward", (445, 100), 14, ICE, member="rewardLabel"),
        label("", (445, 76), 16, WHITE, member="timeLabel"),
        button("onReceive", (445, 36), (130, 40), "", (150, 110, 50), member="receiveControl",
               children=[label("Claim", (65, 20), 16, WHITE, tag=1)]),
    ]


def pvp_layer():
    down = [pvp_candidate(i) for i in range(3)] + [
        label("No opponent stands above you", (270, 130), 18, GOLD, member="firstLabel",
              visible=False)]
    children = [
        {"kind": "Scale9Sprite", "member": "bjScale9", "image": "Endless/Endless_bg.png",
         "position": [400, 240], "preferredSize": [800, 480]},
        scaled("leftNode", (0, 0), pvp_player_panel()),
        scaled("downNode", (260, 144), down,
               keyframes={"tlInto": {"position": [
                   {"time": 0, "value": [260, -300]},
                   {"time": 0.3, "value": [260, 144], "easing": "out"}]}}),
        scaled("rightNode", (260, 10), pvp_reward_bar()),
        {"kind": "Node", "member": "upNode", "position": [0, 416],
         "children": [{"kind": "Node", "scale": UNSCALE_WIDTH, "children": pvp_top_strip()}]},
    ]
    write("PvpLayer", document({"kind": "Layer", "class": "PvpLayer", "size": [800, 480],
                                "children": children},
                               [{"name": "tlInto", "length": 0.3}]))


if __name__ == "__main__":
    challenge_cell()
    arena()
    pvp_layer()
